#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "oauth/google_oauth.hpp"
#include "support/test_http.hpp"

namespace {

using namespace oauth_test;
using authorization_params = std::map<std::string, std::string>;

// Fixed token put in the endpoint's answer; the success test expects the flow to return exactly
// this string.
constexpr std::string_view id_token = "eyJhbGciOiJSUzI1NiJ9.eyJzdWIiOiIxIn0.c2ln";
// The answer also carries an access_token before id_token, so the result shows the flow picks the
// id_token field specifically.
const std::string token_answer = R"({"access_token":"ya29.x","id_token":")" + std::string(id_token) + R"("})";
// expect_page looks for each title both in the page's title element and in its h2 heading.
constexpr std::string_view success_title = "Đăng nhập thành công";
constexpr std::string_view failure_title = "Đăng nhập thất bại";

google_oauth::settings settings_for(stand_in_browser& browser, const fake_token_endpoint& endpoint) {
    google_oauth::settings config;
    config.client_id = "123-desktop.apps.googleusercontent.com";
    // The secret contains '/', '+' and '=' so the exact form body checks that each one is
    // percent-encoded as %2F, %2B and %3D.
    config.client_secret = "GOCSPX-secret/+=";
    config.authorization_endpoint = "https://accounts.example/o/oauth2/v2/auth";
    config.token_endpoint = endpoint.url();
    config.redirect_wait = std::chrono::seconds(10);
    config.open_browser = browser.opener();
    return config;
}

// Appends the state parsed from the authorization URL, so the state check passes and a case
// exercises only the query it supplies.
std::string with_state(const authorization_params& authorization, const std::string& query) {
    return "/?" + query + "&state=" + authorization.at("state");
}

// Uses substring checks rather than comparing the whole body, so only status, content type, title,
// heading and message paragraph are pinned.
void expect_page(const http_answer& page, unsigned status, std::string_view title, std::string_view message) {
    EXPECT_EQ(page.status, status);
    EXPECT_EQ(page.content_type, "text/html; charset=utf-8");
    EXPECT_NE(page.body.find("<title>" + std::string(title) + "</title>"), std::string::npos) << page.body;
    EXPECT_NE(page.body.find("<h2>" + std::string(title) + "</h2>"), std::string::npos) << page.body;
    EXPECT_NE(page.body.find("<p>" + std::string(message) + "</p>"), std::string::npos) << page.body;
}

TEST(run_login_flow, a_valid_redirect_returns_the_id_token_and_sends_the_exact_token_request) {
    fake_token_endpoint endpoint(200, token_answer);
    stand_in_browser browser({.target = [](const authorization_params& authorization) {
        // The redirect decoding turns %2F into '/' and '+' into a space, so the exchanged code is
        // "4/0AbC d", which the form body re-encodes as 4%2F0AbC%20d.
        return with_state(authorization, "code=4%2F0AbC+d&scope=email");
    }});

    const auto outcome = google_oauth::run_login_flow(settings_for(browser, endpoint));

    ASSERT_TRUE(outcome) << outcome.error_message();
    EXPECT_EQ(outcome.value(), id_token);
    const auto page = browser.answer();
    ASSERT_TRUE(page) << page.error_message();
    expect_page(page.value(), 200, success_title, "Bạn có thể đóng tab này và quay lại ứng dụng Clinora.");
    EXPECT_NE(page.value().body.find("#F8FAF9"), std::string::npos);

    const auto port = std::to_string(browser.redirect_port());
    const auto authorization = query_of(browser.authorization_url());
    const auto requests = endpoint.requests();
    ASSERT_EQ(requests.size(), 1U);
    // query_of only parses absolute URIs, so a dummy scheme and host are prepended to read the
    // form body as a query.
    const auto form = query_of("http://x/?" + requests[0].body);
    // The verifier is random, so it is taken from the recorded body and then checked for
    // consistency instead of against a fixed value.
    const std::string verifier = form.at("code_verifier");
    EXPECT_EQ(requests[0].content_type, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body,
              "client_id=123-desktop.apps.googleusercontent.com"
              "&client_secret=GOCSPX-secret%2F%2B%3D&code=4%2F0AbC%20d&code_verifier=" +
                  verifier + "&grant_type=authorization_code&redirect_uri=http%3A%2F%2F127.0.0.1%3A" + port);
    // 86 is the length random_url_safe_string(64) yields in the PKCE tests.
    EXPECT_EQ(verifier.size(), 86U);
    // Ties the two requests together: the challenge in the authorization URL must be the S256 hash
    // of the verifier later sent to the token endpoint.
    EXPECT_EQ(google_oauth::code_challenge_s256(verifier), authorization.at("code_challenge"));
    // Parameter order is fixed, and the scope's spaces are encoded as %20, not '+'.
    EXPECT_EQ(browser.authorization_url(),
              "https://accounts.example/o/oauth2/v2/auth?client_id=123-desktop.apps.googleusercontent.com"
              "&redirect_uri=http%3A%2F%2F127.0.0.1%3A" +
                  port + "&response_type=code&scope=openid%20email%20profile&code_challenge=" +
                  authorization.at("code_challenge") + "&code_challenge_method=S256&state=" +
                  authorization.at("state") + "&prompt=select_account");
    // The loopback listener must be gone once the flow has returned successfully.
    EXPECT_TRUE(port_is_closed(browser.redirect_port()));
}

// failure is the flow's returned error text and page_message the paragraph shown to the browser;
// they differ where the page escapes HTML or uses its own wording.
struct rejected_case {
    std::string name;
    std::function<std::string(const authorization_params&)> target;
    std::string failure;
    std::string page_message;
};

class rejected_redirect_test : public testing::TestWithParam<rejected_case> {};

// Every rejected redirect must answer 400 with the failure page, end the flow with the case's
// text, and leave the token endpoint untouched.
TEST_P(rejected_redirect_test,
       fails_with_its_text_shows_the_failure_page_and_never_calls_the_token_endpoint) {
    fake_token_endpoint endpoint(200, token_answer);
    stand_in_browser browser({.target = GetParam().target});

    const auto outcome = google_oauth::run_login_flow(settings_for(browser, endpoint));

    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error_message(), GetParam().failure);
    const auto page = browser.answer();
    ASSERT_TRUE(page) << page.error_message();
    expect_page(page.value(), 400, failure_title, GetParam().page_message);
    EXPECT_TRUE(endpoint.requests().empty());
    EXPECT_TRUE(port_is_closed(browser.redirect_port()));
}

