#include "app/desktop_notifications.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "app/navigation_policy.hpp"

namespace clinora::app {
namespace {

void append_on_one_line(std::string& line, std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        line.push_back(byte < 0x20 || byte == 0x7f ? '?' : c);
    }
}

}  // namespace

bool may_show_notifications(std::string_view page_uri, std::string_view app_origin) noexcept {
    return is_same_origin(page_uri, app_origin);
}

std::optional<std::filesystem::path> notification_log_from_environment() {
    const char* named = std::getenv(k_notification_log_variable);
    if (named == nullptr || *named == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(named);
}

std::string notification_line(std::string_view title, std::string_view body) {
    std::string line = "notification ";
    append_on_one_line(line, title);
    line.push_back('\t');
    append_on_one_line(line, body);
    line.push_back('\n');
    return line;
}

result<std::monostate> record_notification(const std::filesystem::path& log, std::string_view title,
                                           std::string_view body) {
    std::ofstream out(log, std::ios::out | std::ios::app | std::ios::binary);
    if (!out) {
        return make_error("cannot open " + log.string() + ": " + std::strerror(errno));
    }
    const std::string line = notification_line(title, body);
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.flush();
    if (!out) {
        return make_error("cannot write to " + log.string());
    }
    return std::monostate{};
}

}  // namespace clinora::app
