#pragma once

// Hash-and-displace perfect hashing shared by the build-time generator and the run-time lookup.
//
// One 64-bit pass over the key yields three 32-bit values: `bucket` picks a displacement pair
// (d1, d2) and the slot is (d2 + d1 * f1 + f2) mod n. The generator chooses the pairs so that every
// key of the table lands on its own slot; a lookup then costs one hash and one key comparison.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace clinora::assets {

struct key_hashes {
    std::uint32_t bucket;
    std::uint32_t f1;
    std::uint32_t f2;
};

struct displacement {
    std::uint32_t d1;
    std::uint32_t d2;
};

constexpr std::uint64_t mix64(std::uint64_t x) noexcept {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

constexpr key_hashes hash_key(std::string_view key, std::uint64_t seed) noexcept {
    std::uint64_t h = 0xcbf29ce484222325ULL ^ mix64(seed);
    for (const char c : key) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    const std::uint64_t a = mix64(h);
    const std::uint64_t b = mix64(a ^ 0x9e3779b97f4a7c15ULL);
    return key_hashes{static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(a),
                      static_cast<std::uint32_t>(b)};
}

constexpr std::size_t displaced_slot(const key_hashes& h, displacement d, std::size_t slot_count) noexcept {
    const std::uint32_t mixed = d.d2 + d.d1 * h.f1 + h.f2;  // wraps modulo 2^32 on purpose
    return static_cast<std::size_t>(mixed) % slot_count;
}

}  // namespace clinora::assets
