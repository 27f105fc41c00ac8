#pragma once

// Size of a second window that a page opens (window.open of an app path): what the page asked for,
// kept within bounds a desktop can show. A narrow printable page may be much smaller than the main
// window, whose minimum does not apply to it.

#include <optional>

#include "app/app_config.hpp"

namespace clinora::app {

struct window_size {
    int width;
    int height;
    friend bool operator==(const window_size&, const window_size&) = default;
};

inline constexpr window_size k_min_popup_size{320, 240};
inline constexpr window_size k_max_popup_size{3840, 2160};

// `requested_*` are the page's wishes (absent or not positive when it named none); a missing side
// takes the main window's initial size.
[[nodiscard]] window_size popup_size(std::optional<int> requested_width, std::optional<int> requested_height,
                                     const window_config& main) noexcept;

}  // namespace clinora::app
