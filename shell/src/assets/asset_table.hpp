#pragma once

// Read-only table of Brotli-compressed files keyed by path ("/index.html"), indexed by a perfect hash.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "assets/perfect_hash.hpp"

namespace clinora::assets {

using bytes = std::vector<std::uint8_t>;

struct asset_entry {
    std::string_view key;
    std::uint32_t offset;  // into the compressed blob
    std::uint32_t length;  // compressed length
};

// Anything that can answer "the decompressed bytes of this key, or absent".
class asset_store {
  public:
    virtual ~asset_store() = default;
    [[nodiscard]] virtual std::optional<bytes> get(std::string_view key) const = 0;
};

class asset_table final : public asset_store {
  public:
    asset_table(std::uint64_t seed, std::span<const displacement> displacements,
                std::span<const asset_entry> slots, std::span<const std::uint8_t> blob) noexcept
        : m_seed(seed), m_displacements(displacements), m_slots(slots), m_blob(blob) {}

    // The slot a key hashes to, whether or not the key is stored there.
    [[nodiscard]] std::optional<std::size_t> slot_for(std::string_view key) const noexcept;
    // One hash and one key comparison.
    [[nodiscard]] const asset_entry* find(std::string_view key) const noexcept;
    // Decompressed into a fresh buffer on every call; corrupt data count as absent.
    [[nodiscard]] std::optional<bytes> get(std::string_view key) const override;

    [[nodiscard]] std::span<const asset_entry> entries() const noexcept { return m_slots; }
    [[nodiscard]] std::span<const std::uint8_t> compressed(const asset_entry& entry) const noexcept;

  private:
    std::uint64_t m_seed;
    std::span<const displacement> m_displacements;
    std::span<const asset_entry> m_slots;
    std::span<const std::uint8_t> m_blob;
};

// Streams `compressed` through a Brotli decoder with 4096-byte work buffers. Absent when the data are
// not exactly one complete Brotli stream.
[[nodiscard]] std::optional<bytes> brotli_decompress(std::span<const std::uint8_t> compressed);

}  // namespace clinora::assets
