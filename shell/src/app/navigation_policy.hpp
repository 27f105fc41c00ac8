#pragma once

// Where a navigation of an app window may go, and what the shell does with it.

#include <string_view>

namespace clinora::app {

enum class navigation_target {
    app,             // a page of the app's origin: shown in an app window
    blank,           // about:blank / about:srcdoc / a blob: of the app / no URL: frames of the app's pages
    system_browser,  // http(s) or mailto elsewhere: may be handed to the system browser
    blocked,         // anything else (file:, data:, javascript:, other schemes): ignored
};

// True when `uri` belongs to `origin` ("clinora://localhost"): the origin followed by the end,
// "/", "?" or "#".
[[nodiscard]] bool is_same_origin(std::string_view uri, std::string_view origin) noexcept;

[[nodiscard]] navigation_target classify_navigation(std::string_view uri,
                                                    std::string_view app_origin) noexcept;

enum class navigation_kind {
    in_place,    // a frame (the window's or a subframe) loads another document
    new_window,  // window.open, a link with a target, ...
};

struct navigation_request {
    std::string_view uri;
    navigation_kind kind = navigation_kind::in_place;
    bool user_gesture = false;  // started while handling the user's click or key
    bool link_clicked = false;  // a link was followed (not a script setting a location)
};

enum class navigation_decision {
    load,             // let the web view load it (in place, or in a new app window)
    open_in_browser,  // hand the URL to the system browser, load nothing
    ignore,           // load nothing
};

// Outside effects need the user: the system browser opens only for a followed link or a new-window
// request made while handling the user's input. A script setting a location, or a frame loading a
// foreign page, never leaves the app and never opens anything.
[[nodiscard]] navigation_decision decide_navigation(const navigation_request& request,
                                                    std::string_view app_origin) noexcept;

// Whether a response may be shown: the window's own document only from the app's origin; a subframe
// also from about:, or a blob: of the app. Called once the document's response has arrived.
[[nodiscard]] bool may_show_document(std::string_view uri, bool main_frame,
                                     std::string_view app_origin) noexcept;

}  // namespace clinora::app
