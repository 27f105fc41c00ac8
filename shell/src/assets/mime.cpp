/*
 * Guesses a served file's MIME type. Binary content is recognised by magic bytes at fixed offsets,
 * tried in table order after a separate WebP test. Anything unrecognised falls back to a
 * case-sensitive lookup of the extension, with text/html as the final default.
 */
#include "assets/mime.hpp"

#include <array>
#include <cstddef>

namespace clinora::assets {
namespace {

struct signature {
    std::size_t offset;
    std::string_view magic;
    std::string_view mime;
};

using namespace std::string_view_literals;

// Ordered: the first match wins. WebP is checked separately (RIFF....WEBP).
constexpr std::array k_signatures{
    signature{0, "\x89PNG\r\n\x1A\n"sv, "image/png"sv},
    signature{0, "\xFF\xD8\xFF"sv, "image/jpeg"sv},
    signature{0, "GIF87a"sv, "image/gif"sv},
    signature{0, "GIF89a"sv, "image/gif"sv},
    signature{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"sv},
    signature{0, "wOFF"sv, "font/woff"sv},
    signature{0, "wOF2"sv, "font/woff2"sv},
    signature{0, "\x00\x01\x00\x00\x00"sv, "font/ttf"sv},
    signature{0, "OTTO"sv, "font/otf"sv},
    signature{0, "%PDF-"sv, "application/pdf"sv},
    signature{0, "\x1F\x8B\x08"sv, "application/gzip"sv},
    signature{0, "PK\x03\x04"sv, "application/zip"sv},
    signature{0,
              "\x00"
              "asm"sv,
              "application/wasm"sv},
    signature{4, "ftypavif"sv, "image/avif"sv},
    signature{4, "ftypisom"sv, "video/mp4"sv},
    signature{4, "ftypmp42"sv, "video/mp4"sv},
    signature{0, "\x1A\x45\xDF\xA3"sv, "video/webm"sv},
    signature{0, "OggS"sv, "audio/ogg"sv},
    signature{0, "ID3"sv, "audio/mpeg"sv},
};

bool matches_at(std::span<const std::uint8_t> contents, std::size_t offset, std::string_view magic) {
    // Content shorter than offset plus magic cannot match: a 10-byte file never matches an 8-byte
    // signature at offset 4.
    if (contents.size() < offset + magic.size()) {
        return false;
    }
    for (std::size_t i = 0; i < magic.size(); ++i) {
        // Each magic byte goes through unsigned char so that values above 0x7F compare equal to
        // the stored uint8_t.
        if (contents[offset + i] != static_cast<unsigned char>(magic[i])) {
            return false;
        }
    }
    return true;
}

bool ends_with(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::optional<std::string_view> mime_from_signature(std::span<const std::uint8_t> contents) {
    // WebP needs two markers with four free bytes between them, which a single signature entry
    // cannot express.
    if (matches_at(contents, 0, "RIFF") && matches_at(contents, 8, "WEBP")) {
        return "image/webp";
    }
    for (const signature& s : k_signatures) {
        if (matches_at(contents, s.offset, s.magic)) {
            return s.mime;
        }
    }
    return std::nullopt;
}

std::string_view mime_from_extension(std::string_view path) {
    const auto dot = path.rfind('.');
    // The extension is taken after the last dot, and a path without any '.' is compared whole:
    // "/a/app.min.js" gives "js", while "/route" matches nothing.
    const std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
    struct mapping {
        std::string_view extension;
        std::string_view mime;
    };
    static constexpr std::array k_extensions{
        mapping{"css", "text/css"},
        mapping{"less", "text/css"},
        mapping{"sass", "text/css"},
        mapping{"styl", "text/css"},
        mapping{"csv", "text/csv"},
        mapping{"html", "text/html"},
        mapping{"ico", "image/vnd.microsoft.icon"},
        mapping{"js", "text/javascript"},
        mapping{"mjs", "text/javascript"},
        mapping{"json", "application/json"},
        mapping{"jsonld", "application/ld+json"},
        mapping{"mp4", "video/mp4"},
        mapping{"rtf", "application/rtf"},
        mapping{"svg", "image/svg+xml"},
        mapping{"txt", "text/plain"},
        mapping{"bin", "application/octet-stream"},
    };
    for (const mapping& m : k_extensions) {
        if (m.extension == extension) {
            return m.mime;
        }
    }
    // Any unknown or missing extension, or one written with capital letters, ends up here as HTML.
    return "text/html";
}

std::string_view mime_type_for(std::string_view path, std::span<const std::uint8_t> contents) {
    // SVG is text, so it skips sniffing and always takes its type from the extension.
    if (!ends_with(path, ".svg")) {
        if (const auto sniffed = mime_from_signature(contents)) {
            return *sniffed;
        }
    }
    return mime_from_extension(path);
}

}  // namespace clinora::assets
