#pragma once

// Desktop notifications of the app's pages (the page's Notification API, which WebKit shows as
// system notifications). Only the app's own pages may show them: the shell grants the permission to
// its origin and refuses it to any other page.
//
// Under automation every notification shown is also recorded, one line per notification,
// "notification <title>\t<body>", appended to the file named by CLINORA_NOTIFICATION_LOG — the test
// that starts the shell sets it and reads the file back. Outside automation the variable is never
// read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/result.hpp"

namespace clinora::app {

inline constexpr const char* k_notification_log_variable = "CLINORA_NOTIFICATION_LOG";

// Whether the page at `page_uri` may show desktop notifications: only a page of `app_origin`.
[[nodiscard]] bool may_show_notifications(std::string_view page_uri, std::string_view app_origin) noexcept;

// The record file named by the environment, when there is one.
[[nodiscard]] std::optional<std::filesystem::path> notification_log_from_environment();

// The line recorded for a notification: control characters of the title and the body (tabs and line
// breaks included) become '?', so that a tab always separates the two and one notification is always
// one line.
[[nodiscard]] std::string notification_line(std::string_view title, std::string_view body);

// Appends the notification's line to `log`, creating the file if needed.
[[nodiscard]] result<std::monostate> record_notification(const std::filesystem::path& log,
                                                         std::string_view title, std::string_view body);

}  // namespace clinora::app
