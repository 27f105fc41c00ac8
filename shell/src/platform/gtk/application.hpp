#pragma once

// The GTK + WebKitGTK back end: app windows, the clinora:// scheme, the script bridge and the
// WebDriver automation hook. No toolkit header leaks out of this directory.

#include <memory>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/context.hpp"
#include "app/reply_channel.hpp"
#include "common/result.hpp"

namespace clinora::platform::gtk {

struct launch_options {
    bool automation = false;       // accept a WebDriver session and hand it the main web view
    bool print_load_time = false;  // print the monotonic clock at the start page's load and quit
};

// Returns false when the command is not registered (the reply channel is then untouched).
using command_dispatcher = bool (*)(std::string_view name, const nlohmann::json& args,
                                    app::reply_channel& reply);
using setup_hook = result<std::monostate> (*)();

class application {
  public:
    application(app::application_context context, launch_options options, command_dispatcher dispatch,
                setup_hook setup);
    ~application();
    application(const application&) = delete;
    application& operator=(const application&) = delete;

    // Opens the main window and runs the event loop until the last window closes.
    result<std::monostate> run(int argc, char** argv);

  private:
    struct impl;
    std::unique_ptr<impl> m_impl;
};

}  // namespace clinora::platform::gtk
