#include "app/navigation_policy.hpp"

#include <algorithm>
#include <cctype>

namespace clinora::app {
namespace {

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
        return navigation_target::app;
    }
    if (starts_with_ignoring_case(uri, "https://") || starts_with_ignoring_case(uri, "http://") ||
        starts_with_ignoring_case(uri, "mailto:")) {
        return navigation_target::system_browser;
    }
    return navigation_target::blocked;
}

}  // namespace clinora::app
