/*
 * Tests the command registry and reply channels: handle_command accepts only the exact name
 * "google_login" and answers the page through the reply_channel it is given. reply_log gathers
 * delivered outcomes, with the thread each arrived on, under a mutex so worker threads can add to
 * it, and held_reply_sink keeps a worker inside deliver until a promise is set, which pins it as
 * in flight. The google_login tests point BROWSER at a path that does not exist, so the sign-in
 * flow fails at once, and they check worker-thread delivery, the in-flight count, the limit on
 * concurrent logins, and that two calls do not share a reply. The reply_channel tests pin down
 * that only the first answer counts, that a dropped channel rejects, and that a move does not
 * answer.
 */
#include <gtest/gtest.h>
#include <cstdlib>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "app/command_registry.hpp"
#include "app/reply_channel.hpp"

namespace clinora::app {
namespace {

using namespace std::chrono_literals;

// The thread id lets a test tell an answer sent by a worker from one sent on the calling thread.
struct delivered_reply {
    command_outcome outcome;
    std::thread::id thread;
};

// Collects the replies of page calls, from whatever thread they arrive.
class reply_log {
  public:
    // Holds a reference, so the reply_log must outlive every channel made from it.
    class sink final : public reply_sink {
      public:
        explicit sink(reply_log& log) : m_log(log) {}
        void deliver(command_outcome outcome) override {
            m_log.add({std::move(outcome), std::this_thread::get_id()});
        }

      private:
        reply_log& m_log;
    };

    reply_channel channel() { return reply_channel(std::make_unique<sink>(*this)); }

    // The lock is released before notify_all, so a woken waiter does not block at once on a mutex
    // that is still held.
    void add(delivered_reply reply) {
        {
            const std::lock_guard lock(m_mutex);
            m_replies.push_back(std::move(reply));
        }
        m_changed.notify_all();
    }

    // Waits (bounded) until `count` replies arrived.
    std::vector<delivered_reply> wait_for(std::size_t count) {
        // Returns a copy even when the 10 s wait times out, so callers must check the size
        // themselves.
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, 10s, [&] { return m_replies.size() >= count; });
        return m_replies;
    }

    // Does not wait; used where the answer must already be there when the call returns.
    std::vector<delivered_reply> snapshot() {
        const std::lock_guard lock(m_mutex);
        return m_replies;
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<delivered_reply> m_replies;
};

// The registry size is pinned to one, so adding a command means changing this test.
TEST(command_registry, holds_exactly_google_login) {
    ASSERT_EQ(k_commands.size(), 1U);
    EXPECT_NE(find_command("google_login"), nullptr);
}

class unregistered_command : public ::testing::TestWithParam<const char*> {};

// A false return must leave the channel unanswered, so the shell can send its own rejection, and
// the log then shows exactly that one reply.
TEST_P(unregistered_command, is_not_handled_and_leaves_the_reply_to_the_shell) {
    reply_log log;
    auto reply = log.channel();
    EXPECT_FALSE(handle_command(GetParam(), nlohmann::json::object(), reply));
    EXPECT_FALSE(reply.answered());
    reply.reject("command not found");
    EXPECT_EQ(log.snapshot().size(), 1U);
}

// Differences in case, surrounding blanks, '-' for '_', one letter short and the empty name are
// all refused, so lookup is an exact match.
INSTANTIATE_TEST_SUITE_P(names, unregistered_command,
                         ::testing::Values("Google_login", "GOOGLE_LOGIN", "google_login ", " google_login",
                                           "google-login", "google_logi", ""));

// A browser that cannot be started makes the real sign-in flow fail at once, so these tests
// exercise the command's threading and reply without waiting for a redirect.
class google_login_command : public ::testing::Test {
  protected:
    // The last argument, 1, overwrites any BROWSER value the environment already has.
    void SetUp() override { ::setenv("BROWSER", "/nonexistent/clinora-test-browser", 1); }
    void TearDown() override { ::unsetenv("BROWSER"); }
};

TEST_F(google_login_command, rejects_with_the_flow_error_from_a_worker_thread) {
    reply_log log;
    auto reply = log.channel();
    ASSERT_TRUE(handle_command("google_login", nlohmann::json::object(), reply));
    EXPECT_TRUE(reply.answered()) << "the channel moved to the command";

    // Waits instead of taking a snapshot because the worker may answer after handle_command has
    // returned.
    const auto replies = log.wait_for(1);
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_FALSE(replies[0].outcome.ok);
    const std::string text = replies[0].outcome.value.get<std::string>();
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // the fixed prefix.
    EXPECT_EQ(text.rfind("Không thể mở trình duyệt: ", 0), 0U) << text;
    EXPECT_NE(replies[0].thread, std::this_thread::get_id());

    // The worker may still be counted for a short time after it has delivered, so the count is
    // polled up to a deadline.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (commands_in_flight() != 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_EQ(commands_in_flight(), 0U) << "the worker is no longer counted once it is done";
}

// Holds the worker inside its reply until the test lets it go.
class held_reply_sink final : public reply_sink {
  public:
    // A shared_future lets any number of sinks wait on one promise.
    explicit held_reply_sink(std::shared_future<void> release) : m_release(std::move(release)) {}
    // Bounded to 10 s so a test that never releases cannot hang the run; the outcome is thrown
    // away.
    void deliver(command_outcome /*outcome*/) override { m_release.wait_for(10s); }

