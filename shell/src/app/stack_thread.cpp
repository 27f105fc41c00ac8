/*
 * Runs a callable on a pthread whose stack size is set through attributes held by RAII, then joins
 * that thread and reports completed, cannot_create, or faulted with the exception text.
 */
#include "app/stack_thread.hpp"

#include <pthread.h>

#include <exception>

namespace clinora::app {
namespace {

struct thread_job {
    const std::function<void()>* body;
    // Stays completed unless run_job catches an exception.
    thread_outcome outcome{thread_outcome::status::completed, {}};
};

// No exception may leave a pthread start routine, so each one is caught and turned into a faulted
// outcome carrying its what() text.
void* run_job(void* raw) noexcept {
    auto* job = static_cast<thread_job*>(raw);
    try {
        (*job->body)();
    } catch (const std::exception& e) {
        job->outcome = {thread_outcome::status::faulted, e.what()};
    } catch (...) {
        job->outcome = {thread_outcome::status::faulted, "unknown fault"};
    }
    return nullptr;
}

class thread_attributes {
  public:
    // m_ok records whether init succeeded, so destroy runs only on initialised attributes and
    // set_stack_size fails when init did not.
    thread_attributes() : m_ok(pthread_attr_init(&m_attr) == 0) {}
    ~thread_attributes() {
        if (m_ok) {
            pthread_attr_destroy(&m_attr);
        }
    }
    thread_attributes(const thread_attributes&) = delete;
    thread_attributes& operator=(const thread_attributes&) = delete;

    [[nodiscard]] bool set_stack_size(std::size_t bytes) {
        return m_ok && pthread_attr_setstacksize(&m_attr, bytes) == 0;
    }
    [[nodiscard]] const pthread_attr_t* get() const noexcept { return &m_attr; }

  private:
    pthread_attr_t m_attr{};
    bool m_ok;
};

}  // namespace

thread_outcome run_on_thread_with_stack(std::size_t stack_bytes, const std::function<void()>& body) {
    thread_attributes attributes;
    if (!attributes.set_stack_size(stack_bytes)) {
        return {thread_outcome::status::cannot_create, {}};
    }
    // job lives in this frame, and the thread may point at it because pthread_join waits before
    // the frame ends.
    thread_job job{&body};
    pthread_t thread{};
    if (pthread_create(&thread, attributes.get(), &run_job, &job) != 0) {
        return {thread_outcome::status::cannot_create, {}};
    }
    if (pthread_join(thread, nullptr) != 0) {
        return {thread_outcome::status::faulted, "cannot join the context thread"};
    }
    return job.outcome;
}

}  // namespace clinora::app
