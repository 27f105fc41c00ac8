/*
 * Scans the program's arguments for three known switches and sets the matching flags. Any other
 * argument, including GTK's own, is skipped, and repeating a switch changes nothing.
 */
#include "app/launch_options.hpp"

#include <string_view>

namespace clinora::app {

launch_options parse_launch_options(std::span<char* const> arguments) {
    launch_options options;
    for (const char* raw : arguments) {
        // Null entries, such as a terminating argv null included in the span, are skipped instead
        // of read.
        if (raw == nullptr) {
            continue;
        }
        const std::string_view argument = raw;
        if (argument == "--automation") {
            options.automation = true;
        } else if (argument == "--print-load-time") {
            options.print_load_time = true;
        } else if (argument == "--print-ready-time") {
            options.print_ready_time = true;
        }
    }
    return options;
}

}  // namespace clinora::app
