#pragma once

#include <string>

#include "common/result.hpp"

namespace clinora::platform::gtk {

// Opens `uri` in the user's browser: the commands of $BROWSER (colon-separated, "%s" replaced by
// the URI, otherwise the URI appended) when set, else the desktop's default handler.
result<std::monostate> open_in_system_browser(const std::string& uri);

}  // namespace clinora::platform::gtk
