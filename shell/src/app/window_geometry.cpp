/*
 * Picks each side of a popup from the page's request, or else from the main window's size, then
 * clamps it to the popup limits.
 */
#include "app/window_geometry.hpp"

#include <algorithm>

namespace clinora::app {
namespace {

int side(std::optional<int> requested, int fallback, int low, int high) noexcept {
    // Absent, zero and negative requests use the fallback. For example, a width of 100 clamps up
    // to 320, and one of 5000 clamps down to 3840.
    const int wanted = requested.has_value() && *requested > 0 ? *requested : fallback;
    return std::clamp(wanted, low, high);
}

}  // namespace

window_size popup_size(std::optional<int> requested_width, std::optional<int> requested_height,
                       const window_config& main) noexcept {
    return {side(requested_width, main.width, k_min_popup_size.width, k_max_popup_size.width),
            side(requested_height, main.height, k_min_popup_size.height, k_max_popup_size.height)};
}

}  // namespace clinora::app
