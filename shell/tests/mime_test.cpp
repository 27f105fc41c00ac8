/*
 * Tests mime_type_for, which picks a MIME type from a path and its contents. A known leading byte
 * signature wins over the extension, except for .svg files, which are always typed by extension.
 * Otherwise a table of extensions decides, and text/html is used for an unknown extension, an
 * upper-case extension or no extension at all. mime_from_signature must find nothing in plain
 * text, including empty input.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "assets/mime.hpp"

namespace clinora::assets {
namespace {

// Copies each char of the text into one byte of the result.
std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

struct signature_case {
    std::string_view contents;
    std::string_view mime;
};

// Names the case in test listings.
inline void PrintTo(const signature_case& c, std::ostream* out) { *out << '"' << c.mime << '"'; }

class content_signature : public ::testing::TestWithParam<signature_case> {};

// The same contents are typed once under a ".txt" name and once with no extension, so only the
// signature can give the expected type.
TEST_P(content_signature, names_the_type_whatever_the_extension) {
    const auto contents = bytes_of(GetParam().contents);
    EXPECT_EQ(mime_type_for("file.txt", contents), GetParam().mime);
    EXPECT_EQ(mime_type_for("no-extension", contents), GetParam().mime);
}

using namespace std::string_view_literals;
INSTANTIATE_TEST_SUITE_P(known_formats, content_signature,
                         ::testing::Values(signature_case{"\x89PNG\r\n\x1A\n...."sv, "image/png"},
                                           signature_case{"\xFF\xD8\xFF\xE0\x00\x10JFIF"sv, "image/jpeg"},
                                           signature_case{"GIF89a...."sv, "image/gif"},
                                           signature_case{"RIFF\x10\x00\x00\x00WEBPVP8 "sv, "image/webp"},
                                           signature_case{"\x00\x00\x01\x00\x06\x00"sv,
                                                          "image/vnd.microsoft.icon"},
                                           signature_case{"wOFF\x00\x01\x00\x00"sv, "font/woff"},
                                           signature_case{"wOF2\x00\x01\x00\x00"sv, "font/woff2"},
                                           signature_case{"\x00\x01\x00\x00\x00\x10"sv, "font/ttf"},
                                           signature_case{"OTTO\x00\x10"sv, "font/otf"},
                                           signature_case{"%PDF-1.7\n"sv, "application/pdf"}));

TEST(content_signature_rules, plain_text_has_no_signature) {
    // None of these inputs matches a signature, so the type is left to the extension.
    for (const std::string_view text :
         {"User-agent: *\n"sv, "<!doctype html>"sv, "export {}"sv, ""sv, "\xEF\xBB\xBFhi"sv}) {
        EXPECT_FALSE(mime_from_signature(bytes_of(text))) << text;
    }
}

TEST(content_signature_rules, svg_files_are_typed_by_extension_only) {
    // Contents with an image signature are still typed as SVG, since the .svg extension is checked
    // before any signature.
    EXPECT_EQ(mime_type_for("logo.svg", bytes_of("\x89PNG\r\n\x1A\n"sv)), "image/svg+xml");
}

struct extension_case {
    std::string_view path;
    std::string_view mime;
};

// Names the case in test listings.
inline void PrintTo(const extension_case& c, std::ostream* out) { *out << '"' << c.path << '"'; }

class file_extension : public ::testing::TestWithParam<extension_case> {};

TEST_P(file_extension, names_the_type_of_text_content) {
    // "some text" matches no signature, so the extension alone decides.
    EXPECT_EQ(mime_type_for(GetParam().path, bytes_of("some text")), GetParam().mime);
}

// "assets/a.b.c.js" is typed by its last extension; "a.JS", "a.webmanifest" and "customers" all
// fall back to text/html, which shows that matching is case-sensitive and that the default is
// text/html rather than octet-stream.
INSTANTIATE_TEST_SUITE_P(
    listed_extensions, file_extension,
    ::testing::Values(extension_case{"a.css", "text/css"}, extension_case{"a.less", "text/css"},
                      extension_case{"a.sass", "text/css"}, extension_case{"a.styl", "text/css"},
                      extension_case{"a.csv", "text/csv"}, extension_case{"a.html", "text/html"},
                      extension_case{"a.ico", "image/vnd.microsoft.icon"},
                      extension_case{"a.js", "text/javascript"}, extension_case{"a.mjs", "text/javascript"},
                      extension_case{"a.json", "application/json"},
                      extension_case{"a.jsonld", "application/ld+json"}, extension_case{"a.mp4", "video/mp4"},
                      extension_case{"a.rtf", "application/rtf"}, extension_case{"a.svg", "image/svg+xml"},
                      extension_case{"a.txt", "text/plain"},
                      extension_case{"a.bin", "application/octet-stream"},
                      extension_case{"assets/a.b.c.js", "text/javascript"},
                      extension_case{"firebase-messaging-sw.js", "text/javascript"},
                      extension_case{"a.webmanifest", "text/html"}, extension_case{"a.JS", "text/html"},
                      extension_case{"customers", "text/html"}));

}  // namespace
}  // namespace clinora::assets
