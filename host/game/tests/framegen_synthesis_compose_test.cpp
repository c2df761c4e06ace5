// Frame generation end to end with the synthesis: the composer, the tween
// driver and the pair driver over a synthetic sequence, two output frames per
// emulated frame, written as PNG sheets into the build folder.
#include "game_fixture.h"

#include "util/env.h"
#include "frame_compose.h"
#include "framegen_synthesis_scene.h"
#include "hd.h"
#include "runtime.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "ws_geometry.h"

#include <atomic>
#include <string>
#include <vector>

// The counting allocator of this test executable (widescreen_compose_test.cpp).
extern std::atomic<bool> g_counting;
extern std::atomic<long> g_allocations;

namespace {

using namespace framegen_scene;
constexpr uint32_t kPitch = kWidth * 4;
constexpr uint32_t kUnwritten = 0x00FF00FFu;
constexpr int kFrames = 8;

struct FramegenSynthesisComposeTest : GameHostTest {
    std::vector<uint32_t> fb = std::vector<uint32_t>(kWidth * kRows, 0);
    std::vector<uint32_t> first = std::vector<uint32_t>(kWidth * kRows, 0);
    std::vector<uint32_t> mid = std::vector<uint32_t>(kWidth * kRows, 0);
    std::vector<std::vector<uint32_t>> emulated;
    FramegenStats stats{};
    void SetUp() override {
        GameHostTest::SetUp();
        boot(game_test_image({{0x8000, {0x18, 0xFB, 0xCB, 0x80, 0xFD}}}));  // CLC XCE, WAI BRA
        ws_set_widescreen(true);
        ASSERT_EQ(kWidth, ws_frame_width());
        ws_bind_framebuffer(fb.data(), kPitch);
        framegen_set_capture(true);
        paint(ppu());
    }
    void TearDown() override {
        framegen_set_capture(false);
        GameHostTest::TearDown();
    }
    static PpuState* ppu() { return runtime_console()->ppu; }
    // One host frame as the front end runs it: the emulated frame and its
    // composition, the tween driver into the in-between buffer, then the
    // pair driver; both output buffers start as a marker colour, so a pixel
    // left unwritten shows.
    // With `count`, the allocations of the frame's work are counted.
    void host_frame(bool count = false) {
        std::fill(mid.begin(), mid.end(), kUnwritten);
        std::fill(first.begin(), first.end(), kUnwritten);
        g_counting = count;
        runtime_run_frame(0);
        ws_compose_frame();
        const int made = framegen_render_tween(mid.data(), kPitch, &stats);
        framegen_render_pair(fb.data(), first.data(), mid.data(), made != 0, &stats);
        g_counting = false;
        emulated.push_back(fb);
    }
    static bool written(const std::vector<uint32_t>& v) {
        return std::find(v.begin(), v.end(), kUnwritten) == v.end();
    }
    static bool rows_equal(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int y0, int y1) {
        return std::equal(a.begin() + y0 * kWidth, a.begin() + y1 * kWidth, b.begin() + y0 * kWidth);
    }
};

TEST_F(FramegenSynthesisComposeTest, MovingSequenceGivesTwoFramesPerEmulatedFrame) {
    Sheet sheet(kFrames);
    uint32_t actors = 0, pixels = 0;
    for (int f = 0; f < kFrames; ++f) {
        sequence_frame(ppu(), f);
        if (f == 2) g_allocations = 0;
        host_frame(f >= 2);
        const int seq = f + 1;
        const int shown = std::max(1, seq - 4);
        EXPECT_TRUE(written(first)) << f;
        EXPECT_TRUE(written(mid)) << f;
        EXPECT_EQ(static_cast<uint32_t>(shown), stats.pose_source_frame) << f;
        EXPECT_EQ(0u, stats.pose_mismatch) << f;
        // BG1 carries the level: shown at its own position, so its rows of
        // the first half are the shown emulated frame's.
        EXPECT_TRUE(rows_equal(first, emulated[shown - 1], 0, kBg1Rows)) << f;
        actors += stats.pose_actors;
        pixels += stats.pose_pixels;
        sheet.put(f, 0, emulated[shown - 1].data());
        sheet.put(f, 1, first.data());
        sheet.put(f, 2, mid.data());
    }
    EXPECT_EQ(0, g_allocations.load());
    // The pose change at the fifth frame is blended in while frames before
    // it are shown; BG2 moves in half-pixel steps.
    EXPECT_GT(actors, 0u);
    EXPECT_GT(pixels, 0u);
    write_png(std::string(QVR1_BINARY_DIR) + "/artefacts", "framegen_synthesis_pairs", sheet.px, 3 * kWidth,
              kRows * kFrames);
}

TEST_F(FramegenSynthesisComposeTest, WhereNothingMovesBothHalvesAreTheEmulatedFrame) {
    for (int f = 0; f < kFrames; ++f) {
        sequence_frame(ppu(), 0);
        host_frame();
        ASSERT_EQ(0u, stats.pose_mismatch) << f;
        EXPECT_EQ(fb, first) << f;
        EXPECT_EQ(fb, mid) << f;
        EXPECT_EQ(0u, stats.pose_pixels) << f;
    }
}

} // namespace
