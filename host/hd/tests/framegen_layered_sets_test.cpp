// The two sets of layered pixels: a re-composition started over what an
// earlier one left in its set gives the same bytes as one started over a
// cleared set, and leaves the other set alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "util/env.h"
#include "framegen_background.h"
#include "framegen_colour_scene.h"

namespace {

constexpr int kW = 342;
constexpr uint32_t kHash = 0x5151;

void describe(PoseHistoryEntry* e) {
    e->width = kW;
    e->margin = 43;
    e->stream_layer = 0;
    e->register_hash = kHash;
}

void finish(PoseHistoryEntry* e) {
    e->actors_ready = 1;
    e->synthesized = 1;
    FramegenHistory* h = framegen_history();
    h->length = std::min(h->length + 1, kFramegenHistory);
}

PoseHistoryEntry* open_entry(const int h[3]) {
    framegen_begin_frame();
    PoseHistoryEntry* e = framegen_current_entry();
    describe(e);
    std::memset(e->set_a.line_eligible, 1, sizeof e->set_a.line_eligible);
    for (int l = 0; l < 3; ++l)
        for (int y = 0; y < kFramegenRows; ++y) {
            e->set_a.layer_hscroll[l][y] = static_cast<uint16_t>(h[l]);
            e->set_a.layer_vscroll[l][y] = 0;
        }
    return e;
}

struct FramegenLayeredSetsTest : ::testing::Test {
    fgscene::Scene scene;
    PoseHistoryEntry* shown = nullptr;

    void SetUp() override {
        ppu_globals_reset();
        framegen_set_capture(false);
        framegen_set_capture(true);
        framegen_bg_reset_switches();
        // The PPU scene as entry 5 with BG2 at 100; its neighbours put BG2 at
        // 103, so the averaged position moves it by a fraction.
        scene.paint(21);
        scene.set_margins(43, 43, 43);
        PpuState* p = scene.ppu;
        p->hofs[0] = 5;
        p->hofs[1] = 100;
        p->hofs[2] = 17;
        const int h[3] = {5, 103, 17};
        for (int i = 0; i < 4; ++i) finish(open_entry(h));
        shown = scene.capture();
        describe(shown);
        finish(shown);
        for (int i = 0; i < 4; ++i) finish(open_entry(h));
    }
    void TearDown() override {
        framegen_layered_use(0);
        framegen_set_capture(false);
        framegen_bg_reset_switches();
    }

    struct Run {
        std::vector<uint32_t> out;
        std::vector<uint8_t> layered;
        int pixels;
    };
    Run run(bool clear_first) {
        Run r;
        r.out.assign(shown->set_a.image, shown->set_a.image + kW * 224);
        if (clear_first) framegen_layered_clear(kW);
        bg_layer_resample_start(shown, nullptr, 0, r.out.data());
        bg_layer_resample_wait();
        const uint8_t* lp = reinterpret_cast<const uint8_t*>(framegen_layered_pixels());
        r.layered.assign(lp, lp + sizeof(LayeredPixel) * kW * 224);
        r.pixels = bg_layer_resample_stats()->pixels;
        return r;
    }
};

TEST_F(FramegenLayeredSetsTest, StartingOverAnEarlierRecompositionEqualsStartingFromZero) {
    for (const char* sync : {"0", "1"}) {
        env_set("QVR1_FRAMEGEN_BG_SYNC", sync);
        framegen_bg_reset_switches();
        framegen_layered_use(0);
        const Run full = run(true);
        ASSERT_GT(full.pixels, 224 * 100);
        // Set 1 gets a re-composition of its own; set 0 keeps its bytes.
        framegen_layered_use(1);
        run(true);
        framegen_layered_use(0);
        const uint8_t* lp = reinterpret_cast<const uint8_t*>(framegen_layered_pixels());
        EXPECT_TRUE(std::equal(full.layered.begin(), full.layered.end(), lp)) << sync;

        // Fewer pixels the second time: a failed line, a line out of the
        // capture and a line whose taps leave the eligible rows. What the
        // first re-composition wrote there must be gone.
        shown->set_a.main_plane[50 * kW + 200] ^= 0x0001;
        shown->set_a.line_eligible[60] = 0;
        shown->set_a.layer_hscroll[1][120] = 0;
        const Run over = run(false);
        const Run cleared = run(true);
        EXPECT_LT(over.pixels, full.pixels) << sync;
        EXPECT_EQ(over.pixels, cleared.pixels) << sync;
        EXPECT_TRUE(over.out == cleared.out) << sync;
        EXPECT_TRUE(over.layered == cleared.layered) << sync;
        // And back: the lines come back as they were at first.
        shown->set_a.main_plane[50 * kW + 200] ^= 0x0001;
        shown->set_a.line_eligible[60] = 1;
        shown->set_a.layer_hscroll[1][120] = 100;
        const Run again = run(false);
        EXPECT_TRUE(again.layered == full.layered) << sync;
        EXPECT_TRUE(again.out == full.out) << sync;
    }
    env_set("QVR1_FRAMEGEN_BG_SYNC", nullptr);
}

} // namespace
