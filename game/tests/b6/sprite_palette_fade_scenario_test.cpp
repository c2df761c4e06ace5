// A sprite palette fade from start to end, slots 0 and 7 in use: the fade
// state machine switches the palette effect off and CODE_B6B324 builds both
// tables; the flash sequencer's fade then takes the 32 steps, its flash step
// releasing the extra references at the end; CODE_B6B092 queues the rows.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"
#include "wram/vblank_hud.h"

#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
namespace ss = wram::sprite_slots;

constexpr uint16_t kIds[8] = {0x8300, 0, 0, 0, 0, 0, 0, 0x8400};
constexpr uint16_t kCounts[8] = {1, 0, 0, 0, 0, 0, 0, 2};

uint16_t rom_colour(int n, int k) { return static_cast<uint16_t>(0x1357 * (n + 1) + 0x2461 * k); }
uint16_t variant_colour(int n, int k) { return static_cast<uint16_t>(0x7531 * (n + 3) + 0x0BAD * k); }

class SpritePaletteFadeScenarioTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::Fade_StateMachine, lbl::CODE_B6B324, lbl::Palette_BuildFadeDeltaTable, lbl::CODE_B6B0D0,
                      lbl::CODE_B6B092, lbl::FX_ScriptedPaletteFlashSequencer, lbl::CODE_81CF9F, lbl::CODE_81CFA3,
                      lbl::CODE_81CFDF, lbl::CODE_81CFE3});
        stub(lbl::CODE_81D06A, StubReturn::kRtl);
        stub(lbl::CODE_B5802F, StubReturn::kRtl);
        for (int n = 0; n < 8; ++n) {
            wram_word(ss::PaletteIds + 2 * n, kIds[n]);
            wram_word(ss::PaletteCounts + 2 * n, kCounts[n]);
            if (!kIds[n]) continue;
            for (int k = 1; k <= 15; ++k) {
                const uint16_t at = static_cast<uint16_t>(kIds[n] + 2 * (k - 1));
                rom_word(0xBC0000u | at, rom_colour(n, k));
                wram_word(wram::SpritePaletteEffectBuffer + static_cast<uint16_t>(at - 0x81CC), variant_colour(n, k));
            }
        }
        wram_word(wram::SceneMode, 0);
        wram_word(wram::FrameCounter, 0x0007);
        wram_word(wram::FadeState, 0x0002);           // palette effect on
        wram_word(wram::FadeRequestedLevel, 0x0000); // requested off
    }
    static void set_word(Outcome& o, uint32_t a, uint16_t v) {
        o.wram[a] = static_cast<uint8_t>(v);
        o.wram[a + 1] = static_cast<uint8_t>(v >> 8);
    }
};

uint16_t channel(const Outcome& o, uint32_t table, int n, int k, int ch) {
    return word(o, table + 96 * n + 6 * k + 2 * ch);
}

TEST_F(SpritePaletteFadeScenarioTest, SlotsZeroAndSevenFadeToTheirRomColours) {
    // 1. The switch-off frame: the mask, one reference more per slot, both tables.
    Entry start;
    start.jsl = true;
    start.db = 0x80;
    Outcome o = run_differential(lbl::Fade_StateMachine, start);
    EXPECT_TRUE(o.calls.empty());
    EXPECT_EQ(word(o, wram::FadeState), 0x0000);
    EXPECT_EQ(word(o, wram::FlashRequestedPosition), 0x0020);
    EXPECT_EQ(word(o, wram::SpritePaletteRowMask), 0x8100);
    EXPECT_EQ(word(o, ss::PaletteCounts), 2);
    EXPECT_EQ(word(o, ss::PaletteCounts + 14), 3);
    EXPECT_EQ(o.cpu.db, 0xBC);
    for (int n : {0, 7}) {
        for (int k = 1; k <= 15; ++k) {
            const uint16_t w = variant_colour(n, k);
            EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, n, k, 0), (w & 0x1F) << 8) << n << " " << k;
            EXPECT_EQ(channel(o, wram::SpriteFadeChannelTable, n, k, 2), w & 0x7C00) << n << " " << k;
        }
    }

    // 2. The flash fade of the sequencer: phases 0 and 1 step, 2 rebuilds the
    // colours, 3 moves the flash position ($1DFF from 0 toward $1DFD = $20).
    Outcome cur = o;
    int releases = 0;
    for (int step = 0; step < 32; ++step) {
        for (int phase = 0; phase < 4; ++phase) {
            set_word(cur, wram::FrameCounter, static_cast<uint16_t>(8 * (step + 1) + phase));
            Entry next = routine_test::continuing(cur);
            next.jsl = false;
            Outcome after = step == 31 && phase == 3 ? run_differential(lbl::FX_ScriptedPaletteFlashSequencer, next)
                                                     : run_translated(lbl::FX_ScriptedPaletteFlashSequencer, next);
            if (word(after, ss::PaletteCounts) != word(cur, ss::PaletteCounts)) ++releases;
            cur = after;
        }
    }
    EXPECT_EQ(word(cur, wram::FlashCurrentPosition), 0x0020);
    for (int n : {0, 7}) {
        for (int k = 1; k <= 15; ++k) {
            SCOPED_TRACE(testing::Message() << "slot " << n << ", colour " << k);
            const uint16_t r = rom_colour(n, k);
            EXPECT_EQ(channel(cur, wram::SpriteFadeChannelTable, n, k, 0), (r & 0x1F) << 8);
            EXPECT_EQ(channel(cur, wram::SpriteFadeChannelTable, n, k, 1), r & 0x03E0);
            EXPECT_EQ(channel(cur, wram::SpriteFadeChannelTable, n, k, 2), r & 0x7C00);
            EXPECT_EQ(word(cur, wram::ColourBuffer + 0xE2 + 32 * n + 2 * (k - 1)), r & 0x7FFF);
        }
    }

    // 3. The flash step that reached $1DFD released the references, once.
    EXPECT_EQ(releases, 1);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(word(cur, ss::PaletteCounts + 2 * n), kCounts[n]) << n;
        EXPECT_EQ(word(cur, ss::PaletteIds + 2 * n), kIds[n]) << n;
    }

    // The rows stay queued by the mask: one entry per slot.
    set_word(cur, ss::PaletteQueueWrite, 3);
    Entry queue = routine_test::continuing(cur);
    queue.jsl = true;
    Outcome q = run_differential(lbl::CODE_B6B092, queue);
    EXPECT_EQ(word(q, ss::PaletteUploadQueue + 12), 0x00E2);
    EXPECT_EQ(word(q, ss::PaletteUploadQueue + 16), 0x01C2);
    EXPECT_EQ(q.wram[ss::PaletteUploadQueue + 19], 0xF1);
    EXPECT_EQ(word(q, ss::PaletteQueueWrite), 5);
}

} // namespace
