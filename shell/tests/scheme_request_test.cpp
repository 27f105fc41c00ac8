/*
 * Tests answer_scheme_request, which serves requests on the app scheme from an asset table. It
 * takes the full URI, the path already split from it, the one accepted origin and a log sink. It
 * returns a status, a MIME type and a body, and the parameterized cases pin down which URIs count
 * as that origin and how paths map to files.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/scheme_request.hpp"
#include "test_support.hpp"

namespace clinora::app {
namespace {

using testing::capturing_log_sink;
using testing::small_table;

// Hosts that merely begin with "localhost" or carry it as userinfo must not count as this origin.
constexpr std::string_view k_origin = "clinora://localhost";

struct request_case {
    const char* uri;
    const char* path;
    unsigned status;
    const char* body;
};

inline void PrintTo(const request_case& c, std::ostream* out) { *out << '"' << c.uri << '"'; }

class scheme_request : public ::testing::TestWithParam<request_case> {};

TEST_P(scheme_request, answers_from_the_embedded_files_of_the_app_origin_only) {
    // Only the start document and one script exist, so any path naming neither is answered with
    // /index.html.
    const small_table files({{"/index.html", "start"}, {"/assets/app.js", "export {};"}});
    capturing_log_sink log;
    const auto answer = answer_scheme_request(files.table(), GetParam().uri, GetParam().path, k_origin, log);
    EXPECT_EQ(answer.status, GetParam().status);
    EXPECT_EQ(std::string(answer.body.begin(), answer.body.end()), GetParam().body);
}

// The query is ignored during lookup, so ?v=2 still finds app.js. An empty path serves the start
// document. "..%2F" names no embedded file and gets the start document, not app.js. The hosts
// other, localhost.evil and localhost@evil, and an empty URI, all get 404.
INSTANTIATE_TEST_SUITE_P(
    requests, scheme_request,
    ::testing::Values(
        request_case{"clinora://localhost/", "/", 200, "start"},
        request_case{"clinora://localhost", "", 200, "start"},
        request_case{"clinora://localhost/assets/app.js?v=2", "/assets/app.js", 200, "export {};"},
        request_case{"clinora://localhost/customers/42", "/customers/42", 200, "start"},
        request_case{"clinora://localhost/..%2Fassets/app.js", "/..%2Fassets/app.js", 200, "start"},
        request_case{"clinora://other/assets/app.js", "/assets/app.js", 404, "not found"},
        request_case{"clinora://localhost.evil/", "/", 404, "not found"},
        request_case{"clinora://localhost@evil/", "/", 404, "not found"},
        request_case{"", "/", 404, "not found"}));

TEST(scheme_request_refusal, a_missing_start_document_is_a_readable_not_found) {
    const small_table files(testing::file_list{{"/assets/app.js", "export {};"}});
    capturing_log_sink log;
    // With no /index.html the fallback fails as well.
    const auto answer =
        answer_scheme_request(files.table(), "clinora://localhost/x%FF", "/x%FF", k_origin, log);
    EXPECT_EQ(answer.status, 404u);
    EXPECT_EQ(answer.mime_type, "text/plain; charset=utf-8");
    // The plain-text body names the requested path after lossy percent decoding, so %FF appears as
    // a replacement character instead of a raw invalid byte.
    EXPECT_EQ(std::string(answer.body.begin(), answer.body.end()), "asset not found: /x\xEF\xBF\xBD");
}

}  // namespace
}  // namespace clinora::app
