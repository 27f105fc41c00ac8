// run_login_flow: loopback server, browser, one redirect, token exchange.

#include <boost/beast/http/status.hpp>

#include "oauth/google_oauth.hpp"
#include "oauth/loopback_server.hpp"
#include "oauth/redirect_decision.hpp"

namespace google_oauth {

namespace {

// Answers the browser according to the redirect decision, with one overload per alternative, so
// the tab gets a response before the flow returns.
struct answer_page {
    pending_request& request;

    // An unparsable redirect gets a bare 500 with an empty body rather than a page.
    void operator()(const invalid_redirect_url&) const {
        boost::beast::http::response<boost::beast::http::string_body> response;
        response.result(boost::beast::http::status::internal_server_error);
        request.send(std::move(response));
    }
    void operator()(const rejected_redirect& rejection) const {
        respond_html(request, 400, failure_page_title, rejection.page_message);
    }
    void operator()(const accepted_redirect&) const {
        respond_html(request, 200, success_page_title, success_page_message);
    }
};

}  // namespace

clinora::result<std::string> run_login_flow(const settings& config) {
    // Listening before the browser opens, so the redirect cannot come too early.
    auto server = loopback_server::start(config.connection_read_deadline);
    if (!server)
        return clinora::make_error(server.error_message());
    // The port is the one the loopback server bound; the same string is sent again with the token
    // request below.
    const std::string redirect_uri = "http://127.0.0.1:" + std::to_string(server.value().port());

    // 64 random bytes give an 86-character verifier, and 16 bytes a 22-character state.
    auto code_verifier = random_url_safe_string(64);
    if (!code_verifier)
        return clinora::make_error(code_verifier.error_message());
    auto state = random_url_safe_string(16);
    if (!state)
        return clinora::make_error(state.error_message());
    const std::string code_challenge = code_challenge_s256(code_verifier.value());

    const std::string authorization_url = build_authorization_url({
        .authorization_endpoint = config.authorization_endpoint,
        .client_id = config.client_id,
        .redirect_uri = redirect_uri,
        .scope = config.scope,
        .code_challenge = code_challenge,
        .state = state.value(),
    });

    // An empty browser_opener fails here instead of throwing std::bad_function_call.
    if (!config.open_browser)
        return clinora::make_error("Không thể mở trình duyệt: no browser configured");
    if (auto opened = config.open_browser(authorization_url); !opened) {
        return clinora::make_error("Không thể mở trình duyệt: " + opened.error_message());
    }

    auto request = server.value().wait_for_request(config.redirect_wait);
    if (!request)
        return clinora::make_error(request.error_message());

    const redirect_decision decision = decide_redirect(request.value().target(), state.value());
    // The browser is answered before any error is returned, so its tab does not wait for the
    // connection to time out.
    std::visit(answer_page{request.value()}, decision);

    // Only an accepted redirect reaches the token exchange; the other two end with their own error
    // text.
    if (const auto* invalid = std::get_if<invalid_redirect_url>(&decision)) {
        return clinora::make_error(invalid->parser_error);
    }
    if (const auto* rejection = std::get_if<rejected_redirect>(&decision)) {
        return clinora::make_error(rejection->failure);
    }
    // The verifier proves to the token endpoint that this process made the authorization request
    // whose challenge it sent.
    return exchange_code_for_id_token(config.token_endpoint, config.client_id, config.client_secret,
                                      std::get<accepted_redirect>(decision).code, code_verifier.value(),
                                      redirect_uri);
}

}  // namespace google_oauth
