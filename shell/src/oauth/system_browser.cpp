#include "oauth/system_browser.hpp"

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <gio/gio.h>

#include "common/browser_command.hpp"

namespace google_oauth {

namespace {

struct g_error_deleter {
    void operator()(GError* error) const noexcept { g_error_free(error); }
};
using g_error_ptr = std::unique_ptr<GError, g_error_deleter>;

clinora::result<done> spawn_detached(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    GError* raw_error = nullptr;
    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib detaches the child, so nothing
    // waits for the browser; descriptors other than stdio are not inherited.
    const gboolean started =
        g_spawn_async(nullptr, argv.data(), nullptr,
                      static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDIN_FROM_DEV_NULL), nullptr,
                      nullptr, nullptr, &raw_error);
    const g_error_ptr error(raw_error);
    if (!started)
        return clinora::make_error(error ? std::string(error->message) : std::string("spawn failed"));
    return done{};
}

}  // namespace

clinora::result<done> open_in_system_browser(const std::string& url) {
    const char* browser = std::getenv("BROWSER");
    std::optional<std::string> last_failure;
    // A BROWSER that names commands is the user's choice: when none of them starts, that is
    // reported rather than quietly opening some other browser.
    if (browser != nullptr) {
        for (const auto& command : clinora::browser_commands(browser, url)) {
            if (!command) {
                last_failure = "BROWSER: " + command.error_message();
                continue;
            }
            auto started = spawn_detached(command.value());
            if (started)
                return done{};
            last_failure = started.error_message();
        }
    }
    if (last_failure)
        return clinora::make_error(std::move(*last_failure));

    GError* raw_error = nullptr;
    const gboolean launched = g_app_info_launch_default_for_uri(url.c_str(), nullptr, &raw_error);
    const g_error_ptr error(raw_error);
    if (!launched)
        return clinora::make_error(error ? std::string(error->message) : std::string("unknown error"));
    return done{};
}

}  // namespace google_oauth
