#pragma once

#include <string>

#include "oauth/google_oauth.hpp"

namespace google_oauth {

// Opens the URL with the command(s) named in the BROWSER environment variable
// when it is set (read by clinora::browser_commands: entries separated by ":",
// "%s" standing for the URL, else the URL appended; run directly, never through
// a shell), otherwise with the desktop's default handler for web links. When
// BROWSER names commands and none of them starts, the last failure is returned
// and no other browser is tried.
[[nodiscard]] clinora::result<done> open_in_system_browser(const std::string& url);

}  // namespace google_oauth
