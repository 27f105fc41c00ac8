/*
 * Checks the embedded asset table against the front-end build directory named by
 * CLINORA_TEST_DIST_DIR: every regular file there must come back byte for byte under the key "/"
 * plus its path relative to that directory. Matching file and entry counts, together with every
 * file being found, leave no room for entries without a file on disk. A second test checks that
 * embedded_asset_totals agrees with the table's entry lengths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/embedded_assets.hpp"

namespace clinora::assets {
namespace {

namespace fs = std::filesystem;

TEST(embedded_assets, every_file_of_the_front_end_build_round_trips_byte_exact) {
    const fs::path dist = CLINORA_TEST_DIST_DIR;
    const asset_table& table = embedded_assets();
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dist)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        // generic_string uses '/' separators, so a file at assets/app.js gets the key
        // "/assets/app.js" on any platform.
        const std::string key = "/" + fs::relative(entry.path(), dist).generic_string();
        std::ifstream in(entry.path(), std::ios::binary);
        const bytes on_disk{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto embedded = table.get(key);
        // A nullopt result covers both a missing key and an entry that cannot be read back.
        ASSERT_TRUE(embedded) << key << " is missing or damaged";
        EXPECT_TRUE(*embedded == on_disk) << key << " differs from the file on disk (" << embedded->size()
                                          << " bytes embedded, " << on_disk.size() << " on disk)";
    }
    EXPECT_EQ(table.entries().size(), files);
    EXPECT_TRUE(table.get("/index.html")) << "the start document is embedded";
}

TEST(embedded_assets, totals_match_the_table) {
    const auto totals = embedded_asset_totals();
    std::size_t compressed = 0;
    for (const auto& entry : embedded_assets().entries()) {
        // Sums each entry's stored length, which the totals report as compressed_bytes.
        compressed += entry.length;
    }
    EXPECT_EQ(totals.compressed_bytes, compressed);
    EXPECT_GT(totals.raw_bytes, 0U);
}

}  // namespace
}  // namespace clinora::assets
