/*
 * Checks one bridge message in a fixed order, cheapest first: the calling page's origin, the byte
 * size and a linear bracket-depth scan. Only then does it parse with nlohmann::json without
 * exceptions and test the token and the shapes of cmd and args. Each failure returns one of the
 * fixed rejection texts. make_bridge_token creates the per-window secret that read_bridge_call
 * later compares through equal_in_constant_time.
 */
#include "app/bridge_call.hpp"

#include "app/navigation_policy.hpp"
#include "oauth/google_oauth.hpp"

namespace clinora::app {

bool nests_deeper_than(std::string_view json_text, std::size_t limit) noexcept {
    std::size_t depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : json_text) {
        // Inside a string a backslash skips the next character, so an escaped quote such as \"
        // does not end the string.
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                in_string = true;
                break;
            case '[':
            case '{':
                // With limit 2, the text "[[[" reaches depth 3 at its third bracket and returns
                // true at once.
                if (++depth > limit) {
                    return true;
                }
                break;
            case ']':
            case '}':
                // Unmatched closers leave depth at zero instead of wrapping the unsigned counter.
                if (depth > 0) {
                    --depth;
                }
                break;
            default:
                break;
        }
    }
    return false;
}

result<std::string> make_bridge_token() { return google_oauth::random_url_safe_string(32); }

bool equal_in_constant_time(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    // Every byte is visited and the differences are ORed, with no early exit on a mismatch; only a
    // length difference returns early.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

result<bridge_call> read_bridge_call(std::string_view page_uri, std::string_view message,
                                     const bridge_caller_policy& policy) {
    if (!is_same_origin(page_uri, policy.app_origin)) {
        return make_error(std::string(k_bridge_foreign_page_text));
    }
    if (message.size() > k_max_bridge_message_bytes) {
        return make_error(std::string(k_bridge_too_large_text));
    }
    // Runs before the parse, so the recursive parser never sees text nested deeper than the limit.
    if (nests_deeper_than(message, k_max_bridge_nesting)) {
        return make_error(std::string(k_bridge_too_deep_text));
    }
    // With exceptions off, invalid JSON yields a discarded value instead of throwing.
    nlohmann::json call = nlohmann::json::parse(message, nullptr, false);
    if (call.is_discarded() || !call.is_object()) {
        return make_error(std::string(k_bridge_malformed_text));
    }
    // The token proves the call came through the top frame's bridge script: other frames of the
    // page can reach the message handler, but not the script's closure.
    const auto token = call.find("token");
    // An empty window secret rejects every call, so a window without a token accepts nothing.
    if (policy.window_secret.empty() || token == call.end() || !token->is_string() ||
        !equal_in_constant_time(token->get_ref<const std::string&>(), policy.window_secret)) {
        return make_error(std::string(k_bridge_foreign_page_text));
    }
    const auto command = call.find("cmd");
    if (command == call.end() || !command->is_string()) {
        return make_error(std::string(k_bridge_malformed_text));
    }
    // The command string is moved out of the local parsed document, which is not used afterwards.
    bridge_call read{std::move(command->get_ref<std::string&>()), nlohmann::json::object()};
    // Missing or null args leave the empty object; arrays, strings and numbers are refused.
    if (const auto args = call.find("args"); args != call.end() && !args->is_null()) {
        if (!args->is_object()) {
            return make_error(std::string(k_bridge_malformed_text));
        }
        read.args = std::move(*args);  // moved, never copied
    }
    return read;
}

}  // namespace clinora::app
