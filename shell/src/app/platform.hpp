#pragma once

// What the application needs from a window back end (GTK + WebKitGTK today). The back end
// implements these; the application never sees a toolkit type.

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/context.hpp"
#include "app/launch_options.hpp"
#include "app/reply_channel.hpp"
#include "common/result.hpp"

namespace clinora::app {

// Returns false when the command is not registered (the reply channel is then untouched).
using command_dispatcher = bool (*)(std::string_view name, const nlohmann::json& args, reply_channel& reply);
using setup_hook = result<std::monostate> (*)();

class window_shell {
  public:
    virtual ~window_shell() = default;
    // Opens the main window and runs the event loop until the last window closes.
    virtual result<std::monostate> run(int argc, char** argv) = 0;
};

[[nodiscard]] std::unique_ptr<window_shell> make_window_shell(application_context context,
                                                              launch_options options,
                                                              command_dispatcher dispatch, setup_hook setup);

// Opens `url` in the user's browser: the commands named in $BROWSER when it is set (entries
// separated by ":", "%s" standing for the URL, else the URL appended; run directly, never through a
// shell), otherwise the desktop's default handler for web links. When $BROWSER names commands and
// none of them starts, the last failure is returned and no other browser is tried.
[[nodiscard]] result<std::monostate> open_in_system_browser(const std::string& url);

}  // namespace clinora::app
