#include "assets/percent_decode.hpp"

#include <optional>

namespace clinora::assets {
namespace {

constexpr std::string_view k_replacement = "\xEF\xBF\xBD";

std::optional<unsigned> hex_value(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    return std::nullopt;
}

std::string percent_decode_bytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const auto high = hex_value(text[i + 1]);
            const auto low = hex_value(text[i + 2]);
            if (high && low) {
                out.push_back(static_cast<char>((*high << 4U) | *low));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

struct sequence_rule {
    std::size_t length;
    unsigned char second_min;
    unsigned char second_max;
};

std::optional<sequence_rule> rule_for_lead(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return sequence_rule{2, 0x80, 0xBF};
    }
    if (lead == 0xE0) {
        return sequence_rule{3, 0xA0, 0xBF};
    }
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
        return sequence_rule{3, 0x80, 0xBF};
    }
    if (lead == 0xED) {
        return sequence_rule{3, 0x80, 0x9F};
    }
    if (lead == 0xF0) {
        return sequence_rule{4, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return sequence_rule{4, 0x80, 0xBF};
    }
    if (lead == 0xF4) {
        return sequence_rule{4, 0x80, 0x8F};
    }
    return std::nullopt;
}

std::string utf8_lossy(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        const auto lead = static_cast<unsigned char>(raw[i]);
        if (lead < 0x80) {
            out.push_back(raw[i]);
            ++i;
            continue;
        }
        const auto rule = rule_for_lead(lead);
        if (!rule) {
            out += k_replacement;
            ++i;
            continue;
        }
        std::size_t valid = 1;
        while (valid < rule->length && i + valid < raw.size()) {
            const auto byte = static_cast<unsigned char>(raw[i + valid]);
            const unsigned char min = valid == 1 ? rule->second_min : 0x80;
            const unsigned char max = valid == 1 ? rule->second_max : 0xBF;
            if (byte < min || byte > max) {
                break;
            }
            ++valid;
        }
        if (valid == rule->length) {
            out.append(raw.substr(i, valid));
        } else {
            out += k_replacement;
        }
        i += valid;
    }
    return out;
}

}  // namespace

std::string percent_decode_utf8_lossy(std::string_view text) {
    return utf8_lossy(percent_decode_bytes(text));
}

}  // namespace clinora::assets
