#include "support/test_http.hpp"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

namespace oauth_test {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

tcp::endpoint loopback(std::uint16_t port) { return {asio::ip::make_address_v4("127.0.0.1"), port}; }

}  // namespace

// Sends one HTTP/1.1 GET and reads one response; each failing step returns its own prefixed error,
// and no step has a timeout.
clinora::result<http_answer> http_get(std::uint16_t port, const std::string& target) {
    asio::io_context io;
    tcp::socket socket(io);
    boost::system::error_code error;
    socket.connect(loopback(port), error);
    if (error)
        return clinora::make_error("connect: " + error.message());
    http::request<http::empty_body> request{http::verb::get, target, 11};
    request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
    request.set(http::field::user_agent, "stand-in-browser");
    http::write(socket, request, error);
    if (error)
        return clinora::make_error("write: " + error.message());
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response, error);
    if (error)
        return clinora::make_error("read: " + error.message());
    // The content type is empty when the response has no such header.
    return http_answer{response.result_int(), std::string(response[http::field::content_type]),
                       response.body()};
}

// Connect and write failures are ignored, since noise only has to be attempted.
void send_raw(std::uint16_t port, const std::string& bytes) {
    asio::io_context io;
    tcp::socket socket(io);
    boost::system::error_code error;
    socket.connect(loopback(port), error);
    if (error)
        return;
    asio::write(socket, asio::buffer(bytes), error);
    // Half-closing tells the server no more bytes are coming, so a partial request ends with
    // end-of-stream instead of hanging.
    socket.shutdown(tcp::socket::shutdown_send, error);
    std::string sink(4096, '\0');
    // Drains replies until any read error such as end-of-stream or reset, so the call returns only
    // once the server has ended the connection.
    while (!error)
        socket.read_some(asio::buffer(sink), error);
}

struct idle_connection::impl {
    asio::io_context io;
    tcp::socket socket{io};
};

// Connect errors are ignored; the socket is simply kept open without sending.
idle_connection::idle_connection(std::uint16_t port) : m_impl(std::make_unique<impl>()) {
    boost::system::error_code ignored;
    m_impl->socket.connect(loopback(port), ignored);
}

idle_connection::~idle_connection() = default;

// True only if a read ends with end-of-stream or reset within 5 s; a received byte or 5 s of
// silence gives false.
bool idle_connection::closed_by_peer() {
    char byte = 0;
    bool closed = false;
    m_impl->socket.async_read_some(
        asio::buffer(&byte, 1), [&closed](boost::system::error_code error, std::size_t) {
            closed = error == asio::error::eof || error == asio::error::connection_reset;
        });
    m_impl->io.run_for(std::chrono::seconds(5));
    return closed;
}

bool port_is_closed(std::uint16_t port) {
    asio::io_context io;
    tcp::socket socket(io);
    boost::system::error_code error;
    socket.connect(loopback(port), error);
    // Only an explicit refusal counts; a timeout or other error reports the port as not closed.
    return error == asio::error::connection_refused;
}

// Binding port 0 lets the system pick a free port; the listener closes on return, leaving the port
// unused.
std::uint16_t unused_port() {
    asio::io_context io;
    tcp::acceptor acceptor(io, loopback(0));
    return acceptor.local_endpoint().port();
}

// parse_uri needs an absolute URI, and a parse failure yields an empty map; values are decoded and
// a later duplicate key overwrites an earlier one.
std::map<std::string, std::string> query_of(const std::string& url) {
    std::map<std::string, std::string> parameters;
    const auto parsed = boost::urls::parse_uri(url);
    if (!parsed)
        return parameters;
    for (const auto& parameter : parsed->params())
        parameters[parameter.key] = parameter.value;
    return parameters;
}

stand_in_browser::stand_in_browser(redirect_plan plan) : m_plan(std::move(plan)) {}

// The async task captures this, so the destructor waits for it before members are destroyed.
stand_in_browser::~stand_in_browser() {
    if (m_answer.valid())
        m_answer.wait();
}

