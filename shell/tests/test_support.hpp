/*
 * Each test gets a directory under the system temp path, named from the process id, suite name and
 * test name, so concurrent runs and separate tests never share files. small_table packs
 * key/content pairs with embed::pack_assets and keeps a packed_table_view over the result, and
 * table() returns that view. A test can edit packed, for example through slot(), but must then
 * call refresh() so the view reflects the change.
 */
#pragma once

// Helpers shared by the shell's tests: a log sink that keeps lines, small packed tables, and a
// scratch directory per test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "asset_pack.hpp"
#include "common/log.hpp"

namespace clinora::testing {

// A fixture with a fresh, empty directory for each test, removed afterwards.
class scratch_directory_test : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("clinora-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing first clears whatever an earlier run left behind if it died before TearDown.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
};

// The whole content of a file, as bytes.
inline std::string file_contents(const std::filesystem::path& file) {
    // Binary mode returns the bytes unchanged, with no newline translation.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct logged_line {
    log_level level;
    std::string text;
};

// Keeps every line in lines, in the order written and with its level. texts filters by level and
// keeps that order.
class capturing_log_sink final : public log_sink {
  public:
    void write(log_level level, std::string_view line) override {
        lines.push_back({level, std::string(line)});
    }
    [[nodiscard]] std::vector<std::string> texts(log_level level) const {
        std::vector<std::string> out;
        for (const auto& line : lines) {
            if (line.level == level) {
                out.push_back(line.text);
            }
        }
        return out;
    }
    std::vector<logged_line> lines;
};

using file_list = std::vector<std::pair<std::string, std::string>>;

inline std::vector<std::uint8_t> to_bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A packed table plus the run-time view over it.
struct small_table {
    // Throws std::runtime_error when packing fails, for example on duplicate keys or an empty
    // list, so a bad fixture stops the test.
    explicit small_table(std::vector<std::pair<std::string, std::string>> files)
        : packed(pack(std::move(files))) {
        // Created only after packed is filled, because the view is built over this object's own
        // packed table.
        view = std::make_unique<embed::packed_table_view>(packed);
    }
    // The returned table belongs to view and stays valid only as long as this small_table and its
    // current view.
    [[nodiscard]] const assets::asset_table& table() const { return view->table(); }

    // Rebuilds the view after `packed` was changed.
    void refresh() { view = std::make_unique<embed::packed_table_view>(packed); }

    // Linear search by key that throws std::out_of_range carrying the key when it is absent. The
    // slot lives in packed, so any edit needs refresh().
    embed::packed_slot& slot(std::string_view key) {
        for (auto& s : packed.slots) {
            if (s.key == key) {
                return s;
            }
        }
        throw std::out_of_range(std::string(key));
    }

    embed::packed_table packed;
    std::unique_ptr<embed::packed_table_view> view;

  private:
    static embed::packed_table pack(std::vector<std::pair<std::string, std::string>> files) {
        std::vector<embed::source_file> sources;
        for (auto& [key, contents] : files) {
            sources.push_back({key, to_bytes(contents)});
        }
        // pack_assets sorts the files by key and places each slot by perfect hash, so slot order
        // need not match the list given.
        auto packed = embed::pack_assets(std::move(sources));
        if (!packed) {
            throw std::runtime_error(packed.error_message());
        }
        return std::move(packed).value();
    }
};

}  // namespace clinora::testing
