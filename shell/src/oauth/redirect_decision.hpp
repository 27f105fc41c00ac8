#pragma once

// What the flow does with the one request that reached the loopback server.
// Pure: no sockets, so it can be tested and fuzzed on its own.

#include <string>
#include <string_view>
#include <variant>

namespace google_oauth {

// The target is not a URL: answer with an empty 500, fail with the parser's text.
struct invalid_redirect_url {
    std::string parser_error;
};

// Answer with a 400 page carrying page_message; the flow fails with failure.
struct rejected_redirect {
    std::string page_message;
    std::string failure;
};

// State matched and a code is present: answer with the success page, then
// exchange the code.
struct accepted_redirect {
    std::string code;
};

using redirect_decision = std::variant<invalid_redirect_url, rejected_redirect, accepted_redirect>;

inline constexpr std::string_view failure_page_title = "Đăng nhập thất bại";
inline constexpr std::string_view success_page_title = "Đăng nhập thành công";
inline constexpr std::string_view success_page_message =
    "Bạn có thể đóng tab này và quay lại ứng dụng Clinora.";

// request_target is the path and query exactly as received.
[[nodiscard]] redirect_decision decide_redirect(std::string_view request_target,
                                                std::string_view expected_state);

// Decodes a form-encoded byte string: "+" is a space, "%XX" a byte, and
// invalid UTF-8 becomes U+FFFD.
[[nodiscard]] std::string form_decode(std::string_view encoded);

// Replaces invalid UTF-8 sequences with U+FFFD.
[[nodiscard]] std::string to_valid_utf8(std::string_view bytes);

}  // namespace google_oauth
