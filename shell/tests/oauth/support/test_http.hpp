#pragma once

// Test doubles for the sign-in flow: a browser that follows the redirect as a
// real HTTP client on its own thread, and a local token endpoint.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/result.hpp"
#include "oauth/google_oauth.hpp"

namespace oauth_test {

struct http_answer {
    unsigned status = 0;
    std::string content_type;
    std::string body;
};

// GET `target` from 127.0.0.1:port with a well-formed HTTP/1.1 request.
clinora::result<http_answer> http_get(std::uint16_t port, const std::string& target);

// Writes raw bytes to 127.0.0.1:port, ends its sending side and reads until
// the peer closes; errors are ignored (the server may drop such connections).
void send_raw(std::uint16_t port, const std::string& bytes);

// A connection that sends nothing.
class idle_connection {
  public:
    explicit idle_connection(std::uint16_t port);
    ~idle_connection();
    idle_connection(const idle_connection&) = delete;
    idle_connection& operator=(const idle_connection&) = delete;

    // True once the peer has closed the connection (waits up to a few seconds).
    [[nodiscard]] bool closed_by_peer();

  private:
    struct impl;
    std::unique_ptr<impl> m_impl;
};

// True when nothing accepts connections on 127.0.0.1:port.
bool port_is_closed(std::uint16_t port);

// A port on which nothing listens.
std::uint16_t unused_port();

// The query parameters of a URL, decoded.
std::map<std::string, std::string> query_of(const std::string& url);

// What the browser sends after the authorization page; receives the
// authorization request's parameters.
struct redirect_plan {
    // Raw connections made before the redirect (garbage, probes, idle sockets).
    std::function<void(std::uint16_t port)> before = {};
    // The request target of the redirect; empty means no redirect at all.
    std::function<std::string(const std::map<std::string, std::string>& authorization)> target = {};
};

class stand_in_browser {
  public:
    explicit stand_in_browser(redirect_plan plan);
    ~stand_in_browser();
    stand_in_browser(const stand_in_browser&) = delete;
    stand_in_browser& operator=(const stand_in_browser&) = delete;

    [[nodiscard]] google_oauth::browser_opener opener();

    // The authorization URL the flow opened (empty if never opened).
    [[nodiscard]] std::string authorization_url() const;
    [[nodiscard]] std::uint16_t redirect_port() const;

    // The answer the browser received for its redirect.
    [[nodiscard]] clinora::result<http_answer> answer(std::chrono::seconds limit = std::chrono::seconds(20));

  private:
    redirect_plan m_plan;
    mutable std::mutex m_mutex;
    std::string m_authorization_url;
    std::uint16_t m_port = 0;
    std::future<clinora::result<http_answer>> m_answer;
};

struct recorded_request {
    std::string target;
    std::string content_type;
    std::string body;
};

class fake_token_endpoint {
  public:
    fake_token_endpoint(unsigned status, std::string body);
    ~fake_token_endpoint();
    fake_token_endpoint(const fake_token_endpoint&) = delete;
    fake_token_endpoint& operator=(const fake_token_endpoint&) = delete;

    [[nodiscard]] std::string url() const;
    [[nodiscard]] std::vector<recorded_request> requests() const;

  private:
    struct impl;
    std::unique_ptr<impl> m_impl;
};

}  // namespace oauth_test
