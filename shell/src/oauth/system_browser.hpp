#pragma once

#include <string>

#include "oauth/google_oauth.hpp"

namespace google_oauth {

// Opens the URL with the command(s) named in the BROWSER environment variable
// when it is set ("cmd [args]" entries separated by ":", "%s" standing for the
// URL, else the URL appended; run directly, never through a shell), otherwise
// with the desktop's default handler for web links.
[[nodiscard]] clinora::result<done> open_in_system_browser(const std::string& url);

}  // namespace google_oauth