const std::string mismatch_page = "State không khớp, vui lòng thử lại.";

// Covers an error from the authorization server, an error alongside a code (the error wins),
// HTML-special characters in the error (raw in the returned text, entity-escaped in the page), a
// missing code, a probe path with no query that is the only request the flow receives, and three
// kinds of state mismatch.
INSTANTIATE_TEST_SUITE_P(
    table, rejected_redirect_test,
    testing::Values(rejected_case{"google_error",
                                  [](auto& a) { return with_state(a, "error=access_denied"); },
                                  "Google báo lỗi: access_denied", "Google báo lỗi: access_denied"},
                    rejected_case{"error_together_with_code",
                                  [](auto& a) { return with_state(a, "code=abc&error=access_denied"); },
                                  "Google báo lỗi: access_denied", "Google báo lỗi: access_denied"},
                    rejected_case{"error_text_is_escaped_in_the_page",
                                  [](auto& a) { return with_state(a, "error=%3Cb%3E%26%22x%22"); },
                                  "Google báo lỗi: <b>&\"x\"", "Google báo lỗi: &lt;b&gt;&amp;&quot;x&quot;"},
                    rejected_case{"no_code", [](auto& a) { return with_state(a, "scope=email"); },
                                  "Missing authorization code", "Thiếu authorization code."},
                    rejected_case{"probe_request_first", [](auto&) { return std::string("/favicon.ico"); },
                                  "Missing authorization code", "Thiếu authorization code."},
                    rejected_case{"state_missing", [](auto&) { return std::string("/?code=abc"); },
                                  "OAuth state mismatch", mismatch_page},
                    rejected_case{"state_shorter",
                                  [](auto& a) { return "/?code=abc&state=" + a.at("state").substr(0, 21); },
                                  "OAuth state mismatch", mismatch_page},
                    rejected_case{"state_different",
                                  [](auto& a) {
                                      // Flips the last character between 'A' and 'B', so the state
                                      // always differs from the issued one while keeping its
                                      // length.
                                      std::string other = a.at("state");
                                      other.back() = other.back() == 'A' ? 'B' : 'A';
                                      return "/?code=abc&state=" + other;
                                  },
                                  "OAuth state mismatch", mismatch_page}),
    [](const testing::TestParamInfo<rejected_case>& info) { return info.param.name; });

