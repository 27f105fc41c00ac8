#pragma once

#include <string>
#include <string_view>

namespace clinora::assets {

// Decodes %XX escapes, then reads the bytes as UTF-8, replacing every invalid sequence (its maximal
// ill-formed subpart) with U+FFFD. A '%' not followed by two hex digits stays as it is.
[[nodiscard]] std::string percent_decode_utf8_lossy(std::string_view text);

}  // namespace clinora::assets
