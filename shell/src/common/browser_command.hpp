#pragma once

// Reads the BROWSER environment variable the Unix way: commands separated by ":", each a program
// and its arguments with shell-style quoting ('single', "double", backslash); "%s" stands for the
// URL, "%%" for a literal "%", and a command without "%s" gets the URL as its last argument.
// The result is argument vectors to hand to the program directly: no shell ever sees them, and the
// URL is placed after quoting is undone, so nothing in it is interpreted.

#include <string>
#include <string_view>
#include <vector>

#include "common/result.hpp"

namespace clinora {

// A program followed by its arguments.
using argument_vector = std::vector<std::string>;

// One entry per non-empty command of `browser_variable`, in order: its argument vector with `url`
// put in, or why the command could not be read (an unclosed quote, a trailing backslash).
// Empty or blank commands are skipped.
[[nodiscard]] std::vector<result<argument_vector>> browser_commands(std::string_view browser_variable,
                                                                    std::string_view url);

}  // namespace clinora
