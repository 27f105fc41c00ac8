#pragma once

// Build-time packing of a directory into a Brotli-compressed blob with a perfect-hash index.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_table.hpp"
#include "assets/perfect_hash.hpp"
#include "common/result.hpp"

namespace clinora::embed {

struct source_file {
    std::string key;  // "/index.html"
    std::vector<std::uint8_t> contents;
};

struct perfect_hash_layout {
    std::uint64_t seed = 0;
    std::vector<assets::displacement> displacements;
    std::vector<std::size_t> slot_of_key;  // index of each input key -> its slot
};

struct packed_slot {
    std::string key;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

struct packed_table {
    std::uint64_t seed = 0;
    std::vector<assets::displacement> displacements;
    std::vector<packed_slot> slots;
    std::vector<std::uint8_t> blob;
    std::uint64_t raw_bytes = 0;
};

// Holds the entry views a run-time `asset_table` needs over a packed table.
class packed_table_view {
  public:
    explicit packed_table_view(const packed_table& table);
    [[nodiscard]] const assets::asset_table& table() const noexcept { return m_table; }

  private:
    std::vector<assets::asset_entry> m_entries;
    assets::asset_table m_table;
};

[[nodiscard]] result<std::vector<std::uint8_t>> brotli_compress(std::span<const std::uint8_t> data);

// Keys must be distinct. Deterministic: the same keys always give the same layout.
[[nodiscard]] result<perfect_hash_layout> build_perfect_hash(const std::vector<std::string>& keys);

// Sorts the files by key, compresses each and lays out the blob and the index.
[[nodiscard]] result<packed_table> pack_assets(std::vector<source_file> files);

// Every regular file under `root`, keyed by its "/"-separated path relative to `root`.
[[nodiscard]] result<std::vector<source_file>> read_directory(const std::filesystem::path& root);

// A C++ string literal for arbitrary bytes.
[[nodiscard]] std::string cpp_string_literal(std::string_view text);

// Source of the index (`clinora::assets::embedded_assets()`) over the blob symbol.
[[nodiscard]] std::string render_index_source(const packed_table& table);
// Assembler source embedding `blob_path` with `.incbin`.
[[nodiscard]] std::string render_blob_assembly(const std::filesystem::path& blob_path);

}  // namespace clinora::embed
