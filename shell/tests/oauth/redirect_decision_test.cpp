/*
 * Tests decide_redirect, which classifies the request target reaching the loopback port, given the
 * expected state, into one of three variant alternatives: an accepted redirect with the decoded
 * code, a rejection with failure and page texts, or an invalid URL with the parser's error. The
 * table pins both the decoding rules and the order of checks: an error parameter wins over
 * everything, a missing code is reported before a state mismatch, and the state must match
 * exactly. to_valid_utf8 is tested on its own; its replacement behaviour is what the invalid-UTF-8
 * error case expects.
 */
#include <gtest/gtest.h>

#include <string>

#include "oauth/redirect_decision.hpp"

namespace {

using namespace google_oauth;

// 20 characters long, mixing case, digits, '-' and '_' so the state comparison is checked as exact
// and case-sensitive.
constexpr std::string_view state = "s3cr3t-STATE_value12";

struct decision_case {
    std::string name;
    std::string target;
    std::string expected_failure;       // empty when accepted
    std::string expected_page_message;  // for rejections
    std::string expected_code;          // for acceptance
};

class decide_redirect_test : public testing::TestWithParam<decision_case> {};

// An empty expected_failure selects the acceptance branch; a result of the other alternative fails
// the get_if check.
TEST_P(decide_redirect_test, decides_as_expected) {
    const auto& expected = GetParam();
    const auto decision = decide_redirect(expected.target, state);
    if (expected.expected_failure.empty()) {
        const auto* accepted = std::get_if<accepted_redirect>(&decision);
        ASSERT_NE(accepted, nullptr);
        EXPECT_EQ(accepted->code, expected.expected_code);
    } else {
        const auto* rejected = std::get_if<rejected_redirect>(&decision);
        ASSERT_NE(rejected, nullptr);
        EXPECT_EQ(rejected->failure, expected.expected_failure);
        EXPECT_EQ(rejected->page_message, expected.expected_page_message);
    }
}

const std::string missing_code_page = "Thiếu authorization code.";
const std::string mismatch_page = "State không khớp, vui lòng thử lại.";
const std::string ok_state = "state=" + std::string(state);

// Decoding rules: '+' is a space, the later of duplicate keys wins, the path is ignored, and
// characters browsers leave raw such as | { } ^ are accepted. The error case without any state
// ("/?error=%FF") shows the error is reported before the state is looked at.
INSTANTIATE_TEST_SUITE_P(
    table, decide_redirect_test,
    testing::Values(
        decision_case{"accepted", "/?code=4%2F0AbC&" + ok_state, "", "", "4/0AbC"},
        decision_case{"plus_is_a_space", "/?code=a+b&" + ok_state, "", "", "a b"},
        decision_case{"later_duplicate_wins", "/?code=first&code=second&" + ok_state, "", "", "second"},
        decision_case{"path_is_ignored", "/callback/x?" + ok_state + "&code=c", "", "", "c"},
        decision_case{"characters_browsers_leave_unencoded", "/?code=a|b{c}^&" + ok_state, "", "", "a|b{c}^"},
        decision_case{"error_value_is_decoded", "/?error=access_denied&" + ok_state,
                      "Google báo lỗi: access_denied", "Google báo lỗi: access_denied", ""},
        decision_case{"error_wins_over_code", "/?code=c&error=server+error&" + ok_state,
                      "Google báo lỗi: server error", "Google báo lỗi: server error", ""},
        decision_case{"invalid_utf8_in_error_is_replaced", "/?error=%FF", "Google báo lỗi: \xEF\xBF\xBD",
                      "Google báo lỗi: \xEF\xBF\xBD", ""},
        decision_case{"probe_without_query", "/favicon.ico", "Missing authorization code", missing_code_page,
                      ""},
        decision_case{"no_code", "/?" + ok_state, "Missing authorization code", missing_code_page, ""},
        decision_case{"missing_code_reported_before_bad_state", "/?state=x", "Missing authorization code",
                      missing_code_page, ""},
        decision_case{"state_missing", "/?code=c", "OAuth state mismatch", mismatch_page, ""},
        decision_case{"state_shorter", "/?code=c&state=" + std::string(state.substr(1)),
                      "OAuth state mismatch", mismatch_page, ""},
        decision_case{"state_longer", "/?code=c&" + ok_state + "x", "OAuth state mismatch", mismatch_page,
                      ""},
        decision_case{"state_differs_in_case", "/?code=c&state=S3cr3t-STATE_value12", "OAuth state mismatch",
                      mismatch_page, ""}),
    [](const testing::TestParamInfo<decision_case>& info) { return info.param.name; });

TEST(decide_redirect, a_target_that_is_not_a_url_gives_the_parsers_error) {
    // Each target has a malformed percent-escape: non-hex digits, a lone '%', and an escape cut
    // short by '&'.
    for (const std::string target : {"/?code=%zz", "/%", "/?code=abc%2&state=x"}) {
        const auto decision = decide_redirect(target, state);
        const auto* invalid = std::get_if<invalid_redirect_url>(&decision);
        ASSERT_NE(invalid, nullptr) << target;
        EXPECT_FALSE(invalid->parser_error.empty());
    }
}

TEST(to_valid_utf8, keeps_valid_text_and_replaces_broken_sequences) {
    EXPECT_EQ(to_valid_utf8("Đăng nhập"), "Đăng nhập");
    // A truncated two-byte sequence becomes one UTF-8 replacement character (EF BF BD).
    EXPECT_EQ(to_valid_utf8("a\xC3"), "a\xEF\xBF\xBD");
    // Here each of the three bytes is replaced separately, giving three replacement characters.
    EXPECT_EQ(to_valid_utf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(to_valid_utf8("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

}  // namespace
