// Whatever reaches the loopback port besides the redirect must neither crash
// the flow nor keep it past its wait.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "oauth/google_oauth.hpp"
#include "support/test_http.hpp"

namespace {

using namespace oauth_test;

struct noise_case {
    std::string name;
    std::function<void(std::uint16_t)> before;
};

class loopback_noise_test : public testing::TestWithParam<noise_case> {};

// Takes the redirect wait as a parameter so the noise-only cases can time out in half a second.
google_oauth::settings settings_for(stand_in_browser& browser, const fake_token_endpoint& endpoint,
                                    std::chrono::milliseconds wait) {
    google_oauth::settings config;
    config.client_id = "client";
    config.client_secret = "secret";
    config.authorization_endpoint = "https://accounts.example/auth";
    config.token_endpoint = endpoint.url();
    config.redirect_wait = wait;
    config.open_browser = browser.opener();
    return config;
}

// Builds a valid redirect from the state parsed out of the authorization URL.
const auto valid_redirect = [](const std::map<std::string, std::string>& authorization) {
    return "/?code=abc&state=" + authorization.at("state");
};

// send_raw returns only after the server ends that connection, so each kind of noise is fully
// dealt with before the real redirect is sent.
TEST_P(loopback_noise_test, noise_before_the_redirect_is_ignored) {
    fake_token_endpoint endpoint(200, R"({"id_token":"the.id.token"})");
    stand_in_browser browser({.before = GetParam().before, .target = valid_redirect});

    const auto outcome =
        google_oauth::run_login_flow(settings_for(browser, endpoint, std::chrono::seconds(10)));

    ASSERT_TRUE(outcome) << outcome.error_message();
    EXPECT_EQ(outcome.value(), "the.id.token");
    EXPECT_TRUE(port_is_closed(browser.redirect_port()));
}

// No target is planned, so the noise is the only traffic; the flow must reach its 500 ms timeout
// rather than fail on the noise or call the token endpoint.
TEST_P(loopback_noise_test, noise_alone_ends_with_the_time_out) {
    fake_token_endpoint endpoint(200, R"({"id_token":"the.id.token"})");
    stand_in_browser browser({.before = GetParam().before});

    const auto outcome =
        google_oauth::run_login_flow(settings_for(browser, endpoint, std::chrono::milliseconds(500)));

    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error_message(), "Hết thời gian chờ đăng nhập Google.");
    EXPECT_TRUE(endpoint.requests().empty());
    EXPECT_TRUE(port_is_closed(browser.redirect_port()));
}

INSTANTIATE_TEST_SUITE_P(
    inputs, loopback_noise_test,
    testing::Values(
        noise_case{
            "garbage_bytes",
            [](std::uint16_t port) { send_raw(port, std::string("\x16\x03\x01\x02\x00\xff\r\n\r\n", 10)); }},
        noise_case{"huge_header",
                   [](std::uint16_t port) {
                       // A 64 KiB header line; the target carries a code but no state.
                       send_raw(port, "GET /?code=x HTTP/1.1\r\nHost: a\r\nX-Big: " +
                                          std::string(64 * 1024, 'a') + "\r\n\r\n");
                   }},
        noise_case{"request_line_without_target",
                   [](std::uint16_t port) { send_raw(port, "GET  HTTP/1.1\r\nHost: a\r\n\r\n"); }},
        noise_case{"connection_closed_mid_request",
                   [](std::uint16_t port) { send_raw(port, "GET /?code=x&sta"); }},
        noise_case{"tls_client_hello", [](std::uint16_t port) { send_raw(port, "\x16\x03\x01"); }}),
    [](const testing::TestParamInfo<noise_case>& info) { return info.param.name; });

TEST(loopback_server, an_idle_connection_opened_first_does_not_block_the_redirect) {
    fake_token_endpoint endpoint(200, R"({"id_token":"the.id.token"})");
    // A browser's speculative connection that never sends anything.
    std::optional<idle_connection> idle;
    // The idle socket is opened before the redirect and never writes anything.
    stand_in_browser browser(
        {.before = [&idle](std::uint16_t port) { idle.emplace(port); }, .target = valid_redirect});

    const auto outcome =
        google_oauth::run_login_flow(settings_for(browser, endpoint, std::chrono::seconds(10)));

    ASSERT_TRUE(outcome) << outcome.error_message();
    EXPECT_EQ(outcome.value(), "the.id.token");
    ASSERT_TRUE(idle.has_value());
    // closed_by_peer waits up to 5 s for end-of-stream or reset, so this checks that the flow
    // closed the silent connection rather than leaving it open.
    EXPECT_TRUE(idle->closed_by_peer());
}

TEST(loopback_server, idle_connections_filling_every_read_slot_do_not_hold_the_sign_in) {
    fake_token_endpoint endpoint(200, R"({"id_token":"the.id.token"})");
    // More silent sockets than the server reads at once.
    std::vector<std::unique_ptr<idle_connection>> idle;
    stand_in_browser browser({.before =
                                  [&idle](std::uint16_t port) {
                                      // Opens 40 silent connections before the redirect.
                                      for (int i = 0; i < 40; ++i)
                                          idle.push_back(std::make_unique<idle_connection>(port));
                                  },
                              .target = valid_redirect});
    auto config = settings_for(browser, endpoint, std::chrono::seconds(10));
    // The test relies on this 300 ms per-connection read limit to release the slots the silent
    // sockets hold well within the 10-second redirect wait.
    config.connection_read_deadline = std::chrono::milliseconds(300);

    const auto outcome = google_oauth::run_login_flow(config);

    ASSERT_TRUE(outcome) << outcome.error_message();
    EXPECT_EQ(outcome.value(), "the.id.token");
}

}  // namespace
