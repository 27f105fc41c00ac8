#include <gtest/gtest.h>

#include <ostream>

#include "app/navigation_policy.hpp"

namespace clinora::app {
namespace {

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

INSTANTIATE_TEST_SUITE_P(
    uris, app_window_navigation,
    ::testing::Values(navigation_case{"clinora://localhost/", navigation_target::app},
                      navigation_case{"clinora://localhost", navigation_target::app},
                      navigation_case{"clinora://localhost/customers/abc?tab=pets#top",
                                      navigation_target::app},
                      navigation_case{"clinora://localhost?x", navigation_target::app},
                      navigation_case{"blob:clinora://localhost/6f1c", navigation_target::app},
                      navigation_case{"about:blank", navigation_target::blank},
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
    EXPECT_FALSE(is_same_origin("clinora://localhost.evil.example/", "clinora://localhost"));
    EXPECT_FALSE(is_same_origin("clinora://localhost@evil/", "clinora://localhost"));
    EXPECT_FALSE(is_same_origin("clinora://localhost:81/", "clinora://localhost"));
    EXPECT_TRUE(is_same_origin("clinora://localhost/index.html", "clinora://localhost"));
    EXPECT_FALSE(is_same_origin("anything", ""));
}

}  // namespace
}  // namespace clinora::app
