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

// Starts `google_login` on its own worker thread; the reply follows when the flow ends.
void start_google_login(const nlohmann::json& args, reply_channel reply);

inline constexpr std::array k_commands{command_entry{"google_login", &start_google_login}};

// Commands started and not yet answered (worker threads still running).
[[nodiscard]] std::size_t commands_in_flight() noexcept;

[[nodiscard]] const command_entry* find_command(std::string_view name) noexcept;

// Runs the command if it is registered and reports the call as handled; otherwise leaves `reply`
// untouched and reports it as not handled.
[[nodiscard]] bool handle_command(std::string_view name, const nlohmann::json& args, reply_channel& reply);

}  // namespace clinora::app
