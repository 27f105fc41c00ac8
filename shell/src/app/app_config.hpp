/*
 * Holds the configuration compiled into the program: product identity from build_config, the
 * origin and start URL, the bundle icon paths and the one main window's size and start page. One
 * build switch, use_dev_server, chooses the origin and start URL together. They come either from a
 * local dev server or from the embedded clinora scheme. Every value is a constexpr string view or
 * number, so k_app_config lives for the whole program and others can keep pointers to it.
 */
#pragma once

// The application configuration compiled into the program.

#include <array>
#include <string_view>

#include "clinora/build_config.hpp"

namespace clinora::app {

struct window_config {
    std::string_view label;
    std::string_view title;
    int width;
    int height;
    int min_width;
    int min_height;
    // Named without a leading slash; build_context prefixes "/" when it looks the page up in the
    // asset table.
    std::string_view start_page;  // asset served at the app origin's root
};

struct app_config {
    std::string_view product_name;
    std::string_view version;
    std::string_view identifier;
    std::string_view app_origin;  // pages the windows show and the bridge answers
    std::string_view start_url;
    bool use_dev_server;
    std::array<std::string_view, 5> bundle_icons;
    // Exactly one window; build_context and any loop over windows see only this main entry.
    std::array<window_config, 1> windows;
};

inline constexpr std::string_view k_embedded_origin = "clinora://localhost";

// Both app_origin and start_url follow use_dev_server. Pages then load from the same origin that
// origin checks compare against.
inline constexpr app_config k_app_config{
    .product_name = build_config::product_name,
    .version = build_config::version,
    .identifier = build_config::app_id,
    .app_origin =
        build_config::use_dev_server ? std::string_view("http://localhost:3002") : k_embedded_origin,
    .start_url = build_config::use_dev_server ? build_config::dev_server_url
                                              : std::string_view("clinora://localhost/"),
    .use_dev_server = build_config::use_dev_server,
    .bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.icns",
                     "icons/icon.ico"},
    .windows = {window_config{
        .label = "main",
        .title = "Clinora",
        .width = 1280,
        .height = 800,
        .min_width = 1024,
        .min_height = 640,
        .start_page = "index.html",
    }},
};

}  // namespace clinora::app
