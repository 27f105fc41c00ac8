#pragma once

// The answer path of one page call. A channel answers exactly once: the first resolve or reject wins,
// and a channel dropped without an answer rejects so that the page's promise always settles.

#include <memory>

#include <nlohmann/json.hpp>

namespace clinora::app {

struct command_outcome {
    bool ok;
    nlohmann::json value;  // the result, or the error value given to the page
};

// Delivers an outcome to the page. Implementations may be handed over from any thread.
class reply_sink {
  public:
    virtual ~reply_sink() = default;
    virtual void deliver(command_outcome outcome) = 0;
};

class reply_channel {
  public:
    explicit reply_channel(std::unique_ptr<reply_sink> sink) noexcept : m_sink(std::move(sink)) {}
    reply_channel(reply_channel&&) noexcept = default;
    reply_channel& operator=(reply_channel&& other) noexcept;
    reply_channel(const reply_channel&) = delete;
    reply_channel& operator=(const reply_channel&) = delete;
    ~reply_channel();

    void resolve(nlohmann::json value);
    void reject(nlohmann::json error);
    [[nodiscard]] bool answered() const noexcept { return m_sink == nullptr; }

  private:
    void send(command_outcome outcome);
    std::unique_ptr<reply_sink> m_sink;
};

inline constexpr const char* k_unanswered_command_message = "Lệnh đã kết thúc mà không có kết quả.";

}  // namespace clinora::app
