#pragma once

// Print requests under automation. A page's window.print() normally opens the system print
// dialog, a modal window that a WebDriver session cannot close; a shell started with --automation
// records the request instead. The record is one line per request, "print <page address>",
// appended to the file named by CLINORA_PRINT_REQUEST_LOG — the test that starts the shell sets it
// and reads the file back. Outside automation the variable is never read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/result.hpp"

namespace clinora::app {

inline constexpr const char* k_print_request_log_variable = "CLINORA_PRINT_REQUEST_LOG";

// The record file named by the environment, when there is one.
[[nodiscard]] std::optional<std::filesystem::path> print_request_log_from_environment();

// The line recorded for a request from `page_uri`: control characters become '?', so that one
// request is always one line.
[[nodiscard]] std::string print_request_line(std::string_view page_uri);

// Appends the request's line to `log`, creating the file if needed.
[[nodiscard]] result<std::monostate> record_print_request(const std::filesystem::path& log,
                                                          std::string_view page_uri);

}  // namespace clinora::app
