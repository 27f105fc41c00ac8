#pragma once

// Everything the shell needs to open its windows: configuration, embedded assets, permission grants.

#include <span>
#include <string_view>
#include <vector>

#include "app/app_config.hpp"
#include "assets/asset_table.hpp"
#include "common/result.hpp"

namespace clinora::app {

struct permission_grant {
    std::string_view window_label;
    std::span<const std::string_view> permissions;
};

// The shell's default permission set for its built-in modules.
inline constexpr std::array<std::string_view, 9> k_default_permissions{
    "app", "event", "path", "window", "webview", "image", "resources", "menu", "tray"};

struct application_context {
    const app_config* config;
    const assets::asset_store* assets;
    std::vector<permission_grant> permissions;
};

// Fails when the embedded assets lack the start document (unless pages come from a dev server).
[[nodiscard]] result<application_context> build_context(const app_config& config,
                                                        const assets::asset_store& assets);

}  // namespace clinora::app
