/*
 * Dispatches page commands by exact name through k_commands and runs the Google sign-in on a
 * detached worker thread. Two process-wide atomics are shared. g_in_flight counts started commands
 * until their worker ends, and g_logins_running caps concurrent sign-ins at
 * k_max_concurrent_logins. The move-only guard types tie each counter to an object's lifetime.
 * Both guards are moved into the worker's lambda, so their destructors decrement the counters when
 * the worker finishes, or when thread creation throws and the lambda is destroyed.
 */
#include "app/command_registry.hpp"

#include <atomic>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "app/google_login.hpp"

namespace clinora::app {
namespace {

constinit std::atomic<std::size_t> g_in_flight{0};
constinit std::atomic<std::size_t> g_logins_running{0};

// A place among the sign-ins allowed to run at once, held until the worker is done.
class login_slot {
  public:
    // On failure compare_exchange_weak reloads running, so the limit is tested again against the
    // fresh count. With 3 sign-ins running and a limit of 3 it returns nullopt.
    [[nodiscard]] static std::optional<login_slot> take() noexcept {
        std::size_t running = g_logins_running.load();
        do {
            if (running >= k_max_concurrent_logins) {
                return std::nullopt;
            }
        } while (!g_logins_running.compare_exchange_weak(running, running + 1));
        return login_slot{};
    }
    // The source gives up its hold, so only one object decrements for each successful take.
    login_slot(login_slot&& other) noexcept : m_held(std::exchange(other.m_held, false)) {}
    ~login_slot() {
        if (m_held) {
            g_logins_running.fetch_sub(1);
        }
    }
    login_slot(const login_slot&) = delete;
    login_slot& operator=(const login_slot&) = delete;
    login_slot& operator=(login_slot&&) = delete;

  private:
    login_slot() noexcept = default;
    // Starts true because only take constructs a slot, and only after it has reserved a place.
    bool m_held = true;
};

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
    auto slot = login_slot::take();
    if (!slot) {
        reply.reject(k_too_many_logins_message);
        return;
    }
    // Shared so that both the worker's lambda and the catch path below can answer through the same
    // channel.
    auto shared_reply = std::make_shared<reply_channel>(std::move(reply));
    try {
        // The in_flight_guard is built in the capture list, so the count rises before the thread
        // exists.
        std::thread([shared_reply, counted = in_flight_guard{}, held = std::move(slot)]() mutable {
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
            // Frees the login place before the lambda, and with it the in-flight guard, is
            // destroyed.
            held.reset();  // free the place before the worker stops counting as running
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

// Linear search by exact name; an unknown name returns false and leaves reply untouched.
bool handle_command(std::string_view name, const nlohmann::json& args, reply_channel& reply) {
    const command_entry* entry = find_command(name);
    if (entry == nullptr) {
        return false;
    }
    // The reply is moved into the handler, so the caller's channel must not be used after a true
    // result.
    entry->handler(args, std::move(reply));
    return true;
}

}  // namespace clinora::app
