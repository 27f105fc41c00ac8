#include "asset_pack.hpp"

#include <brotli/encode.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <numeric>
#include <sstream>

namespace clinora::embed {
namespace {

constexpr std::uint64_t k_first_seed = 0x436c696e6f7261ULL;
constexpr int k_max_seed_attempts = 1000;
constexpr std::size_t k_keys_per_bucket = 4;

std::vector<assets::asset_entry> entries_of(const packed_table& table) {
    std::vector<assets::asset_entry> entries;
    entries.reserve(table.slots.size());
    for (const packed_slot& slot : table.slots) {
        entries.push_back(assets::asset_entry{slot.key, slot.offset, slot.length});
    }
    return entries;
}

// Tries to give every bucket a displacement that sends its keys to free, distinct slots.
bool place_buckets(const std::vector<assets::key_hashes>& hashes, std::size_t bucket_count,
                   std::vector<assets::displacement>& displacements, std::vector<std::size_t>& slot_of_key) {
    const std::size_t n = hashes.size();
    std::vector<std::vector<std::size_t>> buckets(bucket_count);
    for (std::size_t k = 0; k < n; ++k) {
        buckets[hashes[k].bucket % bucket_count].push_back(k);
    }
    std::vector<std::size_t> order(bucket_count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return buckets[a].size() > buckets[b].size(); });

    std::vector<bool> taken(n, false);
    displacements.assign(bucket_count, assets::displacement{0, 0});
    slot_of_key.assign(n, 0);
    std::vector<std::size_t> trial;
    for (const std::size_t b : order) {
        const auto& members = buckets[b];
        if (members.empty()) {
            continue;
        }
        bool placed = false;
        for (std::uint32_t d1 = 0; d1 < n && !placed; ++d1) {
            for (std::uint32_t d2 = 0; d2 < n && !placed; ++d2) {
                trial.clear();
                const assets::displacement d{d1, d2};
                bool ok = true;
                for (const std::size_t k : members) {
                    const std::size_t slot = assets::displaced_slot(hashes[k], d, n);
                    if (taken[slot] || std::find(trial.begin(), trial.end(), slot) != trial.end()) {
                        ok = false;
                        break;
                    }
                    trial.push_back(slot);
                }
                if (ok) {
                    for (std::size_t i = 0; i < members.size(); ++i) {
                        taken[trial[i]] = true;
                        slot_of_key[members[i]] = trial[i];
                    }
                    displacements[b] = d;
                    placed = true;
                }
            }
        }
        if (!placed) {
            return false;
        }
    }
    return true;
}

}  // namespace

packed_table_view::packed_table_view(const packed_table& table)
    : m_entries(entries_of(table)), m_table(table.seed, table.displacements, m_entries, table.blob) {}

result<std::vector<std::uint8_t>> brotli_compress(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(data.size()) + 16);
    std::size_t out_size = out.size();
    if (BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC, data.size(),
                              data.data(), &out_size, out.data()) != BROTLI_TRUE) {
        return make_error("brotli compression failed");
    }
    out.resize(out_size);
    return out;
}

result<perfect_hash_layout> build_perfect_hash(const std::vector<std::string>& keys) {
    if (keys.empty()) {
        return make_error("cannot build a perfect hash over no keys");
    }
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        return make_error("duplicate key in the asset set");
    }
    const std::size_t bucket_count = (keys.size() + k_keys_per_bucket - 1) / k_keys_per_bucket;
    perfect_hash_layout layout;
    std::vector<assets::key_hashes> hashes(keys.size());
    for (int attempt = 0; attempt < k_max_seed_attempts; ++attempt) {
        layout.seed = k_first_seed + static_cast<std::uint64_t>(attempt);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            hashes[k] = assets::hash_key(keys[k], layout.seed);
        }
        if (place_buckets(hashes, bucket_count, layout.displacements, layout.slot_of_key)) {
            return layout;
        }
    }
    return make_error("no perfect hash found for the asset set");
}

