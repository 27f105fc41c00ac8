/*
 * Implements notifications on top of the shared helpers: permission is the same-origin test, the
 * record file comes from CLINORA_NOTIFICATION_LOG, and each notification becomes one formatted
 * line appended to that file.
 */
#include "app/desktop_notifications.hpp"

#include <string>

#include "app/automation_log.hpp"
#include "app/navigation_policy.hpp"

namespace clinora::app {

bool may_show_notifications(std::string_view page_uri, std::string_view app_origin) noexcept {
    return is_same_origin(page_uri, app_origin);
}

std::optional<std::filesystem::path> notification_log_from_environment() {
    return automation_log_from_environment(k_notification_log_variable);
}

// For title "Hi\n" and body "x" the line is "notification Hi?\tx\n".
std::string notification_line(std::string_view title, std::string_view body) {
    std::string line = "notification ";
    append_printable(line, title);
    line.push_back('\t');
    append_printable(line, body);
    line.push_back('\n');
    return line;
}

result<std::monostate> record_notification(const std::filesystem::path& log, std::string_view title,
                                           std::string_view body) {
    return append_log_line(log, notification_line(title, body));
}

}  // namespace clinora::app
