/*
 * Reads a record-file path from an environment variable and appends record lines to that file. A
 * caller builds each line with append_printable, so control characters cannot split a record, and
 * then passes it to append_log_line.
 */
#include "app/automation_log.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace clinora::app {

std::optional<std::filesystem::path> automation_log_from_environment(const char* variable) {
    const char* named = std::getenv(variable);
    // An empty value counts as unset, so setting the variable to "" turns recording off.
    if (named == nullptr || *named == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(named);
}

void append_printable(std::string& line, std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes below 0x20 and DEL change; bytes from 0x80 up pass, so UTF-8 text survives.
        // For example "a\tb" becomes "a?b".
        line.push_back(byte < 0x20 || byte == 0x7f ? '?' : c);
    }
}

result<std::monostate> append_log_line(const std::filesystem::path& log, std::string_view line) {
    // Append mode adds each line at the end and never truncates earlier records; binary mode
    // leaves line breaks untranslated.
    std::ofstream out(log, std::ios::out | std::ios::app | std::ios::binary);
    if (!out) {
        return make_error("cannot open " + log.string() + ": " + std::strerror(errno));
    }
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
    // Checked after the flush so that a failed write is reported and not just buffered.
    if (!out) {
        return make_error("cannot write to " + log.string());
    }
    return std::monostate{};
}

}  // namespace clinora::app
