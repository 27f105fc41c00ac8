#include "platform/gtk/external_browser.hpp"

#include <gio/gio.h>

#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gtk/glib_ptr.hpp"

namespace clinora::platform::gtk {
namespace {

std::string substitute_uri(std::string_view argument, const std::string& uri, bool& used) {
    std::string out;
    for (std::size_t i = 0; i < argument.size(); ++i) {
        if (argument[i] == '%' && i + 1 < argument.size()) {
            if (argument[i + 1] == 's') {
                out += uri;
                used = true;
                ++i;
                continue;
            }
            if (argument[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += argument[i];
    }
    return out;
}

// The URI always travels as one argument: no shell is involved.
bool spawn_browser_command(std::string_view command, const std::string& uri) {
    gchar** parsed = nullptr;
    if (!g_shell_parse_argv(std::string(command).c_str(), nullptr, &parsed, nullptr)) {
        return false;
    }
    const g_strv_ptr words(parsed);
    std::vector<std::string> arguments;
    bool used = false;
    for (gchar** word = words.get(); *word != nullptr; ++word) {
        arguments.push_back(substitute_uri(*word, uri, used));
    }
    if (!used) {
        arguments.push_back(uri);
    }
    std::vector<gchar*> argv;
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
        std::string_view commands(browser);
        while (!commands.empty()) {
            const auto colon = commands.find(':');
            const std::string_view command = commands.substr(0, colon);
            if (!command.empty() && spawn_browser_command(command, uri)) {
                return std::monostate{};
            }
            commands = colon == std::string_view::npos ? std::string_view{} : commands.substr(colon + 1);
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
