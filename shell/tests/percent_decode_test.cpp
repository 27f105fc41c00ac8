/*
 * Checks percent_decode_utf8_lossy on path strings with one parameterized test. Each decode_case
 * pairs an input with the exact bytes expected. The cases cover plain text, encoded ASCII and
 * multi-byte UTF-8, a '%' that lacks two hex digits, and ill-formed UTF-8 that must turn into
 * replacement characters.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "assets/percent_decode.hpp"

namespace clinora::assets {
namespace {

// Both fields are C strings, so no case can put a NUL byte in its input or its expected output.
struct decode_case {
    const char* input;
    const char* decoded;
};

// Names the case in test listings.
inline void PrintTo(const decode_case& c, std::ostream* out) { *out << '"' << c.input << '"'; }

class percent_decoding : public ::testing::TestWithParam<decode_case> {};

TEST_P(percent_decoding, decodes_as_utf8_replacing_invalid_sequences) {
    EXPECT_EQ(percent_decode_utf8_lossy(GetParam().input), GetParam().decoded);
}

// Spliced into expected outputs by adjacent string-literal concatenation, and undefined after the
// suite.
#define FFFD "\xEF\xBF\xBD"

// '+' is left alone because only %XX escapes are decoded. %C0%AF gives two replacements because C0
// cannot start any valid sequence. In %E2%82%41 the ill-formed part stops before the A, which then
// decodes normally.
INSTANTIATE_TEST_SUITE_P(
    paths, percent_decoding,
    ::testing::Values(
        decode_case{"/customers", "/customers"}, decode_case{"/records%2Fnew", "/records/new"},
        decode_case{"%41%62", "Ab"}, decode_case{"/a+b", "/a+b"}, decode_case{"/caf%C3%A9", "/caf\xC3\xA9"},
        decode_case{"/%F0%9F%90%B6", "/\xF0\x9F\x90\xB6"}, decode_case{"/raw\xC3\xA9", "/raw\xC3\xA9"},
        // '%' without two hex digits stays literal
        decode_case{"/100%", "/100%"}, decode_case{"/%4", "/%4"}, decode_case{"/%zz", "/%zz"},
        // invalid UTF-8: each maximal ill-formed part becomes one U+FFFD
        decode_case{"/%FF", "/" FFFD}, decode_case{"/%C3", "/" FFFD}, decode_case{"/%C3x", "/" FFFD "x"},
        decode_case{"/%E2%82", "/" FFFD}, decode_case{"/%E2%82%41", "/" FFFD "A"},
        decode_case{"/%C0%AF", "/" FFFD FFFD}, decode_case{"/%ED%A0%80", "/" FFFD FFFD FFFD},
        decode_case{"/%F4%90%80%80", "/" FFFD FFFD FFFD FFFD}, decode_case{"/%80%80", "/" FFFD FFFD}));

#undef FFFD

}  // namespace
}  // namespace clinora::assets
