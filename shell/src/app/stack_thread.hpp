#pragma once

// Runs a function on a freshly spawned thread with a chosen stack size and waits for it.

#include <cstddef>
#include <functional>
#include <string>

namespace clinora::app {

inline constexpr std::size_t k_context_stack_bytes = 8U * 1024U * 1024U;

struct thread_outcome {
    enum class status { completed, cannot_create, faulted };
    status state;
    std::string fault;  // what the body threw, when it faulted
};

[[nodiscard]] thread_outcome run_on_thread_with_stack(std::size_t stack_bytes,
                                                      const std::function<void()>& body);

}  // namespace clinora::app
