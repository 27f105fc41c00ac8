#pragma once

// Where a navigation of an app window may go.

#include <string_view>

namespace clinora::app {

enum class navigation_target {
    app,             // a page of the app's origin: shown in an app window
    blank,           // about:blank / about:srcdoc / no URL: harmless, stays in the app
    system_browser,  // http(s) or mailto elsewhere: handed to the system browser
    blocked,         // anything else (file:, javascript:, other schemes): ignored
};

// True when `uri` belongs to `origin` ("clinora://localhost"): the origin followed by the end,
// "/", "?" or "#".
[[nodiscard]] bool is_same_origin(std::string_view uri, std::string_view origin) noexcept;

[[nodiscard]] navigation_target classify_navigation(std::string_view uri,
                                                    std::string_view app_origin) noexcept;

}  // namespace clinora::app
