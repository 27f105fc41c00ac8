/*
 * Looks up embedded files through a perfect hash, bounds-checks each entry's slice of the
 * compressed blob, and decompresses that slice with a streaming Brotli decoder into a new buffer
 * on every get.
 */
#include "assets/asset_table.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <memory>

namespace clinora::assets {
namespace {

constexpr std::size_t k_work_buffer_size = 4096;

struct decoder_deleter {
    void operator()(BrotliDecoderState* state) const noexcept { BrotliDecoderDestroyInstance(state); }
};
using decoder_ptr = std::unique_ptr<BrotliDecoderState, decoder_deleter>;

}  // namespace

std::optional<bytes> brotli_decompress(std::span<const std::uint8_t> compressed) {
    decoder_ptr decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
    if (!decoder) {
        return std::nullopt;
    }
    bytes output;
    // The compressed size is only a starting guess, since the output grows as each block is
    // inserted.
    output.reserve(compressed.size());

    std::array<std::uint8_t, k_work_buffer_size> in_buffer{};
    std::array<std::uint8_t, k_work_buffer_size> out_buffer{};
    std::size_t consumed = 0;
    std::size_t available_in = 0;
    const std::uint8_t* next_in = in_buffer.data();

    for (;;) {
        // Refills the input window only once the decoder has used all of it: a 10000-byte entry
        // goes in as 4096, 4096 and 1808 bytes.
        if (available_in == 0 && consumed < compressed.size()) {
            const std::size_t chunk = std::min(k_work_buffer_size, compressed.size() - consumed);
            std::copy_n(compressed.begin() + static_cast<std::ptrdiff_t>(consumed), chunk, in_buffer.begin());
            consumed += chunk;
            available_in = chunk;
            next_in = in_buffer.data();
        }
        std::size_t available_out = out_buffer.size();
        std::uint8_t* next_out = out_buffer.data();
        const BrotliDecoderResult status = BrotliDecoderDecompressStream(
            decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
        // Whatever the decoder wrote this round, from out_buffer's start up to next_out, is kept
        // before the buffer is reused.
        output.insert(output.end(), out_buffer.data(), next_out);

        switch (status) {
            case BROTLI_DECODER_RESULT_SUCCESS:
                // Trailing bytes after the end of the stream mean the entry is damaged.
                if (available_in != 0 || consumed != compressed.size()) {
                    return std::nullopt;
                }
                return output;
            case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
                // Every byte has been fed and the decoder still wants more, so the stream ends
                // early.
                if (consumed == compressed.size()) {
                    return std::nullopt;  // truncated
                }
                break;
            case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
                break;
            case BROTLI_DECODER_RESULT_ERROR:
            default:
                return std::nullopt;
        }
    }
}

std::optional<std::size_t> asset_table::slot_for(std::string_view key) const noexcept {
    // An empty table has no size to take a modulo by, so every key is absent.
    if (m_slots.empty() || m_displacements.empty()) {
        return std::nullopt;
    }
    const key_hashes h = hash_key(key, m_seed);
    const displacement d = m_displacements[h.bucket % m_displacements.size()];
    return displaced_slot(h, d, m_slots.size());
}

const asset_entry* asset_table::find(std::string_view key) const noexcept {
    const auto slot = slot_for(key);
    if (!slot) {
        return nullptr;
    }
    const asset_entry& entry = m_slots[*slot];
    // Every key hashes to some slot, so the stored key must be compared to reject keys that are
    // not in the table.
    return entry.key == key ? &entry : nullptr;
}

std::span<const std::uint8_t> asset_table::compressed(const asset_entry& entry) const noexcept {
    // Written as length > size - offset so that offset + length cannot wrap: with a 100-byte blob,
    // offset 90 and length 20 fail because 20 > 10.
    if (entry.offset > m_blob.size() || entry.length > m_blob.size() - entry.offset) {
        return {};
    }
    return m_blob.subspan(entry.offset, entry.length);
}

std::optional<bytes> asset_table::get(std::string_view key) const {
    const asset_entry* entry = find(key);
    if (entry == nullptr) {
        return std::nullopt;
    }
    // A decompression failure gives absent, the same as a missing key.
    return brotli_decompress(compressed(*entry));
}

}  // namespace clinora::assets
