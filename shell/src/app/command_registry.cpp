#include "app/command_registry.hpp"

#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "app/google_login.hpp"

namespace clinora::app {
namespace {

constinit std::atomic<std::size_t> g_in_flight{0};

// Counts a command from the moment it is started until its worker is done. Taken before the worker
// thread exists, so the program never sees "nothing running" while a worker is about to start.
class in_flight_guard {
  public:
    in_flight_guard() noexcept { g_in_flight.fetch_add(1); }
    in_flight_guard(in_flight_guard&& other) noexcept : m_counted(std::exchange(other.m_counted, false)) {}
    ~in_flight_guard() {
        if (m_counted) {
            g_in_flight.fetch_sub(1);
        }
    }
    in_flight_guard(const in_flight_guard&) = delete;
    in_flight_guard& operator=(const in_flight_guard&) = delete;
    in_flight_guard& operator=(in_flight_guard&&) = delete;

  private:
    bool m_counted = true;
};

}  // namespace

std::size_t commands_in_flight() noexcept { return g_in_flight.load(); }

void start_google_login(const nlohmann::json& /*args*/, reply_channel reply) {
    auto shared_reply = std::make_shared<reply_channel>(std::move(reply));
    try {
        std::thread([shared_reply, counted = in_flight_guard{}] {
            try {
                auto token = google_login();
                if (token) {
                    shared_reply->resolve(std::move(token).value());
                } else {
                    shared_reply->reject(token.error_message());
                }
            } catch (const std::exception& e) {
                shared_reply->reject(e.what());
            } catch (...) {
                shared_reply->reject("Đăng nhập Google thất bại.");
            }
        }).detach();
    } catch (const std::system_error&) {
        shared_reply->reject("Không thể bắt đầu đăng nhập Google.");
    }
}

const command_entry* find_command(std::string_view name) noexcept {
    for (const command_entry& entry : k_commands) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

bool handle_command(std::string_view name, const nlohmann::json& args, reply_channel& reply) {
    const command_entry* entry = find_command(name);
    if (entry == nullptr) {
        return false;
    }
    entry->handler(args, std::move(reply));
    return true;
}

}  // namespace clinora::app