  private:
    std::shared_future<void> m_release;
};

TEST_F(google_login_command, is_counted_as_running_from_the_moment_it_is_started) {
    // Taken as a base because workers of earlier tests may still be counted.
    const auto base = commands_in_flight();
    std::promise<void> release;
    reply_channel reply(std::make_unique<held_reply_sink>(release.get_future().share()));
    ASSERT_TRUE(handle_command("google_login", nlohmann::json::object(), reply));
    // The worker cannot be done yet (it waits in its reply), and it must already count even if it
    // has not been scheduled: the program decides on this whether it may end normally.
    EXPECT_EQ(commands_in_flight(), base + 1);
    // Setting the promise lets the worker leave deliver and finish.
    release.set_value();

    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (commands_in_flight() != base && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_EQ(commands_in_flight(), base);
}

TEST_F(google_login_command, two_overlapping_calls_each_get_their_own_reply) {
    reply_log log;
    auto first = log.channel();
    auto second = log.channel();
    // Each call gets its own channel; both must be answered, and both carry the same flow error.
    ASSERT_TRUE(handle_command("google_login", {}, first));
    ASSERT_TRUE(handle_command("google_login", {}, second));
    const auto replies = log.wait_for(2);
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_EQ(replies[0].outcome.value, replies[1].outcome.value);
}

TEST_F(google_login_command, calls_beyond_the_running_limit_are_rejected_at_once) {
    // Workers of earlier tests may still be finishing.
    const auto settle = std::chrono::steady_clock::now() + 10s;
    // The limit covers every running login, so leftover workers would make the extra call below be
    // refused too early.
    while (commands_in_flight() != 0 && std::chrono::steady_clock::now() < settle) {
        std::this_thread::yield();
    }
    ASSERT_EQ(commands_in_flight(), 0U);
    std::promise<void> release;
    const auto released = release.get_future().share();
    std::vector<reply_channel> held;
    // Each held worker stays in deliver, so exactly k_max_concurrent_logins calls stay running.
    for (std::size_t i = 0; i < k_max_concurrent_logins; ++i) {
        held.emplace_back(std::make_unique<held_reply_sink>(released));
        ASSERT_TRUE(handle_command("google_login", nlohmann::json::object(), held.back()));
    }
    reply_log log;
    auto extra = log.channel();
    // Still true: the command is handled, and the refusal is sent through the channel.
    ASSERT_TRUE(handle_command("google_login", nlohmann::json::object(), extra));
    const auto replies = log.snapshot();  // answered on the caller's thread, before any worker
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_FALSE(replies[0].outcome.ok);
    EXPECT_EQ(replies[0].outcome.value, k_too_many_logins_message);
    // The thread check proves the refusal came from the caller and not from a worker.
    EXPECT_EQ(replies[0].thread, std::this_thread::get_id());

    // Releasing all held workers lets the count drop back to zero before the limit is tried again.
    release.set_value();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (commands_in_flight() != 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    // Once the running ones are done, a new sign-in may start again.
    reply_log later;
    auto again = later.channel();
    ASSERT_TRUE(handle_command("google_login", nlohmann::json::object(), again));
    const auto answers = later.wait_for(1);
    ASSERT_EQ(answers.size(), 1U);
    // Only the refusal message is excluded, since this call fails for the usual reason of a
    // browser that cannot start.
    EXPECT_NE(answers[0].outcome.value, k_too_many_logins_message);
}

// Later resolve and reject calls, and dropping the channel after it was answered, add nothing to
// the log.
TEST(reply_channel_rules, only_the_first_answer_reaches_the_page) {
    reply_log log;
    {
        auto reply = log.channel();
        reply.resolve("token");
        reply.reject("late failure");
        reply.resolve("late token");
    }
    const auto replies = log.snapshot();
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_TRUE(replies[0].outcome.ok);
    EXPECT_EQ(replies[0].outcome.value, "token");
}

// A channel destroyed without an answer still sends one reply, a rejection with
// k_unanswered_command_message.
TEST(reply_channel_rules, a_channel_dropped_without_an_answer_rejects) {
    reply_log log;
    { auto reply = log.channel(); }
    const auto replies = log.snapshot();
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_FALSE(replies[0].outcome.ok);
    EXPECT_EQ(replies[0].outcome.value, k_unanswered_command_message);
}

TEST(reply_channel_rules, moving_a_channel_does_not_answer) {
    reply_log log;
    auto reply = log.channel();
    reply_channel moved = std::move(reply);
    EXPECT_TRUE(log.snapshot().empty());
    // Only the target of the move delivers, once.
    moved.resolve(42);
    EXPECT_EQ(log.snapshot().size(), 1U);
}

}  // namespace
}  // namespace clinora::app
