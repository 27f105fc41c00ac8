#pragma once

// Command-line switches of the program.

#include <span>

namespace clinora::app {

struct launch_options {
    bool automation = false;        // accept a WebDriver session; developer extras on
    bool print_load_time = false;   // print the monotonic clock at the start page's load and quit
    bool print_ready_time = false;  // print it when the front end reports its first screen ready, and quit
};

// Unknown arguments are left alone (GTK reads its own).
[[nodiscard]] launch_options parse_launch_options(std::span<char* const> arguments);

}  // namespace clinora::app
