#pragma once

// The clinora:// scheme: answers the web view's requests for the app's origin from the embedded
// front end. Other hosts of the scheme are refused.

#include <webkit2/webkit2.h>

#include <string_view>

#include "assets/asset_table.hpp"

namespace clinora::platform::gtk {

inline constexpr const char* k_app_scheme = "clinora";

// Registers the scheme on `context` as secure and CORS-enabled. `assets` and `app_origin` must
// outlive the context.
void register_app_scheme(WebKitWebContext* context, const assets::asset_store& assets,
                         std::string_view app_origin);

}  // namespace clinora::platform::gtk