google_oauth::browser_opener stand_in_browser::opener() {
    return [this](const std::string& url) -> clinora::result<google_oauth::done> {
        const auto authorization = query_of(url);
        // Without a redirect_uri the fallback has no port, so port_number() gives 0.
        const std::string redirect_uri = authorization.count("redirect_uri") != 0
                                             ? authorization.at("redirect_uri")
                                             : std::string("http://x");
        const auto parsed = boost::urls::parse_uri(redirect_uri);
        const auto port = static_cast<std::uint16_t>(parsed ? parsed->port_number() : 0);
        {
            // Locked because the test thread reads these while the flow's thread is inside the
            // opener.
            const std::lock_guard lock(m_mutex);
            m_authorization_url = url;
            m_port = port;
        }
        m_answer =
            std::async(std::launch::async, [this, authorization, port]() -> clinora::result<http_answer> {
                if (m_plan.before)
                    m_plan.before(port);
                if (!m_plan.target)
                    return clinora::make_error("no redirect planned");
                return http_get(port, m_plan.target(authorization));
            });
        // Returns at once so the flow can go on to wait for the redirect while the task runs.
        return google_oauth::done{};
    };
}

std::string stand_in_browser::authorization_url() const {
    const std::lock_guard lock(m_mutex);
    return m_authorization_url;
}

std::uint16_t stand_in_browser::redirect_port() const {
    const std::lock_guard lock(m_mutex);
    return m_port;
}

// get() consumes the future, so a second call reports that the browser was never opened.
clinora::result<http_answer> stand_in_browser::answer(std::chrono::seconds limit) {
    if (!m_answer.valid())
        return clinora::make_error("the browser was never opened");
    if (m_answer.wait_for(limit) != std::future_status::ready)
        return clinora::make_error("no answer in time");
    return m_answer.get();
}

// Member order matters: io must exist before acceptor, and port is read from the already bound
// acceptor.
struct fake_token_endpoint::impl {
    unsigned status = 200;
    std::string body;
    asio::io_context io;
    tcp::acceptor acceptor{io, loopback(0)};
    std::uint16_t port = acceptor.local_endpoint().port();
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::vector<recorded_request> requests;
    std::thread thread;

    void serve() {
        while (true) {
            boost::system::error_code error;
            tcp::socket socket(io);
            acceptor.accept(socket, error);
            // stopping is checked after accept returns, so the destructor's wake-up connection is
            // dropped unserved.
            if (stopping || error)
                return;
            boost::beast::flat_buffer buffer;
            http::request<http::string_body> request;
            http::read(socket, buffer, request, error);
            // A connection that never delivers a complete request is skipped and not recorded.
            if (error)
                continue;
            {
                const std::lock_guard lock(mutex);
                requests.push_back({std::string(request.target()),
                                    std::string(request[http::field::content_type]), request.body()});
            }
            http::response<http::string_body> response{static_cast<http::status>(status), 11};
            response.set(http::field::content_type, "application/json");
            // Closing after one reply makes each exchange use a fresh connection.
            response.keep_alive(false);
            response.body() = body;
            response.prepare_payload();
            http::write(socket, response, error);
            socket.shutdown(tcp::socket::shutdown_both, error);
        }
    }
};

fake_token_endpoint::fake_token_endpoint(unsigned status, std::string body)
    : m_impl(std::make_unique<impl>()) {
    m_impl->status = status;
    m_impl->body = std::move(body);
    // The thread starts only after status and body are set; the raw impl pointer stays valid
    // because the destructor joins before m_impl is released.
    m_impl->thread = std::thread([state = m_impl.get()] { state->serve(); });
}

fake_token_endpoint::~fake_token_endpoint() {
    // Must be set before the wake-up connect; otherwise the loop would treat that connection as a
    // request, fail to read it, and block in accept again so join would never return.
    m_impl->stopping = true;
    {
        // Wake the blocking accept.
        asio::io_context io;
        tcp::socket socket(io);
        boost::system::error_code ignored;
        socket.connect(loopback(m_impl->port), ignored);
    }
    m_impl->thread.join();
}

std::string fake_token_endpoint::url() const {
    return "http://127.0.0.1:" + std::to_string(m_impl->port) + "/token";
}

// Returns a copy taken under the lock, since the serving thread may append concurrently.
std::vector<recorded_request> fake_token_endpoint::requests() const {
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->requests;
}

}  // namespace oauth_test
