/*
 * Tests run_on_thread_with_stack, which runs a body on another thread with a requested stack size
 * and reports how it ended: completed, faulted with the exception's message, or cannot_create when
 * the thread cannot be started. It also tests build_context against an in-memory map_store, and
 * pins the values of the app configuration. Each body writes only to locals captured by reference,
 * which the test reads after the call, so it relies on the call waiting for the body to finish.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <map>
#include <stdexcept>
#include <thread>

#include "app/context.hpp"
#include "app/stack_thread.hpp"

namespace clinora::app {
namespace {

// pthread_getattr_np is a glibc extension; its return value is not checked here.
std::size_t current_stack_size() {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    std::size_t size = 0;
    pthread_attr_getstacksize(&attributes, &size);
    pthread_attr_destroy(&attributes);
    return size;
}

TEST(context_thread, runs_the_body_on_another_thread_with_an_8_mib_stack) {
    std::size_t stack = 0;
    std::thread::id body_thread;
    const auto outcome = run_on_thread_with_stack(k_context_stack_bytes, [&] {
        stack = current_stack_size();
        body_thread = std::this_thread::get_id();
    });
    EXPECT_EQ(outcome.state, thread_outcome::status::completed);
    EXPECT_EQ(k_context_stack_bytes, 8388608U);
    // GE, not EQ, since the system may give more stack than was asked for.
    EXPECT_GE(stack, k_context_stack_bytes);
    EXPECT_NE(body_thread, std::this_thread::get_id());
}

TEST(context_thread, a_fault_on_the_thread_is_reported_not_thrown) {
    const auto outcome =
        run_on_thread_with_stack(k_context_stack_bytes, [] { throw std::runtime_error("table damaged"); });
    EXPECT_EQ(outcome.state, thread_outcome::status::faulted);
    EXPECT_EQ(outcome.fault, "table damaged");
}

TEST(context_thread, an_impossible_stack_size_means_the_thread_cannot_be_created) {
    bool ran = false;
    // One byte is below the smallest stack pthreads accept, so the thread cannot be created and
    // the body never runs.
    const auto outcome = run_on_thread_with_stack(1, [&] { ran = true; });
    EXPECT_EQ(outcome.state, thread_outcome::status::cannot_create);
    EXPECT_FALSE(ran);
}

// Serves assets from a map keyed by path such as "/index.html"; a missing key gives nullopt.
class map_store final : public assets::asset_store {
  public:
    explicit map_store(std::map<std::string, std::string> files) : m_files(std::move(files)) {}
    std::optional<assets::bytes> get(std::string_view key) const override {
        const auto it = m_files.find(std::string(key));
        if (it == m_files.end()) {
            return std::nullopt;
        }
        // Returns a copy of the stored text as bytes.
        return assets::bytes(it->second.begin(), it->second.end());
    }

  private:
    std::map<std::string, std::string> m_files;
};

TEST(application_context, grants_the_main_window_the_default_permissions) {
    const map_store store(std::map<std::string, std::string>{{"/index.html", "<!doctype html>"}});
    // The store holds only the start document, which is enough to build the context.
    const auto context = build_context(k_app_config, store);
    ASSERT_TRUE(context) << context.error_message();
    ASSERT_EQ(context.value().permissions.size(), 1U);
    EXPECT_EQ(context.value().permissions[0].window_label, "main");
    EXPECT_EQ(context.value().permissions[0].permissions.size(), k_default_permissions.size());
}

TEST(application_context, cannot_be_built_without_the_start_document) {
    // Skipped under the development server, where the start document is not read from the store.
    if (k_app_config.use_dev_server) {
        GTEST_SKIP() << "pages come from the development server";
    }
    const map_store store(std::map<std::string, std::string>{{"/robots.txt", "User-agent: *"}});
    const auto context = build_context(k_app_config, store);
    ASSERT_FALSE(context);
    EXPECT_NE(context.error_message().find("index.html"), std::string::npos);
}

// Reads windows[0] without a size check, so the config must list at least one window.
TEST(application_configuration, describes_one_main_window) {
    const auto& window = k_app_config.windows[0];
    EXPECT_EQ(k_app_config.product_name, "Clinora");
    EXPECT_EQ(k_app_config.version, "0.1.0");
    EXPECT_EQ(k_app_config.identifier, "app.clinora.portal");
    EXPECT_EQ(window.label, "main");
    EXPECT_EQ(window.title, "Clinora");
    EXPECT_EQ(window.width, 1280);
    EXPECT_EQ(window.height, 800);
    EXPECT_EQ(window.min_width, 1024);
    EXPECT_EQ(window.min_height, 640);
}

}  // namespace
}  // namespace clinora::app
