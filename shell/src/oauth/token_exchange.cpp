// The token request: authorization code + PKCE verifier for the ID token.

#include <array>
#include <memory>
#include <mutex>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "oauth/google_oauth.hpp"
#include "oauth/redirect_decision.hpp"

namespace google_oauth {

namespace {

// The handle and the header list are freed on every return path, including early error returns.
struct curl_easy_deleter {
    void operator()(CURL* handle) const noexcept { curl_easy_cleanup(handle); }
};
struct curl_slist_deleter {
    void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};
using curl_easy_ptr = std::unique_ptr<CURL, curl_easy_deleter>;
using curl_slist_ptr = std::unique_ptr<curl_slist, curl_slist_deleter>;

// The HTTPS client's own limits: give up connecting after 30 s, and give up
// on an answer that stalls (under 1 byte/s) for 60 s.
constexpr long connect_timeout_seconds = 30;
constexpr long stall_limit_seconds = 60;

// curl_global_init must run once per process before any handle is made; call_once ensures this
// even when several exchanges start at the same time.
void initialise_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Returning size*count tells curl that every byte was taken; any other value would abort the
// transfer. curl may call this many times per response, and each call appends.
std::size_t append_to_string(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Prefers the specific text that curl wrote into the error buffer, and falls back to the generic
// text for the code when the buffer is empty.
std::string curl_error_text(CURLcode code, const char* detail) {
    return detail != nullptr && detail[0] != '\0' ? std::string(detail)
                                                  : std::string(curl_easy_strerror(code));
}

}  // namespace

clinora::result<std::string> exchange_code_for_id_token(std::string_view token_endpoint,
                                                        std::string_view client_id,
                                                        std::string_view client_secret, std::string_view code,
                                                        std::string_view code_verifier,
                                                        std::string_view redirect_uri) {
    // Each value is percent-encoded, so a "+" or "&" inside the secret or the code cannot corrupt
    // the form body.
    const std::string body =
        "client_id=" + urlencoding_encode(client_id) + "&client_secret=" + urlencoding_encode(client_secret) +
        "&code=" + urlencoding_encode(code) + "&code_verifier=" + urlencoding_encode(code_verifier) +
        "&grant_type=authorization_code&redirect_uri=" + urlencoding_encode(redirect_uri);

    initialise_curl_once();
    const curl_easy_ptr handle(curl_easy_init());
    if (!handle)
        return clinora::make_error("Đổi authorization code thất bại: " +
                                   std::string(curl_easy_strerror(CURLE_FAILED_INIT)));
    // The header list must stay alive through curl_easy_perform; headers owns it until return.
    curl_slist_ptr headers(curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"));

    // A string_view need not be NUL-terminated, so the endpoint is copied to get a c_str. Both the
    // endpoint and body outlive the perform call, since CURLOPT_POSTFIELDS does not copy the data.
    const std::string endpoint(token_endpoint);
    std::string response_body;
    std::array<char, CURL_ERROR_SIZE> error_detail{};
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, endpoint.c_str());
    // Transfers, including any followed URL, are limited to these two schemes.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals, for example for name-lookup timeouts, which could disturb
    // other threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    // Giving the size explicitly stops curl from measuring the body with strlen.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_to_string);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response_body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_detail.data());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connect_timeout_seconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stall_limit_seconds);

    const CURLcode outcome = curl_easy_perform(curl);
    // The status stays 0 when no response header arrived, for example after a failed connect or
    // name lookup.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);

    // A transport failure with no HTTP answer at all is reported with curl's own text.
    if (outcome != CURLE_OK && status == 0) {
        return clinora::make_error("Đổi authorization code thất bại: " +
                                   curl_error_text(outcome, error_detail.data()));
    }
    // For any status outside 200-299, the body is quoted only if it arrived complete. For example,
    // a 400 answer with {"error":"invalid_grant"} yields a message carrying "HTTP 400" and that
    // body.
    if (status < 200 || status > 299) {
        const std::string text =
            outcome == CURLE_OK
                ? to_valid_utf8(response_body)
                : "<không đọc được body: " + curl_error_text(outcome, error_detail.data()) + ">";
        return clinora::make_error("Google từ chối đổi code (HTTP " + std::to_string(status) + "): " + text);
    }
    if (outcome != CURLE_OK) {
        // The answer broke off after a success status.
        return clinora::make_error("Đổi authorization code thất bại: " +
                                   curl_error_text(outcome, error_detail.data()));
    }

    // Invalid JSON is reported with the parser's message instead of throwing out of this function.
    nlohmann::json answer;
    try {
        answer = nlohmann::json::parse(response_body);
    } catch (const nlohmann::json::exception& failure) {
        return clinora::make_error("Không đọc được phản hồi từ Google: " + std::string(failure.what()));
    }
    // Only a string id_token is accepted. A non-object answer, or an object without that member,
    // returns the whole answer as serialised JSON in the error.
    if (answer.is_object()) {
        const auto id_token = answer.find("id_token");
        if (id_token != answer.end() && id_token->is_string())
            return id_token->get<std::string>();
    }
    return clinora::make_error("Phản hồi của Google thiếu id_token: " + answer.dump());
}

}  // namespace google_oauth
