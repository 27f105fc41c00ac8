/*
 * Tests the desktop notification helpers: may_show_notifications allows only pages of the exact
 * app origin, record_notification appends one "notification <title>\t<body>" line to a log file,
 * notification_line replaces control characters so each line keeps one tab and one ending newline,
 * and notification_log_from_environment reads the log path from an environment variable. The file
 * tests run in the scratch directory m_dir that scratch_directory_test provides.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "app/desktop_notifications.hpp"
#include "test_support.hpp"

namespace clinora::app {
namespace {

namespace fs = std::filesystem;

// A page URI and whether that page may show notifications.
struct page_case {
    const char* uri;
    bool may_notify;
};

// Names the case in test listings.
inline void PrintTo(const page_case& c, std::ostream* out) { *out << '"' << c.uri << '"'; }

class notification_permission : public ::testing::TestWithParam<page_case> {};

// Refused forms include a longer host, an explicit port, another scheme, the origin buried in a
// path, a blob URL built on the origin, and the empty URI.
TEST_P(notification_permission, is_granted_to_the_app_origin_only) {
    EXPECT_EQ(may_show_notifications(GetParam().uri, "clinora://localhost"), GetParam().may_notify)
        << GetParam().uri;
}

INSTANTIATE_TEST_SUITE_P(pages, notification_permission,
                         ::testing::Values(page_case{"clinora://localhost/", true},
                                           page_case{"clinora://localhost/notifications?page=2", true},
                                           page_case{"clinora://localhost", true},
                                           page_case{"clinora://localhost.example.com/", false},
                                           page_case{"clinora://localhost:8080/", false},
                                           page_case{"http://localhost/", false},
                                           page_case{"https://example.com/clinora://localhost/", false},
                                           page_case{"about:blank", false},
                                           page_case{"blob:clinora://localhost/6f1c", false},
                                           page_case{"", false}));

using notification_log = clinora::testing::scratch_directory_test;

TEST_F(notification_log, appends_one_line_per_notification_in_order_after_what_the_file_holds) {
    const fs::path log = m_dir / "notifications.txt";
    // Writing a line first proves the call appends rather than truncating the file.
    std::ofstream(log) << "earlier\n";
    ASSERT_TRUE(record_notification(log, "Lịch hẹn mới", "Milo lúc 09:30"));
    // An empty body still writes the tab separator, and the line ends right after it.
    ASSERT_TRUE(record_notification(log, "Clinora", ""));
    EXPECT_EQ(clinora::testing::file_contents(log),
              "earlier\n"
              "notification Lịch hẹn mới\tMilo lúc 09:30\n"
              "notification Clinora\t\n");
}

TEST_F(notification_log, a_file_that_cannot_be_opened_is_an_error_naming_it) {
    // The parent directory does not exist, so opening the file fails.
    const fs::path log = m_dir / "missing" / "notifications.txt";
    const auto recorded = record_notification(log, "Clinora", "body");
    ASSERT_FALSE(recorded);
    EXPECT_NE(recorded.error_message().find(log.string()), std::string::npos);
}

TEST(notification_line, control_characters_cannot_split_a_line_or_move_the_separator) {
    // Tab, newline, carriage return and DEL each become '?', so "a\tb" turns into "a?b" and the
    // forged text stays inside the body of a single line.
    EXPECT_EQ(notification_line("a\tb", "c\nnotification forged\r\x7f"),
              "notification a?b\tc?notification forged??\n");
    EXPECT_EQ(notification_line("", ""), "notification \t\n");
}

TEST(notification_log_variable, unset_or_empty_names_no_file) {
    ::unsetenv(k_notification_log_variable);
    EXPECT_FALSE(notification_log_from_environment().has_value());
    ::setenv(k_notification_log_variable, "", 1);
    EXPECT_FALSE(notification_log_from_environment().has_value());
    ::setenv(k_notification_log_variable, "/tmp/notifications.txt", 1);
    EXPECT_EQ(notification_log_from_environment(), fs::path("/tmp/notifications.txt"));
    ::unsetenv(k_notification_log_variable);
}

}  // namespace
}  // namespace clinora::app
