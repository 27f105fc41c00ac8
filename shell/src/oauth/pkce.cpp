// Percent-encoding, Base64url, random strings and the S256 code challenge.

#include <array>
#include <vector>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "oauth/google_oauth.hpp"

namespace google_oauth {

namespace {

// The RFC 3986 unreserved set; urlencoding_encode copies these bytes as they are and escapes every
// other byte.
bool is_unreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

// ERR_get_error pops the earliest queued OpenSSL error for this thread. The formatted text is
// truncated to the 256-byte buffer, which stays NUL-terminated.
std::string openssl_error_text() {
    std::array<char, 256> buffer{};
    ERR_error_string_n(ERR_get_error(), buffer.data(), buffer.size());
    return buffer.data();
}

}  // namespace

// Each byte outside the unreserved set becomes "%" plus two uppercase hex digits, high nibble
// first: a space (0x20) gives "%20" and "+" gives "%2B". Because "&", "=" and "+" are always
// escaped, a value cannot split or change a query or form field. The reservation covers the worst
// case, where every byte is escaped.
std::string urlencoding_encode(std::string_view text) {
    static constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (is_unreserved(byte)) {
            encoded.push_back(character);
        } else {
            encoded.push_back('%');
            encoded.push_back(hex[byte >> 4U]);
            encoded.push_back(hex[byte & 0x0FU]);
        }
    }
    return encoded;
}

// URL-safe Base64 with "-" and "_" and no "=" padding. The reservation is ceil(4n/3): for 32
// bytes, (128+2)/3 = 43 characters.
std::string base64url_encode(std::string_view bytes) {
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string encoded;
    encoded.reserve((bytes.size() * 4 + 2) / 3);
    std::size_t index = 0;
    for (; index + 3 <= bytes.size(); index += 3) {
        const std::uint32_t group = (static_cast<unsigned char>(bytes[index]) << 16U) |
                                    (static_cast<unsigned char>(bytes[index + 1]) << 8U) |
                                    static_cast<unsigned char>(bytes[index + 2]);
        encoded.push_back(alphabet[(group >> 18U) & 0x3FU]);
        encoded.push_back(alphabet[(group >> 12U) & 0x3FU]);
        encoded.push_back(alphabet[(group >> 6U) & 0x3FU]);
        encoded.push_back(alphabet[group & 0x3FU]);
    }
    // Leftover bytes are zero-filled to a whole character and no padding is added. One byte (8
    // bits) gives 2 characters, and two bytes (16 bits) give 3. For example, 32 bytes give 10 full
    // groups (40 characters) plus 3 characters, for 43 in all.
    const std::size_t rest = bytes.size() - index;
    if (rest == 1) {
        const std::uint32_t group = static_cast<unsigned char>(bytes[index]) << 16U;
        encoded.push_back(alphabet[(group >> 18U) & 0x3FU]);
        encoded.push_back(alphabet[(group >> 12U) & 0x3FU]);
    } else if (rest == 2) {
        const std::uint32_t group = (static_cast<unsigned char>(bytes[index]) << 16U) |
                                    (static_cast<unsigned char>(bytes[index + 1]) << 8U);
        encoded.push_back(alphabet[(group >> 18U) & 0x3FU]);
        encoded.push_back(alphabet[(group >> 12U) & 0x3FU]);
        encoded.push_back(alphabet[(group >> 6U) & 0x3FU]);
    }
    return encoded;
}

// With byte_count 0, RAND_bytes is skipped and the result is an empty string. With 32 bytes the
// result is 43 URL-safe characters.
clinora::result<std::string> random_url_safe_string(std::size_t byte_count) {
    std::vector<unsigned char> bytes(byte_count);
    if (byte_count > 0 && RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        return clinora::make_error(openssl_error_text());
    }
    return base64url_encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// EVP_Digest writes digest_length, which is 32 for SHA-256. Only those 32 bytes are encoded,
// giving a 43-character challenge.
std::string code_challenge_s256(std::string_view code_verifier) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digest_length = 0;
    // SHA-256 over a memory buffer cannot fail short of memory exhaustion.
    EVP_Digest(code_verifier.data(), code_verifier.size(), digest.data(), &digest_length, EVP_sha256(),
               nullptr);
    return base64url_encode(std::string_view(reinterpret_cast<const char*>(digest.data()), digest_length));
}

// Every caller-supplied value is percent-encoded, while the fixed parameters are written
// literally. A "?" is appended directly, so authorization_endpoint must not already carry a query.
std::string build_authorization_url(const authorization_request& request) {
    std::string url(request.authorization_endpoint);
    url += "?client_id=";
    url += urlencoding_encode(request.client_id);
    url += "&redirect_uri=";
    url += urlencoding_encode(request.redirect_uri);
    url += "&response_type=code&scope=";
    url += urlencoding_encode(request.scope);
    url += "&code_challenge=";
    url += urlencoding_encode(request.code_challenge);
    url += "&code_challenge_method=S256&state=";
    url += urlencoding_encode(request.state);
    url += "&prompt=select_account";
    return url;
}

}  // namespace google_oauth
