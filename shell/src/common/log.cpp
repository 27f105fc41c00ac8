/*
 * Formats log lines as "clinora [level] text" and writes each one to standard error in a single
 * call; debug lines are dropped unless enabled.
 */
#include "common/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace clinora {
namespace {

bool debug_requested() {
    const char* value = std::getenv("CLINORA_LOG");
    return value != nullptr && std::string_view(value) == "debug";
}

std::string_view level_name(log_level level) {
    switch (level) {
        case log_level::debug:
            return "debug";
        case log_level::info:
            return "info";
        case log_level::error:
            return "error";
    }
    // Reached only for a value outside the enumerators.
    return "info";
}

}  // namespace

stderr_log_sink::stderr_log_sink() : m_debug_enabled(debug_requested()) {}

void stderr_log_sink::write(log_level level, std::string_view line) {
    if (level == log_level::debug && !m_debug_enabled) {
        return;
    }
    // One write per line keeps lines from different threads apart.
    std::string text = "clinora [";
    text += level_name(level);
    text += "] ";
    text += line;
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

log_sink& default_log_sink() {
    // Created on first call; its constructor reads CLINORA_LOG once, so later changes to the
    // variable have no effect.
    static stderr_log_sink sink;
    return sink;
}

}  // namespace clinora
