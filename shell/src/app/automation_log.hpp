#pragma once

// Record files of an automation session: what the shell does instead of (or besides) something a
// WebDriver session cannot observe — a print dialog, a system notification — is appended, one line
// per event, to a file the test names through an environment variable and reads back.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/result.hpp"

namespace clinora::app {

// The record file named by the environment variable `variable`, when it is set and not empty.
[[nodiscard]] std::optional<std::filesystem::path> automation_log_from_environment(const char* variable);

// Appends `text` to `line` with its control characters (tabs and line breaks included) as '?', so
// that a record never spans lines or gains a field separator.
void append_printable(std::string& line, std::string_view text);

// Appends `line` (which ends with its own line break) to `log`, creating the file if needed.
[[nodiscard]] result<std::monostate> append_log_line(const std::filesystem::path& log, std::string_view line);

}  // namespace clinora::app
