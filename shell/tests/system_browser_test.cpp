/*
 * Tests open_in_system_browser against the BROWSER variable, using a shell script in a scratch
 * directory that records each argument it receives on its own line. The command is started
 * detached, so received_arguments polls for the result file with a deadline. TearDown clears
 * BROWSER so no later test sees it.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/platform.hpp"
#include "test_support.hpp"

namespace {

namespace fs = std::filesystem;

class browser_variable_test : public clinora::testing::scratch_directory_test {
  protected:
    void SetUp() override {
        scratch_directory_test::SetUp();
        m_script = m_dir / "browser.sh";
        // printf '%s\n' "$@" prints each argument on one line, so an argument holding spaces or
        // quotes stays on one line. Writing args.tmp and then renaming it with mv means the args
        // file only ever appears complete.
        std::ofstream(m_script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << (m_dir / "args.tmp").string()
                                << "\"\nmv \"" << (m_dir / "args.tmp").string() << "\" \""
                                << (m_dir / "args").string() << "\"\n";
        // Owner read, write and execute; without the execute bit the script could not be started
        // as a command.
        fs::permissions(m_script, fs::perms::owner_all);
    }
    void TearDown() override {
        ::unsetenv("BROWSER");
        scratch_directory_test::TearDown();
    }

    // The arguments the browser command received, one per line; waits for the
    // detached command with a time bound.
    std::string received_arguments() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The ten-second bound makes a command that never runs fail the comparison rather than
        // hang the test.
        while (!fs::exists(m_dir / "args") && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return clinora::testing::file_contents(m_dir / "args");
    }

    fs::path m_script;
};

TEST_F(browser_variable_test, the_url_reaches_the_command_as_one_argument_never_through_a_shell) {
    // The URL carries $(...), backticks, a semicolon and both quote kinds. If any shell parsed it,
    // touch would create the file named owned.
    const std::string url =
        "https://accounts.example/auth?a=1&b=$(touch " + (m_dir / "owned").string() + ");echo `id` 'q' \"d\"";
    ::setenv("BROWSER", m_script.c_str(), 1);

    ASSERT_TRUE(clinora::app::open_in_system_browser(url));

    // Exactly one line means the whole URL arrived as a single argument.
    EXPECT_EQ(received_arguments(), url + "\n");
    EXPECT_FALSE(fs::exists(m_dir / "owned"));
}

// The parsing rules themselves are covered by browser_command_test; this checks they reach the
// command that is started.
TEST_F(browser_variable_test, quoted_arguments_and_percent_s_reach_the_command) {
    ::setenv("BROWSER", (m_script.string() + " 'two words' --url=%s 100%%").c_str(), 1);

    // In BROWSER, single quotes group words, %s is replaced by the URL and %% gives a literal '%'.
    ASSERT_TRUE(clinora::app::open_in_system_browser("http://x/?y=1"));

    EXPECT_EQ(received_arguments(), "two words\n--url=http://x/?y=1\n100%\n");
}

TEST_F(browser_variable_test, the_first_command_that_starts_wins) {
    ::setenv("BROWSER", ("/nonexistent/browser:" + m_script.string()).c_str(), 1);

    // Commands in BROWSER are separated by ':'. The first cannot start, so the script runs next,
    // and with no %s present the URL is its only argument.
    ASSERT_TRUE(clinora::app::open_in_system_browser("http://x/"));

    EXPECT_EQ(received_arguments(), "http://x/\n");
}

TEST_F(browser_variable_test, a_command_that_cannot_start_is_reported) {
    ::setenv("BROWSER", "/nonexistent/browser", 1);

    const auto opened = clinora::app::open_in_system_browser("http://x/");

    ASSERT_FALSE(opened);
    // The error must name the command that could not start.
    EXPECT_NE(opened.error_message().find("/nonexistent/browser"), std::string::npos)
        << opened.error_message();
}

TEST_F(browser_variable_test, an_unreadable_command_is_reported_instead_of_opening_another_browser) {
    ::setenv("BROWSER", (m_script.string() + " 'unclosed").c_str(), 1);

    // A BROWSER value that cannot be parsed stops the search: the call fails with a quote error
    // instead of falling back to another browser.
    const auto opened = clinora::app::open_in_system_browser("http://x/");

    ASSERT_FALSE(opened);
    EXPECT_NE(opened.error_message().find("quote"), std::string::npos) << opened.error_message();
}

}  // namespace
