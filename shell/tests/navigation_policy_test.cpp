#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

#include "app/navigation_policy.hpp"

namespace clinora::app {
namespace {

// A URI and the target it must be classified as.
struct navigation_case {
    const char* uri;
    navigation_target target;
};

// Names the case in test listings.
inline void PrintTo(const navigation_case& c, std::ostream* out) { *out << '"' << c.uri << '"'; }

class app_window_navigation : public ::testing::TestWithParam<navigation_case> {};

TEST_P(app_window_navigation, goes_where_the_origin_allows) {
    EXPECT_EQ(classify_navigation(GetParam().uri, "clinora://localhost"), GetParam().target)
        << GetParam().uri;
}

// A query right after the host is still an app page; about: pages, the empty URI and blob URLs of
// the app origin are blank; data, file, javascript, ftp and foreign blob URLs are blocked; https,
// http and mailto go to the system browser.
INSTANTIATE_TEST_SUITE_P(
    uris, app_window_navigation,
    ::testing::Values(navigation_case{"clinora://localhost/", navigation_target::app},
                      navigation_case{"clinora://localhost", navigation_target::app},
                      navigation_case{"clinora://localhost/customers/abc?tab=pets#top",
                                      navigation_target::app},
                      navigation_case{"clinora://localhost?x", navigation_target::app},
                      navigation_case{"blob:clinora://localhost/6f1c", navigation_target::blank},
                      navigation_case{"about:blank", navigation_target::blank},
                      navigation_case{"about:srcdoc", navigation_target::blank},
                      navigation_case{"data:text/html,hi", navigation_target::blocked},
                      navigation_case{"", navigation_target::blank},
                      navigation_case{"clinora://localhost.evil.example/", navigation_target::blocked},
                      navigation_case{"clinora://localhostx/", navigation_target::blocked},
                      navigation_case{"https://clinora.vn/help", navigation_target::system_browser},
                      navigation_case{"http://127.0.0.1:8787/", navigation_target::system_browser},
                      navigation_case{"mailto:care@clinora.vn", navigation_target::system_browser},
                      navigation_case{"file:///etc/passwd", navigation_target::blocked},
                      navigation_case{"javascript:alert(1)", navigation_target::blocked},
                      navigation_case{"blob:https://evil.example/1", navigation_target::blocked},
                      navigation_case{"ftp://example.com/", navigation_target::blocked}));

TEST(origin_check, a_look_alike_host_is_another_origin) {
    // "localhost@evil" puts "localhost" in the user-info part, so the host is really "evil"; an
    // empty origin matches nothing.
    EXPECT_FALSE(is_same_origin("clinora://localhost.evil.example/", "clinora://localhost"));
    EXPECT_FALSE(is_same_origin("clinora://localhost@evil/", "clinora://localhost"));
    EXPECT_FALSE(is_same_origin("clinora://localhost:81/", "clinora://localhost"));
    EXPECT_TRUE(is_same_origin("clinora://localhost/index.html", "clinora://localhost"));
    EXPECT_FALSE(is_same_origin("anything", ""));
}

constexpr std::string_view k_origin = "clinora://localhost";

// The request lists the URI, the navigation_kind and then two flags, in that order.
struct decision_case {
    const char* name;
    navigation_request request;
    navigation_decision expected;
};

inline void PrintTo(const decision_case& c, std::ostream* out) { *out << c.name; }

class navigation_decisions : public ::testing::TestWithParam<decision_case> {};

TEST_P(navigation_decisions, outside_effects_need_the_user) {
    // Every case is checked against the same app origin, k_origin.
    EXPECT_EQ(decide_navigation(GetParam().request, k_origin), GetParam().expected);
}

using enum navigation_kind;
using enum navigation_decision;

INSTANTIATE_TEST_SUITE_P(
    requests, navigation_decisions,
    ::testing::Values(
        decision_case{"app page by script", {"clinora://localhost/customers", in_place, false, false}, load},
        decision_case{"app popup by script", {"clinora://localhost/receipt", new_window, false, false}, load},
        decision_case{
            "link clicked by the user", {"https://clinora.vn/help", in_place, true, true}, open_in_browser},
        decision_case{
            "new window from a click", {"https://clinora.vn/help", new_window, true, false}, open_in_browser},
        decision_case{
            "window.open without a click", {"https://clinora.vn/x", new_window, false, false}, ignore},
        decision_case{"script click on a link without the user",
                      {"https://clinora.vn/x", in_place, false, true},
                      ignore},
        decision_case{"frame or location set inside a click handler",
                      {"https://clinora.vn/x", in_place, true, false},
                      ignore},
        decision_case{
            "mailto link clicked", {"mailto:care@clinora.vn", in_place, true, true}, open_in_browser},
        decision_case{"file link clicked", {"file:///etc/passwd", in_place, true, true}, ignore},
        decision_case{"javascript window", {"javascript:alert(1)", new_window, true, false}, ignore}),
    [](const ::testing::TestParamInfo<decision_case>& info) {
        // Characters other than letters and digits become '_', since test names may use only
        // those, so "window.open without a click" becomes "window_open_without_a_click".
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

// With the second argument true (the main window), about:, blob, foreign and empty documents are
// all refused; only app pages are shown.
TEST(shown_documents, the_window_shows_only_app_pages) {
    for (const char* uri : {"about:blank", "about:srcdoc", "blob:clinora://localhost/1",
                            "https://evil.example/", "data:text/html,x", ""}) {
        EXPECT_FALSE(may_show_document(uri, true, k_origin)) << uri;
    }
    EXPECT_TRUE(may_show_document("clinora://localhost/login", true, k_origin));
}

// With the second argument false (a frame), about: pages and blob URLs of the app origin are
// allowed as well, while any foreign or local-file document is still refused.
TEST(shown_documents, frames_show_app_pages_and_their_blank_documents_only) {
    for (const char* uri :
         {"about:blank", "about:srcdoc", "blob:clinora://localhost/1", "clinora://localhost/x"}) {
        EXPECT_TRUE(may_show_document(uri, false, k_origin)) << uri;
    }
    for (const char* uri : {"https://evil.example/", "http://127.0.0.1:9/", "blob:https://evil.example/1",
                            "data:text/html,x", "file:///etc/passwd"}) {
        EXPECT_FALSE(may_show_document(uri, false, k_origin)) << uri;
    }
}

}  // namespace
}  // namespace clinora::app
