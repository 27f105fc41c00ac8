#include "app/run.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "app/command_registry.hpp"
#include "app/context.hpp"
#include "app/setup.hpp"
#include "app/stack_thread.hpp"
#include "assets/embedded_assets.hpp"
#include "platform/gtk/application.hpp"

namespace clinora::app {
namespace {

constexpr int k_fault_exit_status = 101;

platform::gtk::launch_options parse_options(int argc, char** argv) {
    platform::gtk::launch_options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--automation") {
            options.automation = true;
        } else if (arg == "--print-load-time") {
            options.print_load_time = true;
        }
    }
    return options;
}

}  // namespace

int run(int argc, char** argv) {
    const platform::gtk::launch_options options = parse_options(argc, argv);

    std::optional<result<application_context>> built;
    const thread_outcome outcome = run_on_thread_with_stack(k_context_stack_bytes, [&built] {
        built.emplace(build_context(k_app_config, assets::embedded_assets()));
    });
    switch (outcome.state) {
        case thread_outcome::status::cannot_create:
            std::fputs("unable to create thread with 8MiB stack\n", stderr);
            return k_fault_exit_status;
        case thread_outcome::status::faulted:
            std::fprintf(stderr, "clinora: the generated application context failed during creation: %s\n",
                         outcome.fault.c_str());
            return k_fault_exit_status;
        case thread_outcome::status::completed:
            break;
    }
    if (!built || !built->has_value()) {
        std::fprintf(stderr, "clinora: the generated application context failed during creation: %s\n",
                     built ? built->error_message().c_str() : "no context");
        return k_fault_exit_status;
    }

    {
        platform::gtk::application application(std::move(*built).value(), options, &handle_command, &setup);
        const auto ran = application.run(argc, argv);
        if (!ran) {
            std::fprintf(stderr, "clinora: error while running the application: %s\n",
                         ran.error_message().c_str());
            return k_fault_exit_status;
        }
    }
    if (commands_in_flight() != 0) {
        // A sign-in may still be waiting for the browser: end without running static destructors
        // under its feet. The windows and the web context are already torn down above.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}

}  // namespace clinora::app
