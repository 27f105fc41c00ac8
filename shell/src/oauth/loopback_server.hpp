#pragma once

// The one-shot HTTP/1.1 server on 127.0.0.1 that receives the browser's
// redirect. It takes exactly one well-formed request; connections that send
// something that is not an HTTP request are closed and otherwise ignored.
// The port is released when the request is taken or the server is destroyed.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "common/result.hpp"

namespace google_oauth {

inline constexpr std::string_view redirect_timeout_text = "Hết thời gian chờ đăng nhập Google.";
inline constexpr std::string_view loopback_port_text = "Không lấy được cổng loopback";

class pending_request {
  public:
    pending_request(boost::asio::ip::tcp::socket socket, std::string target, unsigned version);

    // Path and query exactly as received.
    [[nodiscard]] const std::string& target() const noexcept { return m_target; }

    // Sends the response and closes the connection. Sending failures are
    // ignored: the browser may already have gone away.
    void send(boost::beast::http::response<boost::beast::http::string_body> response);

  private:
    boost::asio::ip::tcp::socket m_socket;
    std::string m_target;
    unsigned m_version;
};

class loopback_server {
  public:
    static constexpr std::chrono::milliseconds default_read_deadline = std::chrono::seconds(5);

    // Binds 127.0.0.1 on a port chosen by the system and starts listening.
    // A connection that has not delivered a complete request within
    // `read_deadline` is closed, so idle sockets cannot hold every read slot.
    [[nodiscard]] static clinora::result<loopback_server> start(
        std::chrono::milliseconds read_deadline = default_read_deadline);

    loopback_server(loopback_server&&) noexcept;
    loopback_server& operator=(loopback_server&&) noexcept;
    ~loopback_server();

    [[nodiscard]] std::uint16_t port() const noexcept;

    // Waits up to `wait` for the first complete request. The returned request
    // must be answered before the server is destroyed.
    [[nodiscard]] clinora::result<pending_request> wait_for_request(std::chrono::milliseconds wait);

  private:
    struct impl;
    explicit loopback_server(std::unique_ptr<impl> state);
    std::unique_ptr<impl> m_impl;
};

}  // namespace google_oauth
