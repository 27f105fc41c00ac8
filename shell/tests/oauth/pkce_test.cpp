/*
 * Checks the building blocks the login flow uses: percent-encoding, random URL-safe strings,
 * unpadded base64url, the S256 code challenge and the authorization URL layout. Each is tested
 * with fixed input and output pairs except the random strings, which are checked for length,
 * alphabet and non-repetition.
 */
#include <gtest/gtest.h>

#include <string>

#include "oauth/google_oauth.hpp"

namespace {

using google_oauth::urlencoding_encode;

struct encoding_case {
    std::string input;
    std::string expected;
};

class urlencoding_encode_test : public testing::TestWithParam<encoding_case> {};

// Only A–Z, a–z, 0–9 and - . _ ~ pass through; every other byte, including space and each byte of
// multi-byte UTF-8, becomes %XX with uppercase hex, e.g. "Đăng" gives %C4%90%C4%83ng and byte 0xFF
// gives %FF.
TEST_P(urlencoding_encode_test, encodes_every_byte_outside_the_unreserved_set) {
    EXPECT_EQ(urlencoding_encode(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(table, urlencoding_encode_test,
                         testing::Values(encoding_case{"", ""}, encoding_case{"AZaz09-._~", "AZaz09-._~"},
                                         encoding_case{"openid email profile", "openid%20email%20profile"},
                                         encoding_case{"a+b=c&d/e?f#g%", "a%2Bb%3Dc%26d%2Fe%3Ff%23g%25"},
                                         encoding_case{"http://127.0.0.1:5000",
                                                       "http%3A%2F%2F127.0.0.1%3A5000"},
                                         encoding_case{"Đăng", "%C4%90%C4%83ng"},
                                         encoding_case{std::string("\x00\x7f\xff", 3), "%00%7F%FF"}));

// True only for characters of the base64url alphabet, with no '=' padding allowed.
bool is_url_safe(const std::string& text) {
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_") ==
           std::string::npos;
}

TEST(random_url_safe_string, verifier_and_state_have_fixed_length_and_alphabet) {
    for (int round = 0; round < 50; ++round) {
        const auto verifier = google_oauth::random_url_safe_string(64);
        const auto state = google_oauth::random_url_safe_string(16);
        ASSERT_TRUE(verifier && state);
        // The lengths match unpadded base64url of the byte counts: ceil(64 × 4 / 3) = 86, ceil(16
        // × 4 / 3) = 22, and a 32-byte SHA-256 digest gives ceil(32 × 4 / 3) = 43.
        EXPECT_EQ(verifier.value().size(), 86U);
        EXPECT_EQ(state.value().size(), 22U);
        EXPECT_TRUE(is_url_safe(verifier.value())) << verifier.value();
        EXPECT_TRUE(is_url_safe(state.value())) << state.value();
        const auto challenge = google_oauth::code_challenge_s256(verifier.value());
        EXPECT_EQ(challenge.size(), 43U);
        EXPECT_TRUE(is_url_safe(challenge)) << challenge;
    }
}

TEST(random_url_safe_string, two_calls_differ) {
    // Two independent 16-byte draws repeating is practically impossible, so equality points to a
    // broken random source.
    EXPECT_NE(google_oauth::random_url_safe_string(16).value(),
              google_oauth::random_url_safe_string(16).value());
}

TEST(base64url_encode, has_no_padding_for_any_remainder) {
    EXPECT_EQ(google_oauth::base64url_encode("f"), "Zg");
    EXPECT_EQ(google_oauth::base64url_encode("fo"), "Zm8");
    EXPECT_EQ(google_oauth::base64url_encode("foo"), "Zm9v");
    // Bytes FB FF split into 6-bit groups 62, 63 and 60 (last group zero-padded), which the
    // URL-safe alphabet writes as '-', '_' and '8'.
    EXPECT_EQ(google_oauth::base64url_encode("\xfb\xff"), "-_8");
}

TEST(code_challenge_s256, matches_the_rfc_7636_example) {
    EXPECT_EQ(google_oauth::code_challenge_s256("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(build_authorization_url, lists_the_parameters_in_order_with_encoded_values) {
    const std::string url = google_oauth::build_authorization_url({
        .authorization_endpoint = "https://accounts.google.com/o/oauth2/v2/auth",
        .client_id = "123-abc.apps.googleusercontent.com",
        .redirect_uri = "http://127.0.0.1:49152",
        .scope = "openid email profile",
        .code_challenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM",
        .state = "a+b/c",
    });
    // The state's '+' and '/' are encoded as %2B and %2F, and prompt=select_account always comes
    // last.
    EXPECT_EQ(url,
              "https://accounts.google.com/o/oauth2/v2/auth"
              "?client_id=123-abc.apps.googleusercontent.com"
              "&redirect_uri=http%3A%2F%2F127.0.0.1%3A49152"
              "&response_type=code&scope=openid%20email%20profile"
              "&code_challenge=E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"
              "&code_challenge_method=S256&state=a%2Bb%2Fc"
              "&prompt=select_account");
}

}  // namespace
