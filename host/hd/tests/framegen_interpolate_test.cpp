// In-between block interpolation on shifted synthetic images: the block and
// pixel acceptance thresholds, the boxes that mark cells, the frame edge.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framegen_classify.h"
#include "framegen_interpolate.h"

namespace {

constexpr int kW = 342;
constexpr int kH = 224;
constexpr int kMargin = 43;

uint32_t gray(int v) { return static_cast<uint32_t>(v) * 0x010101u; }

struct FramegenInterpolateTest : ::testing::Test {
    std::vector<int> texture = std::vector<int>(kW * kH);
    std::vector<int> error = std::vector<int>(kW * kH, 0);
    std::vector<uint32_t> current = std::vector<uint32_t>(kW * kH);
    std::vector<uint32_t> previous = std::vector<uint32_t>(kW * kH);
    std::vector<uint32_t> out;
    std::unique_ptr<FramegenCapture> capture = std::make_unique<FramegenCapture>();
    FramegenStats stats{};

    void SetUp() override {
        uint32_t seed = 12345;
        for (int& t : texture) {
            seed = seed * 1103515245u + 12345u;
            t = 60 + static_cast<int>((seed >> 16) % 131);
        }
    }
    int T(int x, int y) const { return x < kW ? texture[y * kW + x] : 0; }
    // The previous render is the current one two pixels to the left (a true
    // half-motion of +1), with `error` added to its luma.
    void build() {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                current[y * kW + x] = gray(T(x, y));
                previous[y * kW + x] = gray(T(x + 2, y) + error[y * kW + x]);
            }
        out = current;
    }
    void box(int screen_x, int y, int size) {
        FramegenBox& b = capture->boxes[capture->box_count++];
        b = FramegenBox{static_cast<int16_t>(screen_x), static_cast<int16_t>(y), static_cast<int16_t>(size),
                        static_cast<int16_t>(size)};
    }
    void run() {
        framegen_interpolate_frame(out.data(), kW * 4, current.data(), kW * 4, previous.data(), kW * 4, kW, kH,
                                   capture.get(), 0, kMargin, &stats);
    }
};

TEST_F(FramegenInterpolateTest, BlockThreshold) {
    // Block at (40, 40): its samples of the previous render under the motion
    // (+1, 0) are columns 37..44 and rows 38..45. 63 x 17 + last = 1112 or
    // 1113, plus the ring penalty of 40.
    uint32_t moved[2] = {};
    for (int last : {41, 42}) {
        std::fill(error.begin(), error.end(), 0);
        for (int row = 38; row <= 45; ++row)
            for (int col = 37; col <= 44; ++col) error[row * kW + col] = 17;
        error[45 * kW + 44] = last;
        build();
        capture->box_count = 0;
        box(40 - kMargin, 40, 4);
        run();
        EXPECT_EQ(1152 + (last - 41), block_match_cost(kW, kH, 40, 40, 1, 0, 0x40000000) + 40);
        moved[last - 41] = stats.tween_moved;
        EXPECT_GT(stats.tween_cells, 1u);
    }
    EXPECT_EQ(moved[0], moved[1] + 1);
}

TEST_F(FramegenInterpolateTest, PixelThreshold) {
    // Pixel (60, 60): its 3 x 3 samples of the previous render under (+1, 0)
    // are columns 58..60, rows 59..61.
    for (int extra : {0, 1}) {
        std::fill(error.begin(), error.end(), 0);
        for (int row = 59; row <= 61; ++row)
            for (int col = 58; col <= 60; ++col) error[row * kW + col] = 18;
        error[61 * kW + 60] += extra;
        build();
        capture->box_count = 0;
        box(60 - kMargin, 60, 4);
        run();
        EXPECT_EQ(162 + extra, pixel_match_cost(kW, kH, 60, 60, 1, 0));
        const uint32_t expected = extra ? current[60 * kW + 60] : current[60 * kW + 61];
        EXPECT_EQ(expected, out[60 * kW + 60]) << extra;
        EXPECT_EQ(current[50 * kW + 51], out[50 * kW + 50]);  // an error-free pixel moves
        EXPECT_GT(stats.tween_pixels, 0u);
    }
}

TEST_F(FramegenInterpolateTest, NothingMarkedLeavesEverythingAlone) {
    build();
    stats.tween_cells = 7;
    stats.tween_moved = 8;
    stats.tween_pixels = 9;
    const std::vector<uint32_t> before = out;
    run();  // no boxes
    box(-95, 50, 8);  // grown area ends at column -32
    box(0, 240, 8);   // grown area starts below the frame
    run();
    EXPECT_EQ(before, out);
    EXPECT_EQ(7u, stats.tween_cells);
    EXPECT_EQ(8u, stats.tween_moved);
    EXPECT_EQ(9u, stats.tween_pixels);
    // Missing buffers or a width past 342 do nothing either.
    box(100, 100, 8);
    framegen_interpolate_frame(out.data(), kW * 4, current.data(), kW * 4, nullptr, kW * 4, kW, kH, capture.get(), 0,
                               kMargin, &stats);
    framegen_interpolate_frame(out.data(), kW * 4, current.data(), kW * 4, previous.data(), kW * 4, 344, kH,
                               capture.get(), 0, kMargin, &stats);
    EXPECT_EQ(before, out);
    EXPECT_EQ(7u, stats.tween_cells);
}

TEST_F(FramegenInterpolateTest, EdgeBlocksAreAlwaysSearched) {
    // Identical renders: inside the frame every block agrees at (0, 0), at
    // the edge the samples outside cost 96 each.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) current[y * kW + x] = previous[y * kW + x] = gray(T(x, y));
    out = current;
    box(-kMargin, 0, 8);
    run();
    EXPECT_EQ(0, block_match_cost(kW, kH, 20, 20, 0, 0, 0));
    EXPECT_EQ(8 * 96, block_match_cost(kW, kH, 0, 0, 0, 0, 0));
    EXPECT_EQ(28 * 96, block_match_cost(kW, kH, 0, 0, 0, 0, 0x40000000));
    EXPECT_EQ(96, luma_abs_diff(framegen_interpolate_luma(0), framegen_interpolate_luma(1), kW, kH, -1, 0, 0, 0));
    EXPECT_EQ(25u, stats.tween_cells);  // 5 x 5 cells around the corner box
    EXPECT_EQ(current, out);
}

} // namespace
