#include <gtest/gtest.h>

#include <optional>

#include "app/window_geometry.hpp"

namespace clinora::app {
namespace {

struct size_case {
    std::optional<int> width;
    std::optional<int> height;
    window_size expected;
};

class popup_sizes : public ::testing::TestWithParam<size_case> {};

TEST_P(popup_sizes, follow_the_request_within_bounds) {
    const window_config& main = k_app_config.windows[0];
    EXPECT_EQ(popup_size(GetParam().width, GetParam().height, main), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    requests, popup_sizes,
    ::testing::Values(size_case{420, 640, {420, 640}},                     // a narrow printable page
                      size_case{std::nullopt, std::nullopt, {1280, 800}},  // nothing asked: main size
                      size_case{500, std::nullopt, {500, 800}}, size_case{0, -5, {1280, 800}},  // not a size
                      size_case{10, 10, {320, 240}},            // too small to use
                      size_case{100000, 100000, {3840, 2160}},  // off any screen
                      size_case{1024, 640, {1024, 640}}));

}  // namespace
}  // namespace clinora::app
