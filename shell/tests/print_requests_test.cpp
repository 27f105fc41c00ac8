/*
 * Tests record_print_request, which appends one line per print request to a log file. It also
 * tests print_request_line, which builds that line, and print_request_log_from_environment, which
 * reads the log path from the variable named by k_print_request_log_variable. Each file test runs
 * in its own scratch directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/print_requests.hpp"
#include "test_support.hpp"

namespace clinora::app {
namespace {

namespace fs = std::filesystem;

using print_request_log = clinora::testing::scratch_directory_test;

TEST_F(print_request_log, appends_one_line_per_request_in_order) {
    const fs::path log = m_dir / "prints.txt";
    // Two separate calls on the same path must leave both lines, in call order.
    ASSERT_TRUE(record_print_request(log, "clinora://localhost/appointments/a1/receipt"));
    ASSERT_TRUE(record_print_request(log, "clinora://localhost/appointments/b2/receipt"));
    EXPECT_EQ(clinora::testing::file_contents(log),
              "print clinora://localhost/appointments/a1/receipt\n"
              "print clinora://localhost/appointments/b2/receipt\n");
}

TEST_F(print_request_log, keeps_what_the_file_already_holds) {
    const fs::path log = m_dir / "prints.txt";
    // Seeding the file first shows that recording appends and does not truncate.
    std::ofstream(log) << "earlier\n";
    ASSERT_TRUE(record_print_request(log, "clinora://localhost/"));
    EXPECT_EQ(clinora::testing::file_contents(log), "earlier\nprint clinora://localhost/\n");
}

TEST_F(print_request_log, a_file_that_cannot_be_opened_is_an_error_naming_it) {
    // The missing parent directory is never created, so the open fails, and the message must hold
    // the full path.
    const fs::path log = m_dir / "missing" / "prints.txt";
    const auto recorded = record_print_request(log, "clinora://localhost/");
    ASSERT_FALSE(recorded);
    EXPECT_NE(recorded.error_message().find(log.string()), std::string::npos);
}

TEST(print_request_line, control_characters_cannot_split_or_forge_a_line) {
    // Newline, carriage return, tab and DEL each become one '?', so a URL can neither end its line
    // early nor start a forged "print" line. The final newline comes from print_request_line
    // itself.
    EXPECT_EQ(print_request_line("clinora://localhost/a\nprint forged\r\t\x7f"),
              "print clinora://localhost/a?print forged???\n");
    // An empty URL still yields a complete line.
    EXPECT_EQ(print_request_line(""), "print \n");
}

// setenv affects the whole process, so the variable is unset again at the end. An empty value is
// treated like an unset one.
TEST(print_request_log_variable, unset_or_empty_names_no_file) {
    ::unsetenv(k_print_request_log_variable);
    EXPECT_FALSE(print_request_log_from_environment().has_value());
    ::setenv(k_print_request_log_variable, "", 1);
    EXPECT_FALSE(print_request_log_from_environment().has_value());
    ::setenv(k_print_request_log_variable, "/tmp/prints.txt", 1);
    EXPECT_EQ(print_request_log_from_environment(), fs::path("/tmp/prints.txt"));
    ::unsetenv(k_print_request_log_variable);
}

}  // namespace
}  // namespace clinora::app
