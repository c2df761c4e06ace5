// Every entry point that the composer, the frame-generation drivers and the
// front end call, with the arguments those callers pass, and the results they
// get while HD textures and frame generation are off.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "hd.h"

namespace {

// Calls the hd.h functions in their off state and checks that they return neutral results and
// leave the caller's memory unchanged. Nothing is configured first, so the tests rely on the
// starting state of the process. The capture switch is shared between them: the test that turns it
// on also turns it off, because the frame loop in a later test branches on it.
constexpr int kWidth = 342;
constexpr int kLines = 224;

// The result must be the caller's own buffer, not a copy, at three widths. The scale pointer may
// be null.
TEST(HdEntryPointsTest, OutputFrameIsTheComposedFrameAtScaleOne) {
    std::vector<uint32_t> frame(kWidth * kLines, 0x00336699);
    for (int width : {256, 308, 342}) {
        int32_t scale = 0;
        EXPECT_EQ(frame.data(), hd_output_frame(frame.data(), width, kLines, &scale));
        EXPECT_EQ(1, scale);
    }
    EXPECT_EQ(frame.data(), hd_output_frame(frame.data(), 256, 224, nullptr));
    EXPECT_EQ(std::vector<uint32_t>(kWidth * kLines, 0x00336699), frame);
}

TEST(HdEntryPointsTest, HdSpritesStartOffAndTheCaptureSwitches) {
    EXPECT_FALSE(hd_sprites_enabled());
    EXPECT_FALSE(framegen_capture_on());
    framegen_set_capture(true);
    EXPECT_TRUE(framegen_capture_on());
    framegen_set_capture(false);
    // Clearing the history must not turn the capture switch on again.
    framegen_reset_history();
    EXPECT_FALSE(framegen_capture_on());
}

TEST(HdEntryPointsTest, ComposerCallsOfOneFrame) {
    std::vector<uint8_t> wram(0x20000, 0x5A);
    PpuState* ppu = nullptr; // the stock pass reads nothing from the PPU
    anim_cadence_log_frame(wram.data(), 1234);
    hd_sprite_capture(ppu, wram.data(), -12);
    if (framegen_capture_on()) framegen_begin_frame();
    for (int line = 0; line <= kLines; ++line) {
        framegen_record_line_scroll(ppu, line);
        framegen_capture_line(ppu, line, 0);
        hd_sprite_render_line(ppu, line);
    }
    framegen_store_frame_record(ppu, wram.data(), 1234, kWidth, 0);
    // With capture off, a null PPU and null WRAM are accepted too.
    framegen_store_frame_record(nullptr, nullptr, 0, 256, -1);
    hd_frame_end(ppu);
    EXPECT_EQ(std::vector<uint8_t>(0x20000, 0x5A), wram);
}

TEST(HdEntryPointsTest, ClassificationRejectsAsDisabled) {
    EXPECT_FALSE(framegen_capture_actors(nullptr));
    auto capture = std::make_unique<FramegenCapture>();
    // A non-zero fill makes visible which fields the rejected call writes.
    std::memset(capture.get(), 0x7F, sizeof *capture);
    EXPECT_FALSE(framegen_capture_actors(capture.get()));
    EXPECT_EQ(0, capture->ok);
    EXPECT_STREQ("disabled", capture->stats.interp_reject);
    // The reject text is copied over so that the byte comparison covers the remaining statistics,
    // which must be zero.
    FramegenStats zero{};
    zero.interp_reject = capture->stats.interp_reject;
    EXPECT_EQ(0, std::memcmp(&zero, &capture->stats, sizeof zero));
    EXPECT_EQ(0x7F7F, (uint16_t)capture->hoffset[0][0]); // the rest of the capture is left alone
}

TEST(HdEntryPointsTest, DriversLeaveTheirBuffersAlone) {
    const std::vector<uint32_t> emulated(kWidth * kLines, 0x00102030);
    const std::vector<uint32_t> tween(kWidth * kLines, 0x00405060);
    std::vector<uint32_t> first(kWidth * kLines, 0x00AAAAAA), second(kWidth * kLines, 0x00BBBBBB);
    std::vector<uint32_t> out(kWidth * kLines, 0x00CCCCCC), work(kWidth * kLines, 0x00DDDDDD);
    auto capture = std::make_unique<FramegenCapture>();
    FramegenStats stats{};
    // A non-zero start value would reveal a call that clears the statistics.
    stats.tween_cells = 9;

    framegen_synthesize(emulated.data(), tween.data(), true, first.data(), second.data(), &stats);
    framegen_synthesize(emulated.data(), emulated.data(), false, first.data(), second.data(), nullptr);
    // Source and destination begin with equal pixels, so anything mixed in from work (0x00DDDDDD)
    // would show in out.
    const std::vector<uint32_t> out_copy = out;
    framegen_interpolate_frame(out.data(), kWidth * 4, out_copy.data(), kWidth * 4, work.data(), kWidth * 4, kWidth,
                               kLines, capture.get(), 0, 43, &stats);

    EXPECT_EQ(std::vector<uint32_t>(kWidth * kLines, 0x00AAAAAA), first);
    EXPECT_EQ(std::vector<uint32_t>(kWidth * kLines, 0x00BBBBBB), second);
    EXPECT_EQ(out_copy, out);
    EXPECT_EQ(9u, stats.tween_cells);
    EXPECT_EQ(0u, stats.pose_actors);
}

} // namespace
