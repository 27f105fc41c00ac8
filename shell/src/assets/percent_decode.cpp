/*
 * Percent-decodes the text with '+' kept literal, then repairs the resulting bytes into valid
 * UTF-8.
 */
#include "assets/percent_decode.hpp"

#include "common/percent_decoding.hpp"

namespace clinora::assets {

std::string percent_decode_utf8_lossy(std::string_view text) {
    return to_valid_utf8(percent_decode_bytes(text, plus_sign::literal));
}

}  // namespace clinora::assets
