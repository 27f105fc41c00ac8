#pragma once

// Percent-decoding into UTF-8 text, shared by the asset resolver (request paths) and the sign-in
// flow (the redirect's query). Header-only so that both libraries can use it without linking each
// other.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace clinora {

// How a '+' is read: literally (paths) or as a space (form encoding).
enum class plus_sign { literal, space };

namespace detail {

inline std::optional<unsigned> hex_digit_value(char digit) noexcept {
    if (digit >= '0' && digit <= '9') {
        return static_cast<unsigned>(digit - '0');
    }
    if (digit >= 'a' && digit <= 'f') {
        return static_cast<unsigned>(digit - 'a' + 10);
    }
    if (digit >= 'A' && digit <= 'F') {
        return static_cast<unsigned>(digit - 'A' + 10);
    }
    return std::nullopt;
}

struct utf8_sequence_rule {
    std::size_t length;
    unsigned char second_min;
    unsigned char second_max;
};

// The well-formed sequences a lead byte may start (Unicode table 3-7); none for a byte that
// cannot lead.
inline std::optional<utf8_sequence_rule> utf8_rule_for_lead(unsigned char lead) noexcept {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return utf8_sequence_rule{2, 0x80, 0xBF};
    }
    if (lead == 0xE0) {
        return utf8_sequence_rule{3, 0xA0, 0xBF};
    }
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
        return utf8_sequence_rule{3, 0x80, 0xBF};
    }
    if (lead == 0xED) {
        return utf8_sequence_rule{3, 0x80, 0x9F};
    }
    if (lead == 0xF0) {
        return utf8_sequence_rule{4, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return utf8_sequence_rule{4, 0x80, 0xBF};
    }
    if (lead == 0xF4) {
        return utf8_sequence_rule{4, 0x80, 0x8F};
    }
    return std::nullopt;
}

}  // namespace detail

// Decodes "%XX" escapes into bytes; a '%' not followed by two hex digits stays as it is.
[[nodiscard]] inline std::string percent_decode_bytes(std::string_view text, plus_sign plus) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plus == plus_sign::space) {
            out.push_back(' ');
            continue;
        }
        if (c == '%' && i + 2 < text.size()) {
            const auto high = detail::hex_digit_value(text[i + 1]);
            const auto low = detail::hex_digit_value(text[i + 2]);
            if (high && low) {
                out.push_back(static_cast<char>((*high << 4U) | *low));
                i += 2;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

// Reads bytes as UTF-8, replacing every invalid sequence (its maximal ill-formed subpart) with
// U+FFFD, as UTF-8 decoders do.
[[nodiscard]] inline std::string to_valid_utf8(std::string_view bytes) {
    static constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out.push_back(bytes[i]);
            ++i;
            continue;
        }
        const auto rule = detail::utf8_rule_for_lead(lead);
        if (!rule) {
            out += replacement;
            ++i;
            continue;
        }
        std::size_t valid = 1;
        while (valid < rule->length && i + valid < bytes.size()) {
            const auto byte = static_cast<unsigned char>(bytes[i + valid]);
            const unsigned char min = valid == 1 ? rule->second_min : 0x80;
            const unsigned char max = valid == 1 ? rule->second_max : 0xBF;
            if (byte < min || byte > max) {
                break;
            }
            ++valid;
        }
        if (valid == rule->length) {
            out.append(bytes.substr(i, valid));
        } else {
            out += replacement;
        }
        i += valid;
    }
    return out;
}

}  // namespace clinora
