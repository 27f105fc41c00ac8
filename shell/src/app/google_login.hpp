#pragma once

#include <string>

#include "common/result.hpp"

namespace clinora::app {

// Signs in with a Google account in the system browser and yields the Google ID token.
// Blocks; runs on its own worker thread.
[[nodiscard]] result<std::string> google_login();

}  // namespace clinora::app
