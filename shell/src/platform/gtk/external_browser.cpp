/*
 * Opens a URI in a browser. Each command built from a non-empty $BROWSER is tried in order, and
 * the first that spawns wins. If none does, or BROWSER is unset, GIO's default handler for the URI
 * is used, and its error text, if there is one, becomes the failure.
 */
#include "platform/gtk/external_browser.hpp"

#include <gio/gio.h>

#include <cstdlib>
#include <variant>
#include <vector>

#include "common/browser_command.hpp"
#include "platform/gtk/glib_ptr.hpp"

namespace clinora::platform::gtk {
namespace {

// The arguments go to the program as they are: no shell is involved.
bool spawn_browser_command(argument_vector arguments) {
    // The vector is taken by value so that each string's data() is writable for GLib's gchar**
    // argv, which must end with a null pointer.
    std::vector<gchar*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    g_error_slot error;
    return g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                         error.out()) != FALSE;
}

}  // namespace

result<std::monostate> open_in_system_browser(const std::string& uri) {
    if (const char* browser = std::getenv("BROWSER"); browser != nullptr && *browser != '\0') {
        for (auto& command : browser_commands(browser, uri)) {
            if (command && spawn_browser_command(std::move(command).value())) {
                return std::monostate{};
            }
        }
    }
    g_error_slot error;
    if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, error.out())) {
        const auto failure = error.take();
        return make_error(failure ? failure->message : "no handler for " + uri);
    }
    return std::monostate{};
}

}  // namespace clinora::platform::gtk
