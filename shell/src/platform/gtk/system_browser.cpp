// The platform's opener for web links, used by links the user follows and by the Google sign-in.

#include <gio/gio.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/platform.hpp"
#include "common/browser_command.hpp"
#include "platform/gtk/glib_ptr.hpp"

namespace clinora::app {
namespace {

result<std::monostate> spawn_detached(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    platform::gtk::g_error_slot error;
    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib detaches the child, so nothing waits for the browser;
    // descriptors other than stdio are not inherited. No shell is involved.
    const gboolean started =
        g_spawn_async(nullptr, argv.data(), nullptr,
                      static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDIN_FROM_DEV_NULL), nullptr,
                      nullptr, nullptr, error.out());
    if (started == FALSE) {
        const auto failure = error.take();
        return make_error(failure ? std::string(failure->message) : std::string("spawn failed"));
    }
    return std::monostate{};
}

}  // namespace

result<std::monostate> open_in_system_browser(const std::string& url) {
    const char* browser = std::getenv("BROWSER");
    std::optional<std::string> last_failure;
    // A BROWSER that names commands is the user's choice: when none of them starts, that is
    // reported rather than quietly opening some other browser.
    if (browser != nullptr) {
        for (const auto& command : browser_commands(browser, url)) {
            if (!command) {
                last_failure = "BROWSER: " + command.error_message();
                continue;
            }
            auto started = spawn_detached(command.value());
            if (started) {
                return std::monostate{};
            }
            last_failure = started.error_message();
        }
    }
    if (last_failure) {
        return make_error(std::move(*last_failure));
    }
    platform::gtk::g_error_slot error;
    if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, error.out()) == FALSE) {
        const auto failure = error.take();
        return make_error(failure ? std::string(failure->message) : std::string("unknown error"));
    }
    return std::monostate{};
}

}  // namespace clinora::app
