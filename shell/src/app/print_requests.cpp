#include "app/print_requests.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace clinora::app {

std::optional<std::filesystem::path> print_request_log_from_environment() {
    const char* named = std::getenv(k_print_request_log_variable);
    if (named == nullptr || *named == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(named);
}

std::string print_request_line(std::string_view page_uri) {
    std::string line = "print ";
    for (const char c : page_uri) {
        const auto byte = static_cast<unsigned char>(c);
        line.push_back(byte < 0x20 || byte == 0x7f ? '?' : c);
    }
    line.push_back('\n');
    return line;
}

result<std::monostate> record_print_request(const std::filesystem::path& log, std::string_view page_uri) {
    std::ofstream out(log, std::ios::out | std::ios::app | std::ios::binary);
    if (!out) {
        return make_error("cannot open " + log.string() + ": " + std::strerror(errno));
    }
    const std::string line = print_request_line(page_uri);
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
    if (!out) {
        return make_error("cannot write to " + log.string());
    }
    return std::monostate{};
}

}  // namespace clinora::app