// A malformed percent-escape makes the target unparsable: the browser gets a 500 with an empty
// body and the flow returns a non-empty parser message.
TEST(run_login_flow, a_target_that_is_not_a_url_gets_an_empty_500_and_the_parser_error) {
    fake_token_endpoint endpoint(200, token_answer);
    stand_in_browser browser({.target = [](auto&) { return std::string("/?code=abc%zz"); }});

    const auto outcome = google_oauth::run_login_flow(settings_for(browser, endpoint));

    ASSERT_FALSE(outcome);
    EXPECT_FALSE(outcome.error_message().empty());
    const auto page = browser.answer();
    ASSERT_TRUE(page) << page.error_message();
    EXPECT_EQ(page.value().status, 500U);
    EXPECT_TRUE(page.value().body.empty());
    EXPECT_TRUE(endpoint.requests().empty());
}

struct token_failure_case {
    std::string name;
    unsigned status;
    std::string body;
    std::string failure_prefix;
    std::string failure_exact;  // empty: only the prefix is checked
};

class token_failure_test : public testing::TestWithParam<token_failure_case> {};

// The redirect is valid, so the browser still receives the 200 success page although the flow's
// result is the exchange failure; exactly one token request is made.
TEST_P(token_failure_test, the_browser_sees_success_and_the_flow_returns_the_exchange_failure) {
    fake_token_endpoint endpoint(GetParam().status, GetParam().body);
    stand_in_browser browser({.target = [](auto& a) { return with_state(a, "code=abc"); }});

    const auto outcome = google_oauth::run_login_flow(settings_for(browser, endpoint));

    ASSERT_FALSE(outcome);
    if (GetParam().failure_exact.empty()) {
        // rfind(prefix, 0) == 0 is a starts-with test.
        EXPECT_EQ(outcome.error_message().rfind(GetParam().failure_prefix, 0), 0U) << outcome.error_message();
    } else {
        EXPECT_EQ(outcome.error_message(), GetParam().failure_exact);
    }
    const auto page = browser.answer();
    ASSERT_TRUE(page) << page.error_message();
    EXPECT_EQ(page.value().status, 200U);
    EXPECT_EQ(endpoint.requests().size(), 1U);
}

// For a rejecting status the raw body follows the HTTP code; for usable-but-wrong JSON the body is
// shown re-serialized compactly, e.g. {"id_token": 42} comes back as {"id_token":42}; not_json
// checks only the prefix because the parser's own message follows it.
INSTANTIATE_TEST_SUITE_P(
    table, token_failure_test,
    testing::Values(
        token_failure_case{"rejected_with_body", 400, R"({"error":"invalid_grant"})", "",
                           R"(Google từ chối đổi code (HTTP 400): {"error":"invalid_grant"})"},
        token_failure_case{"server_error_with_empty_body", 503, "", "",
                           "Google từ chối đổi code (HTTP 503): "},
        token_failure_case{"not_json", 200, "<html>oops</html>", "Không đọc được phản hồi từ Google: ", ""},
        token_failure_case{"id_token_is_a_number", 200, R"({"id_token": 42})", "",
                           R"(Phản hồi của Google thiếu id_token: {"id_token":42})"},
        token_failure_case{"id_token_is_null", 200, R"({"access_token":"a", "id_token": null})", "",
                           R"(Phản hồi của Google thiếu id_token: {"access_token":"a","id_token":null})"},
        token_failure_case{"answer_is_not_an_object", 200, R"(["id_token"])", "",
                           R"(Phản hồi của Google thiếu id_token: ["id_token"])"}),
    [](const testing::TestParamInfo<token_failure_case>& info) { return info.param.name; });

