/*
 * Holds the sink only until the first answer: send moves it out before calling deliver, so
 * answered() turns true and any later resolve, reject or destruction does nothing.
 */
#include "app/reply_channel.hpp"

namespace clinora::app {

reply_channel& reply_channel::operator=(reply_channel&& other) noexcept {
    if (this != &other) {
        if (m_sink) {
            // The channel being overwritten may still owe an answer, and rejecting it first keeps
            // that call's promise from hanging.
            send(command_outcome{false, k_unanswered_command_message});
        }
        m_sink = std::move(other.m_sink);
    }
    return *this;
}

reply_channel::~reply_channel() {
    if (m_sink) {
        send(command_outcome{false, k_unanswered_command_message});
    }
}

void reply_channel::resolve(nlohmann::json value) { send(command_outcome{true, std::move(value)}); }

void reply_channel::reject(nlohmann::json error) { send(command_outcome{false, std::move(error)}); }

void reply_channel::send(command_outcome outcome) {
    if (!m_sink) {
        return;
    }
    auto sink = std::move(m_sink);
    try {
        sink->deliver(std::move(outcome));
    } catch (...) {
        // Nothing may escape towards the bridge or a worker thread.
    }
}

}  // namespace clinora::app
