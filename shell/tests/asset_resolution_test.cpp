/*
 * Tests resolve_request against a small packed table of app files. Each route maps to an asset
 * name and MIME type. Unknown routes fall back step by step to the start page, with a debug line
 * for each miss. A missing start page gives a not-found error, and a damaged copy counts as absent
 * so the fallback continues.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "assets/request_resolver.hpp"
#include "test_support.hpp"

namespace clinora::assets {
namespace {

using testing::capturing_log_sink;
using testing::small_table;

const std::string k_start_page = "<!doctype html><div id=\"app\"></div>";
// Served from the .png name, these bytes are expected to come out as image/jpeg, unlike icon.svg,
// whose type follows its extension.
const std::string k_jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) + "picture";
// An SVG whose first bytes happen to look like a PNG: the extension must still decide.
const std::string k_svg_like_png = "\x89PNG\r\n\x1A\n<svg/>";

small_table app_files() {
    return small_table({
        {"/index.html", k_start_page},
        {"/customers/index.html", "customers copy"},
        {"/records/new/index.html", "new record copy"},
        {"/login-pets.png", k_jpeg},
        {"/icon.svg", k_svg_like_png},
        {"/notes.weird", "plain words"},
        {"/robots.txt", "User-agent: *\nDisallow: /\n"},
        {"/assets/app-1a2b.js", "export {};"},
        {"/assets/app-1a2b.css", "body{}"},
    });
}

struct resolution_case {
    const char* request;
    const char* served_asset;
    const char* mime;
};

// Names the case in test listings.
inline void PrintTo(const resolution_case& c, std::ostream* out) { *out << '"' << c.request << '"'; }

class request_resolution : public ::testing::TestWithParam<resolution_case> {};

TEST_P(request_resolution, serves_the_expected_asset_and_type) {
    const auto files = app_files();
    capturing_log_sink log;
    const auto served = resolve_request(files.table(), GetParam().request, log);
    ASSERT_TRUE(served) << served.error_message();
    EXPECT_EQ(served.value().name, GetParam().served_asset);
    EXPECT_EQ(served.value().mime_type, GetParam().mime);
}

// The cases show the routing rules. An empty or root path is the start page. A directory, with or
// without a trailing slash, is its index.html. An encoded slash is decoded before lookup. Routes
// that name no asset fall back to index.html. An unknown extension is served as text/html.
INSTANTIATE_TEST_SUITE_P(
    app_routes, request_resolution,
    ::testing::Values(resolution_case{"/", "index.html", "text/html"},
                      resolution_case{"", "index.html", "text/html"},
                      resolution_case{"/index.html", "index.html", "text/html"},
                      resolution_case{"/customers/", "customers/index.html", "text/html"},
                      resolution_case{"/customers", "customers/index.html", "text/html"},
                      resolution_case{"/records%2Fnew", "records/new/index.html", "text/html"},
                      resolution_case{"/records/new/", "records/new/index.html", "text/html"},
                      resolution_case{"/appointments/42", "index.html", "text/html"},
                      resolution_case{"/invite/t0k%E2%82", "index.html", "text/html"},
                      resolution_case{"/login-pets.png", "login-pets.png", "image/jpeg"},
                      resolution_case{"/icon.svg", "icon.svg", "image/svg+xml"},
                      resolution_case{"/notes.weird", "notes.weird", "text/html"},
                      resolution_case{"/robots.txt", "robots.txt", "text/plain"},
                      resolution_case{"/assets/app-1a2b.js", "assets/app-1a2b.js", "text/javascript"},
                      resolution_case{"/assets/app-1a2b.css", "assets/app-1a2b.css", "text/css"}));

TEST(request_resolution_log, an_unknown_route_falls_back_step_by_step_to_the_start_page) {
    const auto files = app_files();
    capturing_log_sink log;
    const auto served = resolve_request(files.table(), "/appointments/abc", log);
    ASSERT_TRUE(served);
    EXPECT_EQ(served.value().contents, testing::to_bytes(k_start_page));
    // The fallback order traced for appointments/abc: the name as it is, then with .html, then as
    // a directory index, then the start page. Names are matched without the leading slash.
    EXPECT_EQ(log.texts(log_level::debug),
              (std::vector<std::string>{
                  "asset `appointments/abc` not found; falling back to `appointments/abc.html`",
                  "asset `appointments/abc.html` not found; falling back to `appointments/abc/index.html`",
                  "asset `appointments/abc/index.html` not found; falling back to `index.html`",
              }));
    EXPECT_TRUE(log.texts(log_level::error).empty());
}

TEST(request_resolution_log, an_existing_asset_logs_nothing) {
    const auto files = app_files();
    capturing_log_sink log;
    ASSERT_TRUE(resolve_request(files.table(), "/robots.txt", log));
    // A direct hit writes no line at any level.
    EXPECT_TRUE(log.lines.empty());
}

TEST(request_resolution_failure, without_a_start_page_a_missing_path_is_not_found_with_the_decoded_path) {
    const small_table files(testing::file_list{{"/robots.txt", "User-agent: *"}});
    capturing_log_sink log;
    // Without index.html nothing catches the miss. The message shows the path with its escapes
    // decoded and the trailing slash dropped, and the same text is logged once as an error.
    const auto served = resolve_request(files.table(), "/caf%C3%A9/", log);
    ASSERT_FALSE(served);
    EXPECT_EQ(served.error_message(), "asset not found: /caf\xC3\xA9");
    EXPECT_EQ(log.texts(log_level::error), std::vector<std::string>{"asset not found: /caf\xC3\xA9"});
}

TEST(request_resolution_failure, a_corrupt_route_copy_counts_as_absent_and_the_fallback_continues) {
    auto files = app_files();
    auto& copy = files.slot("/customers/index.html");
    // Overwrites the route's bytes in the blob, and refresh() rebuilds the table, so the entry
    // stays listed but reads as absent. Resolution must skip it and reach index.html.
    std::fill_n(files.packed.blob.begin() + copy.offset, copy.length, std::uint8_t{0xFF});
    files.refresh();

    capturing_log_sink log;
    const auto served = resolve_request(files.table(), "/customers/", log);
    ASSERT_TRUE(served);
    EXPECT_EQ(served.value().name, "index.html");
}

}  // namespace
}  // namespace clinora::assets