TEST(run_login_flow, a_refused_token_connection_fails_with_the_transport_text) {
    fake_token_endpoint unused(200, token_answer);
    stand_in_browser browser({.target = [](auto& a) { return with_state(a, "code=abc"); }});
    auto config = settings_for(browser, unused);
    // unused_port releases its listener before returning, so nothing listens on that port and the
    // exchange connection is refused.
    config.token_endpoint = "http://127.0.0.1:" + std::to_string(unused_port()) + "/token";

    const auto outcome = google_oauth::run_login_flow(config);

    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error_message().rfind("Đổi authorization code thất bại: ", 0), 0U)
        << outcome.error_message();
    // The transport error text must follow the prefix, not leave it empty.
    EXPECT_GT(outcome.error_message().size(), std::string("Đổi authorization code thất bại: ").size());
}

TEST(run_login_flow, no_redirect_within_the_wait_fails_with_the_time_out_text_and_closes_the_port) {
    fake_token_endpoint endpoint(200, token_answer);
    // With an empty plan the browser's task returns "no redirect planned" at once, so nothing ever
    // reaches the redirect port.
    stand_in_browser browser({});
    auto config = settings_for(browser, endpoint);
    config.redirect_wait = std::chrono::milliseconds(300);

    const auto outcome = google_oauth::run_login_flow(config);

    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error_message(), "Hết thời gian chờ đăng nhập Google.");
    EXPECT_TRUE(port_is_closed(browser.redirect_port()));
}

// Only the authorization endpoint and opener are set, since the flow must stop before any redirect
// or exchange.
TEST(run_login_flow, a_browser_that_cannot_open_fails_with_its_reason_and_closes_the_port) {
    std::uint16_t port = 0;
    google_oauth::settings config;
    config.authorization_endpoint = "https://accounts.example/auth";
    config.open_browser = [&port](const std::string& url) -> clinora::result<google_oauth::done> {
        port = static_cast<std::uint16_t>(std::stoi(query_of(url).at("redirect_uri").substr(17)));
        return clinora::make_error("no display");
    };

    const auto outcome = google_oauth::run_login_flow(config);

    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error_message(), "Không thể mở trình duyệt: no display");
    // A zero port means the hook never ran, which would make the closed-port check meaningless.
    ASSERT_NE(port, 0);
    EXPECT_TRUE(port_is_closed(port));
}

TEST(run_login_flow, two_concurrent_flows_complete_independently) {
    fake_token_endpoint first_endpoint(200, R"({"id_token":"first.token.sig"})");
    fake_token_endpoint second_endpoint(200, R"({"id_token":"second.token.sig"})");
    stand_in_browser first_browser({.target = [](auto& a) { return with_state(a, "code=one"); }});
    stand_in_browser second_browser({.target = [](auto& a) { return with_state(a, "code=two"); }});
    const auto first_config = settings_for(first_browser, first_endpoint);
    const auto second_config = settings_for(second_browser, second_endpoint);

    std::optional<clinora::result<std::string>> first;
    std::optional<clinora::result<std::string>> second;
    {
        // Both jthreads join at the end of this block, so both optionals are filled before the
        // assertions read them.
        std::jthread first_worker([&] { first.emplace(google_oauth::run_login_flow(first_config)); });
        std::jthread second_worker([&] { second.emplace(google_oauth::run_login_flow(second_config)); });
    }

    ASSERT_TRUE(first && *first) << (first ? first->error_message() : "");
    ASSERT_TRUE(second && *second) << (second ? second->error_message() : "");
    EXPECT_EQ(first->value(), "first.token.sig");
    EXPECT_EQ(second->value(), "second.token.sig");
    // Separate ports and states show the two flows share no listener or state value.
    EXPECT_NE(first_browser.redirect_port(), second_browser.redirect_port());
    EXPECT_NE(query_of(first_browser.authorization_url()).at("state"),
              query_of(second_browser.authorization_url()).at("state"));
    EXPECT_TRUE(port_is_closed(first_browser.redirect_port()));
    EXPECT_TRUE(port_is_closed(second_browser.redirect_port()));
}

}  // namespace
