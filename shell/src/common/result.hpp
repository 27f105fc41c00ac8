#pragma once

// A value or a human-readable error text. The shell reports every failure
// this way: nothing throws across the script bridge or a thread boundary.

#include <string>
#include <utility>
#include <variant>

namespace clinora {

struct error {
    std::string message;
};

inline error make_error(std::string message) { return error{std::move(message)}; }

template <typename T>
class result {
  public:
    result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    result(error failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

    [[nodiscard]] bool has_value() const noexcept { return m_state.index() == 0; }
    explicit operator bool() const noexcept { return has_value(); }

    [[nodiscard]] T& value() & { return std::get<0>(m_state); }
    [[nodiscard]] const T& value() const& { return std::get<0>(m_state); }
    [[nodiscard]] T&& value() && { return std::get<0>(std::move(m_state)); }

    [[nodiscard]] const std::string& error_message() const { return std::get<1>(m_state).message; }

  private:
    std::variant<T, error> m_state;
};

}  // namespace clinora
