/*
 * Starts the process in a fixed order: parse the launch options, build the application context on
 * a big-stack thread, hand it to the window shell with the command handler and setup hook, then
 * run the event loop. Every failure prints a message to stderr and returns k_fault_exit_status,
 * 101.
 */
#include "app/run.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include "app/command_registry.hpp"
#include "app/context.hpp"
#include "app/launch_options.hpp"
#include "app/platform.hpp"
#include "app/setup.hpp"
#include "app/stack_thread.hpp"
#include "assets/embedded_assets.hpp"

namespace clinora::app {
namespace {

constexpr int k_fault_exit_status = 101;

}  // namespace

int run(int argc, char** argv) {
    const launch_options options =
        parse_launch_options(std::span<char* const>(argv, static_cast<std::size_t>(argc)));

    std::optional<result<application_context>> built;
    // The context is built on a helper thread with k_context_stack_bytes of stack, and the result
    // comes back through built once that thread has been joined.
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
    // A completed thread may still leave built empty or holding an error result, and both cases
    // print a message and exit with 101.
    if (!built || !built->has_value()) {
        std::fprintf(stderr, "clinora: the generated application context failed during creation: %s\n",
                     built ? built->error_message().c_str() : "no context");
        return k_fault_exit_status;
    }

    {
        // The shell lives inside this block so that it is destroyed before commands_in_flight is
        // checked.
        const auto shell = make_window_shell(std::move(*built).value(), options, &handle_command, &setup);
        const auto ran = shell->run(argc, argv);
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
