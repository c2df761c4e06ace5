/*
 * Checks what a cache reset takes from the stored frame decision and what it leaves, and how WRAM
 * words are read. The reset tests put values straight into the shared frame state, call a reset
 * and read the same state back, so no picture or level is needed. The fixture clears that global
 * state on both sides of each test.
 */
#include "frame_decision.h"

#include <gtest/gtest.h>

#include <vector>

#include "recomp_cpu.h"
#include "ws_geometry.h"

namespace {

class FrameDecisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ws_geometry_reset();
        ws_frame_decision_reset();
    }
    void TearDown() override {
        ws_geometry_reset();
        ws_frame_decision_reset();
        // Points into a vector local to a test, so it must not outlive it.
        g_cpu.wram = nullptr;
    }

    // A decision state as a wide frame leaves it.
    static void fill_state() {
        // Nearly every value is nonzero, so a field that the reset misses shows up as an unchanged
        // number.
        WsFrameState* s = ws_frame_state();
        s->primed = 1;
        for (int i = 0; i < 2; ++i) {
            s->world_valid[i] = 1;
            s->origin_valid[i] = 1;
            s->world_x[i] = 1000 + i;
            s->world_y[i] = 200 + i;
            s->origin_x[i] = 512;
            s->origin_y[i] = 256;
        }
        s->layout = 2;
        s->definitions_bank = 0x81;
        s->tile_offset_x = -3;
        s->tile_offset_y = 4;
        s->grace = 2;
        s->signature_valid = 1;
        s->signature.mode = 10;
        s->signature.entrance = 164;
        s->signature.terrain_layer = 0;
    }
};

TEST_F(FrameDecisionTest, ResetDiscardsTheDecisionAndLeavesANotice) {
    ws_set_widescreen(true);
    ws_set_scene_wide(true);
    ws_set_view_offset(-20);
    fill_state();

    ws_reset_caches_keep_signature();
    const WsFrameState* s = ws_frame_state();
    EXPECT_EQ(0, s->primed);
    EXPECT_EQ(1, s->reset_notice);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(0, s->world_valid[i]);
        EXPECT_EQ(0, s->origin_valid[i]);
        EXPECT_EQ(0u, s->origin_x[i]);
        EXPECT_EQ(0u, s->origin_y[i]);
        EXPECT_EQ(1000u + i, s->world_x[i]); // presented positions are kept
        EXPECT_EQ(200u + i, s->world_y[i]);
    }
    EXPECT_EQ(0, s->layout);
    EXPECT_EQ(0, s->definitions_bank);
    EXPECT_EQ(0, s->tile_offset_x);
    EXPECT_EQ(0, s->tile_offset_y);
    EXPECT_EQ(0, s->grace);
    EXPECT_EQ(1, s->signature_valid);
    EXPECT_EQ(164, s->signature.entrance);
    // The reset also recentres the view, from -20 to 0, and ends the wide scene although
    // widescreen itself was switched on.
    EXPECT_EQ(0, ws_view_offset());
    EXPECT_FALSE(ws_active());

    // Argument 1 discards the scene signature as well, which the call above kept.
    ws_reset_caches(1);
    EXPECT_EQ(0, s->signature_valid);
    EXPECT_EQ(0, s->signature.entrance);
    EXPECT_EQ(0, s->signature.mode);
}

TEST_F(FrameDecisionTest, ResetNoticeOnlyWhenContentWasDiscarded) {
    // With neither a layout nor the primed flag there is nothing to discard, so no notice appears;
    // either one alone is enough to raise it.
    ws_reset_caches(1);
    EXPECT_EQ(0, ws_frame_state()->reset_notice);
    ws_frame_state()->layout = 1; // calibrated but not yet primed
    ws_reset_caches(0);
    EXPECT_EQ(1, ws_frame_state()->reset_notice);
    ws_frame_state()->reset_notice = 0;
    ws_frame_state()->primed = 1;
    ws_reset_caches(0);
    EXPECT_EQ(1, ws_frame_state()->reset_notice);
}

TEST_F(FrameDecisionTest, WramWordWrapsAtTheEndOfTheBank) {
    EXPECT_EQ(0, ws_wram_word(0x088B)); // no WRAM bound
    std::vector<uint8_t> wram(0x20000, 0);
    wram[0x088B] = 0x34;
    wram[0x088C] = 0x12;
    wram[0xFFFF] = 0xCD;
    wram[0x0000] = 0xAB;
    wram[0x10000] = 0xEE; // bank $7F is never read
    g_cpu.wram = wram.data();
    EXPECT_EQ(0x1234, ws_wram_word(0x088B));
    // The low byte is at $FFFF and the high byte wraps to $0000, giving 0xABCD; running on into
    // the next bank would give 0xEECD.
    EXPECT_EQ(0xABCD, ws_wram_word(0xFFFF));
}

} // namespace
