#pragma once

// The native commands the page may call, by exact (byte for byte) name.

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/reply_channel.hpp"

namespace clinora::app {

using command_handler = void (*)(const nlohmann::json& args, reply_channel reply);

struct command_entry {
    std::string_view name;
    command_handler handler;
};

// Sign-ins running at once; a further call is rejected at once with the text below. Each running
// sign-in holds a browser tab, a listening port and a thread for up to three minutes.
inline constexpr std::size_t k_max_concurrent_logins = 3;
inline constexpr const char* k_too_many_logins_message =
    "Đang có quá nhiều phiên đăng nhập Google. Hãy hoàn tất hoặc đóng các phiên đang mở rồi thử lại.";

// Starts `google_login` on its own worker thread; the reply follows when the flow ends. The command
// takes no arguments; `args` is not read.
void start_google_login(const nlohmann::json& args, reply_channel reply);

inline constexpr std::array k_commands{command_entry{"google_login", &start_google_login}};

// Commands started and not yet answered (worker threads still running).
[[nodiscard]] std::size_t commands_in_flight() noexcept;

[[nodiscard]] const command_entry* find_command(std::string_view name) noexcept;

// Runs the command if it is registered and reports the call as handled; otherwise leaves `reply`
// untouched and reports it as not handled.
[[nodiscard]] bool handle_command(std::string_view name, const nlohmann::json& args, reply_channel& reply);

}  // namespace clinora::app
