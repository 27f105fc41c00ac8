/*
 * Tests how app::read_bridge_call reads a page's message against a policy of origin and token. A
 * well-formed call from the app page with the right token yields its command and args. A wrong
 * page or token, malformed JSON, too deep nesting or too many bytes each give one fixed error
 * text. It also tests nests_deeper_than, which counts brackets outside strings, and
 * make_bridge_token, which must give fresh URL-safe tokens.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "app/bridge_call.hpp"

namespace clinora::app {
namespace {

constexpr std::string_view k_origin = "clinora://localhost";
// Any fixed string works here; the tests only compare it with what a call carries.
constexpr std::string_view k_token = "c2VjcmV0LXRva2VuLW9mLXRoZS13aW5kb3c";
constexpr std::string_view k_page = "clinora://localhost/login";

const bridge_caller_policy k_policy{k_origin, k_token};

// Builds {"token":"…",<rest>} with the token first. By default the rest is a google_login call
// with empty args.
std::string call_with(std::string_view token, std::string_view rest = R"("cmd":"google_login","args":{})") {
    return std::string(R"({"token":")") + std::string(token) + "\"," + std::string(rest) + "}";
}

// Puts depth nested arrays under args.a, so with the outer object and args the whole message nests
// depth + 2 levels.
std::string nested_args(std::size_t depth) {
    return call_with(k_token, R"("cmd":"google_login","args":{"a":)" + std::string(depth, '[') +
                                  std::string(depth, ']') + "}");
}

TEST(bridge_call, a_call_from_the_window_script_is_read) {
    // The unknown "options" field is ignored rather than refused.
    const auto call = read_bridge_call(
        k_page, call_with(k_token, R"("cmd":"google_login","args":{"x":1},"options":{})"), k_policy);
    ASSERT_TRUE(call) << call.error_message();
    EXPECT_EQ(call.value().command, "google_login");
    EXPECT_EQ(call.value().args, nlohmann::json({{"x", 1}}));
}

TEST(bridge_call, missing_args_are_an_empty_object) {
    const auto call = read_bridge_call(k_page, call_with(k_token, R"("cmd":"google_login")"), k_policy);
    ASSERT_TRUE(call) << call.error_message();
    EXPECT_EQ(call.value().args, nlohmann::json::object());
}

struct rejection_case {
    const char* name;
    std::string page;
    std::string message;
    std::string_view expected;
};

inline void PrintTo(const rejection_case& c, std::ostream* out) { *out << c.name; }

class bridge_call_rejections : public ::testing::TestWithParam<rejection_case> {};

TEST_P(bridge_call_rejections, are_refused_with_a_clear_text) {
    const auto call = read_bridge_call(GetParam().page, GetParam().message, k_policy);
    ASSERT_FALSE(call);
    EXPECT_EQ(call.error_message(), GetParam().expected);
}

// Every failure about who calls returns the same foreign-page text, whether the page, the origin
// or the token is wrong. A look-alike host and a token one character short show that origin and
// token must match exactly, not by prefix. nested_args(k_max_bridge_nesting) nests two levels past
// the limit. 100000 levels also exceed the byte limit, and the size text wins, so size is checked
// first.
INSTANTIATE_TEST_SUITE_P(
    messages, bridge_call_rejections,
    ::testing::Values(
        // Who calls.
        rejection_case{"foreign page", "https://evil.example/", call_with(k_token),
                       k_bridge_foreign_page_text},
        rejection_case{"look-alike origin", "clinora://localhost.evil/", call_with(k_token),
                       k_bridge_foreign_page_text},
        rejection_case{"blank page", "about:blank", call_with(k_token), k_bridge_foreign_page_text},
        rejection_case{"no page", "", call_with(k_token), k_bridge_foreign_page_text},
        rejection_case{"frame without the token", std::string(k_page), R"({"cmd":"google_login","args":{}})",
                       k_bridge_foreign_page_text},
        rejection_case{"wrong token", std::string(k_page), call_with("guess"), k_bridge_foreign_page_text},
        rejection_case{"token one character short", std::string(k_page), call_with(k_token.substr(1)),
                       k_bridge_foreign_page_text},
        rejection_case{"token not a string", std::string(k_page), R"({"token":1,"cmd":"google_login"})",
                       k_bridge_foreign_page_text},
        // What is sent.
        rejection_case{"not JSON", std::string(k_page), "google_login", k_bridge_malformed_text},
        rejection_case{"truncated JSON", std::string(k_page), call_with(k_token).substr(0, 30),
                       k_bridge_malformed_text},
        rejection_case{"array", std::string(k_page), "[1,2]", k_bridge_malformed_text},
        rejection_case{"no command", std::string(k_page), call_with(k_token, R"("args":{})"),
                       k_bridge_malformed_text},
        rejection_case{"command not a string", std::string(k_page),
                       call_with(k_token, R"("cmd":["google_login"])"), k_bridge_malformed_text},
        rejection_case{"args not an object", std::string(k_page),
                       call_with(k_token, R"("cmd":"google_login","args":"x")"), k_bridge_malformed_text},
        rejection_case{"nested too deeply", std::string(k_page), nested_args(k_max_bridge_nesting),
                       k_bridge_too_deep_text},
        rejection_case{"nested 100000 levels", std::string(k_page), nested_args(100000),
                       k_bridge_too_large_text},
        rejection_case{"too large", std::string(k_page),
                       call_with(k_token, R"("cmd":"google_login","args":{"x":")" +
                                              std::string(k_max_bridge_message_bytes, 'a') + "\"}"),
                       k_bridge_too_large_text}),
    [](const ::testing::TestParamInfo<rejection_case>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            // Non-alphanumeric characters become underscores, so "look-alike origin" becomes
            // look_alike_origin.
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

TEST(bridge_call, nesting_just_within_the_limit_is_accepted) {
    // The message object itself and "args" take two levels.
    const auto call = read_bridge_call(k_page, nested_args(k_max_bridge_nesting - 2), k_policy);
    EXPECT_TRUE(call) << call.error_message();
}

TEST(bridge_call, deep_nesting_within_the_size_limit_is_refused_before_parsing) {
    // 30 000 levels fit in the size limit and would exhaust the stack of a recursive reader.
    const std::string message = nested_args(30000);
    // Makes sure this case is refused for depth, not size, so depth is checked before any parsing.
    ASSERT_LE(message.size(), k_max_bridge_message_bytes);
    const auto call = read_bridge_call(k_page, message, k_policy);
    ASSERT_FALSE(call);
    EXPECT_EQ(call.error_message(), k_bridge_too_deep_text);
}

TEST(bridge_call, a_window_without_a_token_answers_nobody) {
    // An empty policy token matches no call, not even one that also carries an empty token.
    const auto call = read_bridge_call(k_page, call_with(""), bridge_caller_policy{k_origin, ""});
    ASSERT_FALSE(call);
    EXPECT_EQ(call.error_message(), k_bridge_foreign_page_text);
}

struct nesting_case {
    const char* text;
    std::size_t limit;
    bool deeper;
};

class nesting_depth : public ::testing::TestWithParam<nesting_case> {};

TEST_P(nesting_depth, counts_only_brackets_outside_strings) {
    // Brackets inside strings do not count, and an escaped quote does not end a string. An escaped
    // backslash does not keep it open either, so {"a":"\\"}, [[[]]] reaches depth 3, which is more
    // than 2. Leading closing brackets and the empty text both give false.
    EXPECT_EQ(nests_deeper_than(GetParam().text, GetParam().limit), GetParam().deeper) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(texts, nesting_depth,
                         ::testing::Values(nesting_case{"{}", 1, false}, nesting_case{"[[]]", 1, true},
                                           nesting_case{R"({"a":"[[[[[[["})", 1, false},
                                           nesting_case{R"({"a":"\"[[[["})", 1, false},
                                           nesting_case{R"({"a":"\\"}, [[[]]])", 2, true},
                                           nesting_case{"]]]]{}", 1, false}, nesting_case{"", 0, false}));

TEST(bridge_tokens, are_fresh_and_url_safe) {
    const auto first = make_bridge_token();
    const auto second = make_bridge_token();
    ASSERT_TRUE(first && second);
    // The token must be 43 characters from the URL-safe alphabet, and two calls must give
    // different tokens.
    EXPECT_EQ(first.value().size(), 43U);
    EXPECT_NE(first.value(), second.value());
    EXPECT_EQ(
        first.value().find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
        std::string::npos);
}

}  // namespace
}  // namespace clinora::app
