#pragma once

// Reading one call the page posts to the script bridge: who may call, how large and how deeply nested
// the message may be, and what it must contain. Plain C++: the back end only hands over the bytes.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/result.hpp"

namespace clinora::app {

// Larger messages are refused before they are read; a command call is a few hundred bytes.
inline constexpr std::size_t k_max_bridge_message_bytes = 64U * 1024U;
// Deeper arrays and objects are refused before they are parsed (nothing recursive ever sees them).
inline constexpr std::size_t k_max_bridge_nesting = 32;

// What a window's bridge accepts calls from.
struct bridge_caller_policy {
    std::string_view app_origin;     // the window must show a page of this origin
    std::string_view window_secret;  // known only to the bridge script of the window's top frame
};

struct bridge_call {
    std::string command;
    nlohmann::json args;  // an object; empty when the page sent none
};

// Rejection texts given to the page.
inline constexpr std::string_view k_bridge_foreign_page_text =
    "commands are only available to the application's own pages";
inline constexpr std::string_view k_bridge_malformed_text = "malformed command call";
inline constexpr std::string_view k_bridge_too_large_text = "command call too large";
inline constexpr std::string_view k_bridge_too_deep_text = "command call nested too deeply";

// Checks the calling page and the message, then parses it. `page_uri` is the window's current URI.
// The message is the JSON text {"cmd": string, "args": object?, "options": object?, "token": string}
// that the window's bridge script posts.
[[nodiscard]] result<bridge_call> read_bridge_call(std::string_view page_uri, std::string_view message,
                                                   const bridge_caller_policy& policy);

// True when arrays and objects in `json_text` nest deeper than `limit` (strings are skipped, so
// brackets inside them do not count). Linear and non-recursive; malformed text is left to the parser.
[[nodiscard]] bool nests_deeper_than(std::string_view json_text, std::size_t limit) noexcept;

// A fresh token for one window's bridge script: 32 random bytes, URL-safe Base64.
[[nodiscard]] result<std::string> make_bridge_token();

// Byte comparison whose time does not depend on where the texts differ.
[[nodiscard]] bool equal_in_constant_time(std::string_view a, std::string_view b) noexcept;

}  // namespace clinora::app
