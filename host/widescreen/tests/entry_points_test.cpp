// Every entry point that the PPU's neighbours, the game hooks, the composer
// and the snapshot hooks call, with the arguments those callers pass, and the
// results they get while the features behind them are off.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "recomp_cpu.h"
#include "widescreen.h"

namespace {

// Fixture that notices stray writes: registers and WRAM get known, nonzero contents, copies are
// taken, and expect_untouched() compares both after the calls.
class WsEntryPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ws_geometry_reset();
        ws_frame_decision_reset();
        stream_hooks_reset();
        wram_.assign(0x20000, 0);
        // The factor 7 is odd, so the pattern runs through all 256 byte values before it repeats;
        // clearing a stretch of WRAM would show.
        for (size_t i = 0; i < wram_.size(); ++i) wram_[i] = (uint8_t)(i * 7 + 3);
        cpu_state_init(&cpu_, wram_.data());
        cpu_.a = 0x1234;
        cpu_.x = 0x0032;
        cpu_.y = 0x9000;
        cpu_.db = 0xBD;
        // The copies come last in the setup, because they must include the register values set
        // just above.
        wram_before_ = wram_;
        cpu_before_ = cpu_;
    }
    // Widescreen settings are global and would otherwise reach the next test.
    void TearDown() override { ws_geometry_reset(); }

    void expect_untouched() {
        EXPECT_EQ(0, std::memcmp(&cpu_, &cpu_before_, sizeof cpu_));
        EXPECT_TRUE(wram_ == wram_before_);
    }

    std::vector<uint8_t> wram_, wram_before_;
    RecompCpu cpu_{}, cpu_before_{};
};

// Widescreen and the scene flag are both on, yet the hooks must act as stock: the experimental
// variable that widening also needs is not set here. The null cpu takes the same path.
TEST_F(WsEntryPointsTest, StreamHooksHandBackTheGameValues) {
    ws_set_widescreen(true);
    ws_set_scene_wide(true);
    for (RecompCpu* cpu : {&cpu_, static_cast<RecompCpu*>(nullptr)}) {
        EXPECT_FALSE(stream_widening_allowed(cpu));
        EXPECT_FALSE(stream_scene_eligible(cpu));
        EXPECT_EQ(256, stream_backstep_distance(cpu, 256));
        EXPECT_EQ(264, stream_backstep_distance(cpu, 264));
        EXPECT_EQ(32, stream_column_count(cpu, 32));
        EXPECT_EQ(33, stream_column_count(cpu, 33));
        EXPECT_EQ(0x1F08, stream_column_select(cpu, 0x1F08));
        stream_camera_shift_begin(cpu, 0);
        EXPECT_EQ(0, stream_camera_shift_end(cpu));
        stream_camera_shift_begin(cpu, 1);
        EXPECT_EQ(0, stream_camera_shift_end(cpu));
    }
    EXPECT_FALSE(stream_query_ready(wram_.data()));
    // Only the call counters move: every count call was rejected.
    StreamStats stats;
    // The 0xAA fill exposes a field that stream_stats_get() leaves unwritten, the reserved bytes
    // included, since all 32 bytes are compared.
    std::memset(&stats, 0xAA, sizeof stats);
    stream_stats_get(&stats);
    StreamStats want{};
    // Two column-count calls in each of two passes make 4, all rejected; one select call per pass
    // makes 2. Calls with a null cpu count too.
    want.initial_count_calls = 4;
    want.initial_count_rejected = 4;
    want.selector_calls = 2;
    EXPECT_EQ(0, std::memcmp(&stats, &want, sizeof stats));
    stream_stats_get(nullptr);
    stream_frame_begin(wram_.data());
    expect_untouched();
}

TEST_F(WsEntryPointsTest, GameHooksLeaveSlotsAndRegistersAlone) {
    ws_set_widescreen(true);
    ws_set_scene_wide(true);
    EXPECT_FALSE(prefetch_transaction_begin(&cpu_));
    // The end hook runs although begin returned false, so it must cope with no open transaction.
    prefetch_transaction_end(&cpu_);
    margin_proxies_inject(&cpu_);
    margin_proxies_restore(&cpu_);
    // (The wide placement fix-up acts on a wide frame; its own tests cover it.)
    EXPECT_FALSE(prefetch_transaction_begin(nullptr));
    prefetch_transaction_end(nullptr);
    margin_proxies_inject(nullptr);
    margin_proxies_restore(nullptr);
    EXPECT_FALSE(stream_wide_spawn_fixup(nullptr));
    expect_untouched();
}

TEST_F(WsEntryPointsTest, ComposerFallsBackToTheCentredPicture) {
    ws_set_widescreen(true);
    const uint8_t bgsc[4] = {0x21, 0x29, 0x30, 0x00};
    // In the SNES register format the first two bytes are 64-column tilemaps at words $2000 and
    // $2800, the third a 32-column one at $3000. Mask 3 is therefore BG1 and BG2, and $2800
    // belongs to index 1.
    const uint8_t mask = ws_layer_main_mask(1, bgsc, 0x13, 0x04);
    EXPECT_EQ(3, mask);
    EXPECT_EQ(1, ws_layer_for_tilemap(mask, bgsc, 0x2800));
    EXPECT_EQ(0, ws_force_fallback_now());
    EXPECT_EQ(8, ws_layer_clip_left());

    // Request starts at 1 to prove that the fallback writes a 0 into it.
    uint8_t request = 1, rebased = 0;
    WsTraceRecord trace{};
    trace.terrain_layer = -1;
    EXPECT_EQ(0, ws_render_margins(mask, ws_view_offset_for_edges(), 0, &request, &rebased, &trace));
    EXPECT_EQ(0, request);
    EXPECT_EQ(0, rebased);
    EXPECT_EQ(-1, trace.terrain_layer);
    EXPECT_EQ(0, ws_render_margins(mask, -12, 1, nullptr, &rebased, nullptr));

    EXPECT_EQ(0, ws_trace_enabled());
    ws_trace_frame(&trace);
    ws_trace_frame(nullptr);
    ws_provenance_tint(mask);
    stream_set_rom(wram_.data(), wram_.size());
    // Unbinds the image, whose memory belongs to the fixture and goes away with it.
    stream_set_rom(nullptr, 0);
    expect_untouched();
}

TEST_F(WsEntryPointsTest, RerenderAndBoxBlendLeaveTheBuffersAlone) {
    ws_rerender_reset();
    EXPECT_EQ(-1, ws_rerender_state()->pass_id);
    // 342 pixels are the 256 of the console picture plus two margins of 43.
    std::vector<uint32_t> frame(342 * 224, 0x00123456), second(342 * 224, 0x00FFFFFF);
    const std::vector<uint32_t> frame_before = frame;
    uint8_t oam[512] = {}, oam_high[32] = {}, margin_mask[16] = {};
    ws_rerender_state()->pass_id = 2;
    ws_rerender_ppu(nullptr, nullptr, oam, oam_high, margin_mask, nullptr, frame.data(), 342 * 4);
    ws_rerender_state()->pass_id = -1;
    EXPECT_EQ(0, framegen_blend_boxes(frame.data(), 342 * 4, second.data(), 342 * 4, nullptr, 342, 0, 43));
    EXPECT_TRUE(frame == frame_before);
}

} // namespace
