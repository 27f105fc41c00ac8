/*
 * Turns the raw request target that reached the loopback server into one of three outcomes. Stray
 * characters are first percent-encoded, and a fixed origin is put in front so the strict parser
 * sees an absolute URI. The raw query is then split into form-decoded parameters. Those parameters
 * are checked in a fixed order: a reported error, then the code, then the state. Only a redirect
 * that passes all three checks yields the code.
 */
#include "oauth/redirect_decision.hpp"

#include <map>

#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

#include "common/percent_decoding.hpp"

namespace google_oauth {

namespace {

// Characters RFC 3986 allows literally in a path, query or fragment.
bool is_url_character(unsigned char byte) {
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9'))
        return true;
    switch (byte) {
        case '-':
        case '.':
        case '_':
        case '~':  // unreserved
        case '!':
        case '$':
        case '&':
        case '\'':
        case '(':
        case ')':  // sub-delims
        case '*':
        case '+':
        case ',':
        case ';':
        case '=':
        case ':':
        case '@':
        case '/':
        case '?':
        case '#':
            return true;
        default:
            return false;
    }
}

// Browsers send characters such as "|", "{" or "^" unencoded in a query; a
// browser's URL parser percent-encodes them instead of refusing the URL. Do
// the same before the strict RFC 3986 parse so an ordinary redirect is never
// lost to such a character. A malformed percent escape stays an error.
std::string encode_stray_characters(std::string_view target) {
    static constexpr std::string_view hex = "0123456789ABCDEF";
    std::string normalised;
    normalised.reserve(target.size());
    // Only the first "#" starts the fragment. A later "#" is not allowed literally in a fragment,
    // so it is escaped: "/cb?a=1#x#y" becomes "/cb?a=1#x%23y".
    bool in_fragment = false;
    for (const char character : target) {
        const auto byte = static_cast<unsigned char>(character);
        const bool second_hash = byte == '#' && in_fragment;
        if (byte == '#')
            in_fragment = true;
        // "%" is always kept, so existing escapes pass through unchanged and a malformed one such
        // as "%zz" still fails the parse. Bytes of 0x80 and above are escaped, for example 0xC3
        // becomes "%C3".
        if (byte == '%' || (is_url_character(byte) && !second_hash)) {
            normalised.push_back(static_cast<char>(byte));
        } else {
            normalised.push_back('%');
            normalised.push_back(hex[byte >> 4U]);
            normalised.push_back(hex[byte & 0x0FU]);
        }
    }
    return normalised;
}

// Query parameters decoded as a form; a later duplicate replaces an earlier one.
std::map<std::string, std::string> query_parameters(std::string_view query) {
    // Pairs are split on "&" before decoding, so an encoded "%26" stays inside its value. Empty
    // pairs, as in "a=1&&b=2", are skipped. Only the first "=" splits a pair, so "a=b=c" gives the
    // value "b=c", and a name with no "=" gets an empty value.
    std::map<std::string, std::string> parameters;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        // When no "&" remains, substr(0, npos) takes the whole rest and the query is emptied,
        // which ends the loop.
        query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        const std::string_view name = pair.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1);
        parameters.insert_or_assign(form_decode(name), form_decode(value));
    }
    return parameters;
}

rejected_redirect rejection(std::string page_message, std::string failure) {
    return rejected_redirect{std::move(page_message), std::move(failure)};
}

}  // namespace

std::string to_valid_utf8(std::string_view bytes) { return clinora::to_valid_utf8(bytes); }

// "+" becomes a space before the UTF-8 repair, so "a+b%2B" decodes to "a b+".
std::string form_decode(std::string_view encoded) {
    return clinora::to_valid_utf8(clinora::percent_decode_bytes(encoded, clinora::plus_sign::space));
}

redirect_decision decide_redirect(std::string_view request_target, std::string_view expected_state) {
    // The prefix supplies the scheme and host that a path-and-query target lacks, because
    // parse_uri only accepts an absolute URI.
    const std::string url = "http://127.0.0.1" + encode_stray_characters(request_target);
    const auto parsed = boost::urls::parse_uri(url);
    if (!parsed) {
        return invalid_redirect_url{parsed.error().message()};
    }
    // With no query, the parameter map is empty, so the outcome is the missing-code rejection.
    std::string_view query;
    if (parsed->has_query()) {
        const auto encoded = parsed->encoded_query();
        query = std::string_view(encoded.data(), encoded.size());
    }
    const auto parameters = query_parameters(query);

    // An error parameter wins even when a code and a matching state are also present. Its decoded
    // text is used for both the page and the failure.
    if (const auto error = parameters.find("error"); error != parameters.end()) {
        std::string text = "Google báo lỗi: " + error->second;
        return rejection(text, text);
    }
    const auto code = parameters.find("code");
    if (code == parameters.end()) {
        return rejection("Thiếu authorization code.", "Missing authorization code");
    }
    // The state must be present and byte-for-byte equal to the decoded value. The code itself is
    // only checked for presence.
    const auto state = parameters.find("state");
    if (state == parameters.end() || state->second != expected_state) {
        return rejection("State không khớp, vui lòng thử lại.", "OAuth state mismatch");
    }
    return accepted_redirect{code->second};
}

}  // namespace google_oauth
