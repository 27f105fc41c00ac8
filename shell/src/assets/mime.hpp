#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace clinora::assets {

// The type given by the content's leading bytes, if they form a known binary signature.
// Plain text never has one.
[[nodiscard]] std::optional<std::string_view> mime_from_signature(std::span<const std::uint8_t> contents);

// The type given by the extension after the last '.'; unknown extensions give "text/html".
[[nodiscard]] std::string_view mime_from_extension(std::string_view path);

// Signature first (except for ".svg" files), then extension.
[[nodiscard]] std::string_view mime_type_for(std::string_view path, std::span<const std::uint8_t> contents);

}  // namespace clinora::assets
