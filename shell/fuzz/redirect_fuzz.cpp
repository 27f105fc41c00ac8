// libFuzzer target: any request target reaching the loopback server must end
// in a decision, and every text that decision carries must be valid UTF-8
// (it travels to the page as JSON and into the HTML answer).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "oauth/redirect_decision.hpp"

namespace {

constexpr std::string_view expected_state = "Zm9vYmFyYmF6cXV4cXV1eA";

void require_utf8(const std::string& text) {
    if (google_oauth::to_valid_utf8(text) != text)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view target(reinterpret_cast<const char*>(data), size);
    const auto decision = google_oauth::decide_redirect(target, expected_state);
    if (const auto* rejected = std::get_if<google_oauth::rejected_redirect>(&decision)) {
        require_utf8(rejected->page_message);
        require_utf8(rejected->failure);
    } else if (const auto* accepted = std::get_if<google_oauth::accepted_redirect>(&decision)) {
        require_utf8(accepted->code);
        // Acceptance needs the exact state somewhere in the target.
        if (target.find("state=") == std::string_view::npos)
            __builtin_trap();
    }
    return 0;
}
