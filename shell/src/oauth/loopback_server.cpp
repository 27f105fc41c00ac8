#include "oauth/loopback_server.hpp"

#include <fcntl.h>

#include <optional>
#include <unordered_set>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace google_oauth {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

// A redirect is a short GET; anything larger is not one.
constexpr std::uint32_t header_limit = 16 * 1024;
// A redirect carries no body, so any body larger than this fails the read.
constexpr std::uint64_t body_limit = 16 * 1024;
// Connections read at the same time; further ones wait in the listen queue.
constexpr std::size_t max_open_connections = 32;

// Keep the sockets out of processes started meanwhile (the browser among
// them), so no port outlives the flow.
void close_on_exec(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFD);
    if (flags >= 0)
        ::fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC);
}

}  // namespace

pending_request::pending_request(tcp::socket socket, std::string target, unsigned version)
    : m_socket(std::move(socket)), m_target(std::move(target)), m_version(version) {}

void pending_request::send(http::response<http::string_body> response) {
    // The answer echoes the request's HTTP version and asks the client to close; prepare_payload
    // sets Content-Length from the body.
    response.version(m_version);
    response.keep_alive(false);
    response.prepare_payload();
    // Write, shutdown and close errors are ignored: the browser may already be gone and the flow
    // has nothing to retry.
    boost::system::error_code ignored;
    http::write(m_socket, response, ignored);
    m_socket.shutdown(tcp::socket::shutdown_both, ignored);
    m_socket.close(ignored);
}

struct loopback_server::impl {
    struct connection {
        explicit connection(tcp::socket accepted)
            : socket(std::move(accepted)), deadline(socket.get_executor()) {
            parser.header_limit(header_limit);
            parser.body_limit(body_limit);
        }
        tcp::socket socket;
        asio::steady_timer deadline;
        boost::beast::flat_buffer buffer;
        http::request_parser<http::string_body> parser;
    };

    explicit impl(std::chrono::milliseconds read_deadline) : read_deadline(read_deadline) {}

    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::chrono::milliseconds read_deadline;
    std::uint16_t port = 0;
    // False while the open-connection cap is reached and no accept is outstanding.
    bool accepting = true;
    std::unordered_set<std::shared_ptr<connection>> connections;
    // Set by the first complete request, as failure is by the first fatal accept error; once
    // either is set, late handlers return at once.
    std::optional<pending_request> taken;
    std::optional<std::string> failure;

    void accept_next() {
        acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
            if (taken || failure)
                return;
            if (error) {
                if (error == asio::error::operation_aborted)
                    return;
                // A client that gave up before being accepted is skipped, and listening goes on.
                if (error == asio::error::connection_aborted) {
                    accept_next();
                    return;
                }
                // Any other accept error ends the wait, and its text becomes the flow's error.
                failure = error.message();
                io.stop();
                return;
            }
            close_on_exec(socket.native_handle());
            // read_request adds the connection to the set first, so the count below includes it:
            // the 32nd open connection stops further accepts.
            read_request(std::make_shared<connection>(std::move(socket)));
            // With every read slot taken, further connections wait in the listen queue until a
            // slot frees (a request arrives, fails or runs past its deadline).
            if (connections.size() < max_open_connections)
                accept_next();
            else
                accepting = false;
        });
    }

    void read_request(const std::shared_ptr<connection>& client) {
        connections.insert(client);
        // Closing the socket ends the pending read with an error, which frees the slot.
        client->deadline.expires_after(read_deadline);
        // The handler holds a shared_ptr, keeping the connection alive until the timer fires or is
        // cancelled.
        client->deadline.async_wait([client](boost::system::error_code error) {
            if (error != asio::error::operation_aborted) {
                boost::system::error_code ignored;
                client->socket.close(ignored);
            }
        });
        http::async_read(client->socket, client->buffer, client->parser,
                         [this, client](boost::system::error_code error, std::size_t) {
                             // Cancelling makes the timer handler see operation_aborted, so a
                             // finished read is not closed by the deadline.
                             client->deadline.cancel();
                             connections.erase(client);
                             if (taken || failure)
                                 return;
                             // A freed slot re-arms the accept loop if the cap had stopped it.
                             if (!accepting) {
                                 accepting = true;
                                 accept_next();
                             }
                             if (error) {
                                 // Not a request (garbage, an oversized header, a
                                 // connection closed early): drop it and keep waiting.
                                 boost::system::error_code ignored;
                                 client->socket.close(ignored);
                                 return;
                             }
                             const auto& request = client->parser.get();
                             // The socket moves into taken, so neither close_everything nor the
                             // end of the connection object reaches it any more.
                             taken.emplace(std::move(client->socket), std::string(request.target()),
                                           request.version());
                             io.stop();
                         });
    }

    void close_everything() {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        for (const auto& client : connections) {
            client->deadline.cancel();
            client->socket.close(ignored);
        }
        connections.clear();
    }
};

loopback_server::loopback_server(std::unique_ptr<impl> state) : m_impl(std::move(state)) {}
loopback_server::loopback_server(loopback_server&&) noexcept = default;
loopback_server& loopback_server::operator=(loopback_server&&) noexcept = default;

loopback_server::~loopback_server() {
    if (m_impl)
        m_impl->close_everything();
}

clinora::result<loopback_server> loopback_server::start(std::chrono::milliseconds read_deadline) {
    boost::system::error_code error;
    const auto address = asio::ip::make_address("127.0.0.1", error);
    if (error)
        return clinora::make_error(error.message());
    const tcp::endpoint endpoint(address, 0);

    auto state = std::make_unique<impl>(read_deadline);
    auto& acceptor = state->acceptor;
    if (acceptor.open(endpoint.protocol(), error); error)
        return clinora::make_error(error.message());
    close_on_exec(acceptor.native_handle());
    if (acceptor.bind(endpoint, error); error)
        return clinora::make_error(error.message());
    if (acceptor.listen(asio::socket_base::max_listen_connections, error); error) {
        return clinora::make_error(error.message());
    }
    const auto local = acceptor.local_endpoint(error);
    // A port of 0 would give an unusable redirect URI, so it counts as a failure.
    if (error || local.port() == 0)
        return clinora::make_error(std::string(loopback_port_text));
    state->port = local.port();
    return loopback_server(std::move(state));
}

std::uint16_t loopback_server::port() const noexcept { return m_impl->port; }

clinora::result<pending_request> loopback_server::wait_for_request(std::chrono::milliseconds wait) {
    auto& state = *m_impl;
    // close_everything runs after every wait, so the server serves a single wait; a second call
    // fails here.
    if (!state.acceptor.is_open())
        return clinora::make_error("loopback server is closed");
    state.accept_next();
    state.io.run_for(wait);
    // One request only: stop listening before anything else happens.
    state.close_everything();
    if (state.taken) {
        pending_request request = std::move(*state.taken);
        state.taken.reset();
        return request;
    }
    if (state.failure)
        return clinora::make_error(*state.failure);
    // Neither a request nor an error before the wait ran out means the browser never came back.
    return clinora::make_error(std::string(redirect_timeout_text));
}

}  // namespace google_oauth
