#include "oauth/system_browser.hpp"

#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include <gio/gio.h>

namespace google_oauth {

namespace {

struct g_error_deleter {
    void operator()(GError* error) const noexcept { g_error_free(error); }
};
using g_error_ptr = std::unique_ptr<GError, g_error_deleter>;

std::vector<std::string> browser_command(const std::string& entry, const std::string& url) {
    std::vector<std::string> arguments;
    std::istringstream words(entry);
    bool url_placed = false;
    for (std::string word; words >> word;) {
        if (word == "%s") {
            word = url;
            url_placed = true;
        }
        arguments.push_back(std::move(word));
    }
    if (!arguments.empty() && !url_placed)
        arguments.push_back(url);
    return arguments;
}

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
    if (browser != nullptr) {
        std::istringstream entries(browser);
        for (std::string entry; std::getline(entries, entry, ':');) {
            const auto arguments = browser_command(entry, url);
            if (arguments.empty())
                continue;
            auto started = spawn_detached(arguments);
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
