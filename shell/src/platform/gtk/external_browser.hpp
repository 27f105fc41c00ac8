#pragma once

#include <string>

#include "common/result.hpp"

namespace clinora::platform::gtk {

// Opens `uri` in the user's browser: the first command of $BROWSER that starts (read by
// clinora::browser_commands), else the desktop's default handler.
result<std::monostate> open_in_system_browser(const std::string& uri);

}  // namespace clinora::platform::gtk
