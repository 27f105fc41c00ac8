/*
 * Tests browser_commands, which splits a browser setting on ':' into separate commands and turns
 * each command into an argument vector, putting the URL in place of each bare %s or appending it
 * when there is none. Each parse_case is fed through one parameterised test that first compares
 * the number of commands and then each command in turn. A case whose expected entry is an empty
 * vector requires that command to come back as an error. A separate test checks that a quoting
 * error names its cause.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/browser_command.hpp"

namespace clinora {
namespace {

// Free of quotes, blanks and '%', so only where it lands in the argument vector is tested.
constexpr const char* plain_url = "https://example.com/a?b=1";
// Everything a shell would act on: spaces, quotes, command substitution, separators.
constexpr const char* hostile_url = "https://x/?q=a b&c='d' \"e\" $(touch /tmp/owned);`id`|f\\g%s%%";

// A case name must be unique and made only of letters, digits and '_', since the suite's name
// generator uses it as the test name.
struct parse_case {
    const char* name;
    const char* browser;
    const char* url;
    // One entry per command; an empty vector stands for a command that could not be read.
    std::vector<argument_vector> expected;
};

// Names the case in test listings.
inline void PrintTo(const parse_case& c, std::ostream* out) { *out << c.name; }

class browser_command_parsing : public ::testing::TestWithParam<parse_case> {};

TEST_P(browser_command_parsing, yields_one_argument_vector_per_command) {
    const auto commands = browser_commands(GetParam().browser, GetParam().url);

    // ASSERT rather than EXPECT, so the loop below can index expected[i] without reading past its
    // end.
    ASSERT_EQ(commands.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // An unreadable command keeps its place in the result, which lets later commands still be
        // checked by position.
        if (GetParam().expected[i].empty()) {
            EXPECT_FALSE(commands[i]) << "command " << i << " should not be readable";
            continue;
        }
        // The error text is printed when the assertion fails, so a command rejected by mistake
        // shows why.
        ASSERT_TRUE(commands[i]) << "command " << i << ": " << commands[i].error_message();
        EXPECT_EQ(commands[i].value(), GetParam().expected[i]) << "command " << i;
    }
}

// Worked examples: "b %%s" has no bare %s, so "%%" becomes "%", "%s" stays literal and the URL is
// appended, giving {"b", "%s", "u"}; "b 50%x %" keeps both unknown '%' forms and appends the URL;
// "bad 'open:good" still yields two entries, so the ':' split comes before quotes are read.
INSTANTIATE_TEST_SUITE_P(
    rules, browser_command_parsing,
    ::testing::Values(
        parse_case{"url_appended_without_percent_s", "firefox", plain_url, {{"firefox", plain_url}}},
        parse_case{"bare_percent_s_replaced",
                   "browser --new-tab %s --flag",
                   plain_url,
                   {{"browser", "--new-tab", plain_url, "--flag"}}},
        parse_case{"percent_s_inside_a_word",
                   "browser --url=%s",
                   plain_url,
                   {{"browser", "--url=" + std::string(plain_url)}}},
        parse_case{"percent_s_twice", "b %s %s", "u", {{"b", "u", "u"}}},
        parse_case{"double_percent_is_a_literal_percent", "b --p=100%% %s", "u", {{"b", "--p=100%", "u"}}},
        parse_case{"escaped_percent_s_is_not_the_url", "b %%s", "u", {{"b", "%s", "u"}}},
        parse_case{"other_percent_left_alone", "b 50%x %", "u", {{"b", "50%x", "%", "u"}}},
        parse_case{"single_quotes_keep_spaces",
                   "'/opt/my browser/run' 'a  b'",
                   "u",
                   {{"/opt/my browser/run", "a  b", "u"}}},
        parse_case{"double_quotes_keep_spaces_and_escapes",
                   R"("my browser" "say \"hi\" \\ \x" --name="a b")",
                   "u",
                   {{"my browser", R"(say "hi" \ \x)", "--name=a b", "u"}}},
        parse_case{
            "backslash_escapes_outside_quotes", R"(my\ browser \'x)", "u", {{"my browser", "'x", "u"}}},
        parse_case{"empty_quoted_argument_kept", "b '' %s", "u", {{"b", "", "u"}}},
        parse_case{"percent_s_inside_quotes", "b '--url=%s'", "u", {{"b", "--url=u"}}},
        parse_case{"blanks_between_words", "  b \t -x  ", "u", {{"b", "-x", "u"}}},
        parse_case{"several_commands_in_order",
                   "first %s:second --tab:third",
                   "u",
                   {{"first", "u"}, {"second", "--tab", "u"}, {"third", "u"}}},
        parse_case{"empty_and_blank_commands_skipped", "::a:  :b:", "u", {{"a", "u"}, {"b", "u"}}},
        parse_case{"nothing_at_all", "", "u", {}},
        parse_case{"unclosed_quote_spoils_only_its_command", "bad 'open:good", "u", {{}, {"good", "u"}}},
        parse_case{"unclosed_double_quote", "bad \"open", "u", {{}}},
        parse_case{"trailing_backslash", "bad\\", "u", {{}}},
        parse_case{"url_with_shell_syntax_stays_one_argument", "b", hostile_url, {{"b", hostile_url}}},
        parse_case{"url_with_shell_syntax_in_percent_s",
                   "b --u=%s x",
                   hostile_url,
                   {{"b", "--u=" + std::string(hostile_url), "x"}}},
        parse_case{"shell_syntax_in_browser_is_not_run",
                   "b $(id) ; rm `x` |",
                   "u",
                   {{"b", "$(id)", ";", "rm", "`x`", "|", "u"}}}),
    [](const ::testing::TestParamInfo<parse_case>& info) { return std::string(info.param.name); });

// Only a substring of the message is checked, so its wording can change as long as it still says
// "quote".
TEST(browser_command_errors, name_the_problem) {
    const auto commands = browser_commands("browser 'unclosed", "u");

    ASSERT_EQ(commands.size(), 1U);
    ASSERT_FALSE(commands[0]);
    EXPECT_NE(commands[0].error_message().find("quote"), std::string::npos) << commands[0].error_message();
}

}  // namespace
}  // namespace clinora
