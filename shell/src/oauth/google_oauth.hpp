#pragma once

// Google sign-in for the desktop shell: the OAuth 2.0 authorization-code
// flow for native applications with PKCE (S256), a one-shot HTTP server on
// the IPv4 loopback interface and the system browser. Nothing here stores,
// caches or logs a token; every value lives for one call.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "common/result.hpp"

namespace google_oauth {

// Success of an operation that produces no value.
using done = std::monostate;

// Opens the given URL in a browser. Returns the reason as an error when the
// browser cannot be started.
using browser_opener = std::function<clinora::result<done>(const std::string& url)>;

struct settings {
    std::string client_id;
    std::string client_secret;  // sent to the token endpoint only
    std::string authorization_endpoint;
    std::string token_endpoint;
    std::string scope = "openid email profile";
    std::chrono::milliseconds redirect_wait = std::chrono::seconds(180);
    // How long one connection to the loopback server may take to send its request.
    std::chrono::milliseconds connection_read_deadline = std::chrono::seconds(5);
    browser_opener open_browser;
};

// Settings of this build: the OAuth client and endpoints from the build
// configuration. `open_browser` is left empty for the caller to set.
[[nodiscard]] settings default_settings();

// Runs the whole interactive flow and returns the Google ID token, or a
// human-readable error text. Blocks the calling thread for up to the redirect
// wait plus the token request; run it on a worker thread. Calls are
// independent of each other.
[[nodiscard]] clinora::result<std::string> run_login_flow(const settings& config);

// Trades an authorization code for the ID token at the token endpoint.
[[nodiscard]] clinora::result<std::string> exchange_code_for_id_token(
    std::string_view token_endpoint, std::string_view client_id, std::string_view client_secret,
    std::string_view code, std::string_view code_verifier, std::string_view redirect_uri);

// The browser's request taken by the loopback server, waiting for its answer.
class pending_request;

// Answers the pending request with a small HTML page (title and message are
// inserted as escaped text). A failure to send is ignored.
void respond_html(pending_request& request, unsigned status, std::string_view title,
                  std::string_view message);

// The HTML document respond_html sends.
[[nodiscard]] std::string render_html_page(std::string_view title, std::string_view message);

// Percent-encodes every byte except ASCII letters, digits and "-._~"
// ("%20" for a space, upper-case hex digits).
[[nodiscard]] std::string urlencoding_encode(std::string_view text);

// byte_count random bytes from the CSPRNG, Base64url-encoded without padding.
[[nodiscard]] clinora::result<std::string> random_url_safe_string(std::size_t byte_count);

// Base64url without padding.
[[nodiscard]] std::string base64url_encode(std::string_view bytes);

// PKCE S256 challenge: Base64url(SHA-256(verifier)) without padding.
[[nodiscard]] std::string code_challenge_s256(std::string_view code_verifier);

struct authorization_request {
    std::string_view authorization_endpoint;
    std::string_view client_id;
    std::string_view redirect_uri;
    std::string_view scope;
    std::string_view code_challenge;
    std::string_view state;
};

// The URL the browser is sent to; parameters in a fixed order, every value
// percent-encoded.
[[nodiscard]] std::string build_authorization_url(const authorization_request& request);

}  // namespace google_oauth
