/*
 * Tests the embedded asset table and its builder. embed::build_perfect_hash must give each key a
 * distinct slot that the lookup arithmetic (hash_key, the bucket's displacement, displaced_slot)
 * finds again, with a seed independent of key order. Lookups must return each stored key's bytes
 * and nothing for other keys, even when those land on a taken slot. Damaged entries must read as
 * absent, and generated key literals must escape every byte.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "asset_pack.hpp"
#include "assets/asset_table.hpp"
#include "test_support.hpp"

namespace clinora::assets {
namespace {

using testing::small_table;
using testing::to_bytes;

std::vector<std::string> sample_keys(std::size_t count) {
    // Five fixed names come first, then numbered chunk names until there are count keys. A count
    // under five still gets the five.
    std::vector<std::string> keys{"/index.html", "/200.html", "/404.html", "/favicon.ico", "/robots.txt"};
    for (std::size_t i = 0; keys.size() < count; ++i) {
        keys.push_back("/assets/chunk-" + std::to_string(i * 7919) + ".js");
    }
    return keys;
}

TEST(perfect_hash, every_key_gets_its_own_slot) {
    for (const std::size_t count : {1U, 2U, 5U, 96U, 500U}) {
        const auto keys = sample_keys(count);
        const auto layout = embed::build_perfect_hash(keys);
        ASSERT_TRUE(layout) << layout.error_message();
        const std::set<std::size_t> slots(layout.value().slot_of_key.begin(),
                                          layout.value().slot_of_key.end());
        EXPECT_EQ(slots.size(), keys.size()) << "collision among " << count << " keys";
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const auto h = hash_key(keys[k], layout.value().seed);
            // Repeats the table's lookup arithmetic: the bucket picks a displacement, and with the
            // key count that gives the slot the builder recorded.
            const auto d = layout.value().displacements[h.bucket % layout.value().displacements.size()];
            EXPECT_EQ(displaced_slot(h, d, keys.size()), layout.value().slot_of_key[k]);
        }
    }
}

TEST(perfect_hash, the_same_keys_always_give_the_same_layout) {
    auto keys = sample_keys(96);
    const auto first = embed::build_perfect_hash(keys);
    // Reversing the input must not change the seed, so the seed depends only on the set of keys.
    std::reverse(keys.begin(), keys.end());
    const auto second = embed::build_perfect_hash(keys);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first.value().seed, second.value().seed);
}

TEST(perfect_hash, duplicate_keys_are_refused) {
    EXPECT_FALSE(embed::build_perfect_hash({"/a", "/b", "/a"}));
}

TEST(perfect_hash, no_keys_are_refused) { EXPECT_FALSE(embed::build_perfect_hash({})); }

TEST(asset_table_lookup, finds_every_stored_key) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& key : sample_keys(96)) {
        files.emplace_back(key, "contents of " + key);
    }
    const small_table table(files);
    for (const auto& [key, contents] : files) {
        const auto found = table.table().get(key);
        ASSERT_TRUE(found) << key;
        EXPECT_EQ(*found, to_bytes(contents));
    }
}

TEST(asset_table_lookup, rejects_keys_that_hash_to_an_occupied_slot) {
    const small_table table(
        testing::file_list{{"/index.html", "a"}, {"/logo.png", "b"}, {"/robots.txt", "c"}});
    // With a minimal perfect hash every slot is taken, so each of these lands on a stored entry
    // and only the key comparison can turn it away.
    using namespace std::string_literals;
    for (const std::string& key :
         {"/index.htm"s, "/Index.html"s, "index.html"s, "/logo.png/"s, ""s, "/"s, "/robots.txt\0"s}) {
        // slot_for gives a slot for any string, but find and get must still fail because the
        // stored key differs. That includes the copy with a trailing NUL, which only a comparison
        // that includes length can tell apart.
        const auto slot = table.table().slot_for(key);
        ASSERT_TRUE(slot.has_value());
        EXPECT_NE(table.table().entries()[*slot].key, key);
        EXPECT_EQ(table.table().find(key), nullptr) << key;
        EXPECT_FALSE(table.table().get(key)) << key;
    }
}

TEST(asset_table_lookup, an_empty_table_has_nothing) {
    const asset_table empty(0, {}, {}, {});
    EXPECT_EQ(empty.find("/index.html"), nullptr);
    EXPECT_FALSE(empty.get("/index.html"));
}

TEST(asset_table_lookup, round_trips_binary_and_empty_files) {
    std::mt19937 random(7);
    std::string binary(100000, '\0');
    for (auto& c : binary) {
        c = static_cast<char>(random() & 0xFFU);
    }
    const small_table table(testing::file_list{
        {"/empty.txt", ""}, {"/noise.bin", binary}, {"/text.js", std::string(50000, 'x')}});
    EXPECT_EQ(*table.table().get("/empty.txt"), to_bytes(""));
    EXPECT_EQ(*table.table().get("/noise.bin"), to_bytes(binary));
    EXPECT_EQ(*table.table().get("/text.js"), to_bytes(std::string(50000, 'x')));
}

class corrupt_entry : public ::testing::TestWithParam<const char*> {};

TEST_P(corrupt_entry, counts_as_absent) {
    small_table table(
        testing::file_list{{"/index.html", std::string(20000, 'a') + "end"}, {"/other.js", "other"}});
    auto& slot = table.slot("/index.html");
    const std::string damage = GetParam();
    auto begin = table.packed.blob.begin() + slot.offset;
    // The garbage case keeps offset and length in range, so only a check of the bytes themselves
    // can reject it. The other cases break the bounds or overlap the next entry.
    if (damage == "truncated") {
        slot.length /= 2;
    } else if (damage == "garbage") {
        std::fill_n(begin, slot.length, std::uint8_t{0xFF});
    } else if (damage == "trailing") {
        slot.length += 1;  // swallows the first byte of the next entry
    } else if (damage == "out of range") {
        slot.offset = static_cast<std::uint32_t>(table.packed.blob.size());
    }
    // Rebuilds the table view from the edited pack. /other.js must still be found, so the damage
    // stays local to one entry.
    table.refresh();
    EXPECT_FALSE(table.table().get("/index.html"));
    EXPECT_TRUE(table.table().get("/other.js"));
}

INSTANTIATE_TEST_SUITE_P(damage, corrupt_entry,
                         ::testing::Values("truncated", "garbage", "trailing", "out of range"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // gtest parameter names may only hold letters, digits and
                             // underscores, so spaces become underscores.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(generated_sources, key_literals_survive_any_byte) {
    EXPECT_EQ(embed::cpp_string_literal("/a\"b\\c"), "\"/a\\\"b\\\\c\"");
    // Bytes are written as three-digit octal escapes, so a digit that follows, such as the 1 here,
    // cannot be read as part of the escape.
    EXPECT_EQ(embed::cpp_string_literal("\n1"), "\"\\0121\"");
    EXPECT_EQ(embed::cpp_string_literal("\xC3\xA9"), "\"\\303\\251\"");
}

}  // namespace
}  // namespace clinora::assets