result<packed_table> pack_assets(std::vector<source_file> files) {
    std::sort(files.begin(), files.end(),
              [](const source_file& a, const source_file& b) { return a.key < b.key; });
    std::vector<std::string> keys;
    keys.reserve(files.size());
    for (const source_file& file : files) {
        keys.push_back(file.key);
    }
    auto layout = build_perfect_hash(keys);
    if (!layout) {
        return make_error(layout.error_message());
    }

    packed_table table;
    table.seed = layout.value().seed;
    table.displacements = layout.value().displacements;
    table.slots.resize(files.size());
    for (std::size_t k = 0; k < files.size(); ++k) {
        auto compressed = brotli_compress(files[k].contents);
        if (!compressed) {
            return make_error(compressed.error_message() + " for " + files[k].key);
        }
        if (table.blob.size() + compressed.value().size() > std::numeric_limits<std::uint32_t>::max()) {
            return make_error("the asset blob exceeds 4 GiB");
        }
        packed_slot& slot = table.slots[layout.value().slot_of_key[k]];
        slot.key = files[k].key;
        slot.offset = static_cast<std::uint32_t>(table.blob.size());
        slot.length = static_cast<std::uint32_t>(compressed.value().size());
        table.blob.insert(table.blob.end(), compressed.value().begin(), compressed.value().end());
        table.raw_bytes += files[k].contents.size();
    }
    return table;
}

result<std::vector<source_file>> read_directory(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        return make_error("not a directory: " + root.string());
    }
    std::vector<source_file> files;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) {
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        if (!in) {
            return make_error("cannot read " + it->path().string());
        }
        source_file file;
        file.key = "/" + fs::relative(it->path(), root).generic_string();
        file.contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) {
            return make_error("cannot read " + it->path().string());
        }
        files.push_back(std::move(file));
    }
    if (ec) {
        return make_error("cannot list " + root.string() + ": " + ec.message());
    }
    return files;
}

std::string cpp_string_literal(std::string_view text) {
    static constexpr char k_octal[] = "01234567";
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7F && c != '?') {
            out += c;
        } else {
            // Three octal digits always end the escape, whatever follows.
            out += '\\';
            out += k_octal[(byte >> 6U) & 7U];
            out += k_octal[(byte >> 3U) & 7U];
            out += k_octal[byte & 7U];
        }
    }
    out += '"';
    return out;
}

std::string render_index_source(const packed_table& table) {
    std::ostringstream out;
    out << "// Generated by embed_assets. Do not edit.\n"
        << "#include <cstdint>\n\n"
        << "#include \"assets/embedded_assets.hpp\"\n\n"
        << "extern \"C\" const std::uint8_t clinora_embedded_asset_blob[];\n\n"
        << "namespace clinora::assets {\n"
        << "namespace {\n\n"
        << "constexpr std::uint64_t k_seed = " << table.seed << "ULL;\n"
        << "constexpr std::size_t k_blob_size = " << table.blob.size() << ";\n"
        << "constexpr std::uint64_t k_raw_size = " << table.raw_bytes << "ULL;\n\n"
        << "constexpr displacement k_displacements[] = {\n";
    for (const assets::displacement& d : table.displacements) {
        out << "    {" << d.d1 << "U, " << d.d2 << "U},\n";
    }
    out << "};\n\n"
        << "constexpr asset_entry k_slots[] = {\n";
    for (const packed_slot& slot : table.slots) {
        out << "    {" << cpp_string_literal(slot.key) << ", " << slot.offset << "U, " << slot.length
            << "U},\n";
    }
    out << "};\n\n"
        << "}  // namespace\n\n"
        << "const asset_table& embedded_assets() {\n"
        << "    static const asset_table table(k_seed, k_displacements, k_slots,\n"
        << "                                   std::span<const std::uint8_t>(clinora_embedded_asset_blob, "
           "k_blob_size));\n"
        << "    return table;\n"
        << "}\n\n"
        << "embedded_asset_sizes embedded_asset_totals() { return {k_blob_size, k_raw_size}; }\n\n"
        << "}  // namespace clinora::assets\n";
    return out.str();
}

std::string render_blob_assembly(const std::filesystem::path& blob_path) {
    std::string quoted;
    for (const char c : blob_path.string()) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    std::ostringstream out;
    out << "/* Generated by embed_assets. Do not edit. */\n"
        << "    .section .rodata.clinora_assets,\"a\",@progbits\n"
        << "    .balign 16\n"
        << "    .globl clinora_embedded_asset_blob\n"
        << "    .hidden clinora_embedded_asset_blob\n"
        << "    .type clinora_embedded_asset_blob, @object\n"
        << "clinora_embedded_asset_blob:\n"
        << "    .incbin \"" << quoted << "\"\n"
        << "    .size clinora_embedded_asset_blob, . - clinora_embedded_asset_blob\n"
        << "    .byte 0\n"
        << "    .section .note.GNU-stack,\"\",@progbits\n";
    return out.str();
}

}  // namespace clinora::embed
