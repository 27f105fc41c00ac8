/*
 * Sorts URIs into app, blank, system-browser and blocked targets by case-insensitive prefix tests
 * against the app origin. Two policies are built on that one classification: decide_navigation
 * turns a request into load, open or ignore, and may_show_document checks a response's URI
 * according to the kind of frame.
 */
#include "app/navigation_policy.hpp"

#include <algorithm>
#include <cctype>

namespace clinora::app {
namespace {

// Compares only the first prefix.size() characters. Each byte goes through unsigned char so that
// values above 0x7F never reach tolower as negative numbers.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) noexcept {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool is_same_origin(std::string_view uri, std::string_view origin) noexcept {
    if (origin.empty() || !starts_with_ignoring_case(uri, origin)) {
        return false;
    }
    if (uri.size() == origin.size()) {
        return true;
    }
    const char next = uri[origin.size()];
    return next == '/' || next == '?' || next == '#';
}

navigation_target classify_navigation(std::string_view uri, std::string_view app_origin) noexcept {
    if (uri.empty() || uri == "about:blank" || uri == "about:srcdoc") {
        return navigation_target::blank;
    }
    if (is_same_origin(uri, app_origin)) {
        return navigation_target::app;
    }
    if (starts_with_ignoring_case(uri, "blob:") && is_same_origin(uri.substr(5), app_origin)) {
        return navigation_target::blank;
    }
    if (starts_with_ignoring_case(uri, "https://") || starts_with_ignoring_case(uri, "http://") ||
        starts_with_ignoring_case(uri, "mailto:")) {
        return navigation_target::system_browser;
    }
    return navigation_target::blocked;
}

navigation_decision decide_navigation(const navigation_request& request,
                                      std::string_view app_origin) noexcept {
    switch (classify_navigation(request.uri, app_origin)) {
        case navigation_target::app:
        case navigation_target::blank:
            return navigation_decision::load;
        case navigation_target::system_browser: {
            // A user gesture alone is not enough for an in-place load, which must also come from a
            // followed link.
            const bool asked_by_user =
                request.user_gesture && (request.kind == navigation_kind::new_window || request.link_clicked);
            return asked_by_user ? navigation_decision::open_in_browser : navigation_decision::ignore;
        }
        case navigation_target::blocked:
            return navigation_decision::ignore;
    }
    return navigation_decision::ignore;
}

bool may_show_document(std::string_view uri, bool main_frame, std::string_view app_origin) noexcept {
    const navigation_target target = classify_navigation(uri, app_origin);
    // A window's own document must belong to the app; about: pages and the app's blobs pass only
    // in subframes.
    if (main_frame) {
        return target == navigation_target::app;
    }
    return target == navigation_target::app || target == navigation_target::blank;
}

}  // namespace clinora::app
