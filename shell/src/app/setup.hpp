#pragma once

#include <variant>

#include "common/result.hpp"

namespace clinora::app {

// Runs once while the application starts, after the main window exists. Nothing to do yet.
inline result<std::monostate> setup() { return std::monostate{}; }

}  // namespace clinora::app
