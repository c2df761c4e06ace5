// Channel values to colours (CODE_81CF9F, CODE_81CFA3), the palette flash
// step (CODE_81CFDF, CODE_81CFE3), the fade stepping and colour rebuild of
// scene mode 4 (CODE_81927E, CODE_819326) and the scene-mode-4 fade over
// 64 frames after a set-up.
#include "routine_harness.h"
#include "wram/fades.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;

// Checks how three-word channel values are packed into 15-bit colours, how the flash and fade
// positions step towards their requests, and how repeated frames carry a fade to its targets and
// back. The tests seed fixture memory, run a routine and read the Outcome through the helpers
// here, which turn a bank $7F address into an index into its WRAM copy. Single steps are compared
// by run_differential; longer sequences feed each Outcome into the next Entry, so changes between
// frames must be made in the Outcome and not in the fixture.
uint32_t off(uint32_t long_addr) { return 0x10000u + (long_addr & 0xFFFF); } // bank $7F in Outcome::wram
uint16_t colour(const Outcome& o, int n) { return word(o, off(wram::ColourBuffer) + 2 * n); }
uint16_t value(const Outcome& o, int n, int ch) { return word(o, off(wram::FadeChannelValues) + 6 * n + 2 * ch); }
// Writes the low byte first, as the 65816 stores a word, into an earlier run's memory so that the
// next continued run sees it.
void set_word(Outcome& o, uint32_t i, uint16_t v) {
    o.wram[i] = static_cast<uint8_t>(v);
    o.wram[i + 1] = static_cast<uint8_t>(v >> 8);
}

// Gives n clock values evenly spaced strictly inside a run, never at its start or end: a run of
// 400 clocks with n = 3 gives 100, 200 and 300.
std::vector<uint64_t> spread(const Outcome& whole, int n) {
    std::vector<uint64_t> d;
    for (int i = 1; i <= n; ++i) d.push_back(whole.cpu.master_clock * static_cast<uint64_t>(i) / (n + 1));
    return d;
}

class FadeColoursTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_81CF9F, lbl::CODE_81CFA3, lbl::CODE_81CFDF, lbl::CODE_81CFE3, lbl::CODE_81927E,
                      lbl::CODE_819326});
        stub(lbl::CODE_B6B0D0, StubReturn::kRtl);
    }
    // An entry is six bytes, red, green and blue words in that order. The integer part of each
    // value already sits at its colour position: red from bit 8, green from bit 5, blue from bit
    // 10.
    void entry_in(int n, uint16_t r, uint16_t g, uint16_t b) {
        wram_word(wram::FadeChannelValues + 6 * n, r);
        wram_word(wram::FadeChannelValues + 6 * n + 2, g);
        wram_word(wram::FadeChannelValues + 6 * n + 4, b);
    }
    // The default data bank differs from the $80 that the conversion leaves behind, so the check
    // on DB after the run means something.
    static Entry far_call(uint8_t db = 0xB9) {
        Entry e;
        e.jsl = true;
        e.db = db;
        return e;
    }
};

TEST_F(FadeColoursTest, ValuesBecomeColoursOneToTwoThirtyNine) {
    entry_in(0, 0x1F00, 0x03E0, 0x7C00);   // entry 0 is never read
    entry_in(1, 0x1F80, 0x03FF, 0x7FFF);   // fractions dropped
    entry_in(2, 0x2000, 0x0400, 0x8000);   // out of range: wraps, not clamped
    entry_in(239, 0x0100, 0x0020, 0x0400); // 1, 1, 1
    entry_in(240, 0x1F00, 0x03E0, 0x7C00); // belongs to the band tables
    wram_word(wram::ColourBuffer, 0x1234);
    wram_word(wram::ColourBuffer + 2 * 240, 0x5678);
    wram_word(wram::ColourBufferPending, 0x8001);
    wram_word(wram::FlashBandStart, 0x0042);

    Outcome o = run_differential(lbl::CODE_81CF9F, far_call());
    EXPECT_EQ(colour(o, 0), 0x1234);
    // $1F80, $03FF and $7FFF each keep an integer part of 31 once the fraction bits are cut, which
    // packs to $7FFF.
    EXPECT_EQ(colour(o, 1), 0x7FFF);
    // Each channel is 32 here, one past the five-bit range, so its set bit falls outside the mask
    // and the colour is black.
    EXPECT_EQ(colour(o, 2), 0x0000);
    EXPECT_EQ(colour(o, 239), 0x0421);
    EXPECT_EQ(colour(o, 240), 0x5678);
    EXPECT_EQ(word(o, wram::ColourBufferPending), 0x8002);
    // $05A0 is 6 * 240, the offset of the first entry after the converted ones. Y ends at $01E0,
    // which is 2 * 240, the matching offset in the colour buffer.
    EXPECT_EQ(word(o, wram::FlashBandStart), 0x05A0);
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(o.cpu.a, 0x05A0);
    EXPECT_EQ(o.cpu.x, 0x05A0);
    EXPECT_EQ(o.cpu.y, 0x01E0);
    expect_yields_resume_at(lbl::CODE_81CF9F, far_call(), spread(o, 24));

    // The pending word is a plain 16-bit increment, so $FFFF wraps to 0.
    wram_word(wram::ColourBufferPending, 0xFFFF);
    EXPECT_EQ(word(run_differential(lbl::CODE_81CF9F, far_call()), wram::ColourBufferPending), 0x0000);
}

TEST_F(FadeColoursTest, FlashStepWritesBandColoursAndMovesThePosition) {
    entry_in(239, 0x1F00, 0x03E0, 0x7C00); // not read
    entry_in(240, 0x0100, 0x0000, 0x0000);
    entry_in(341, 0x0000, 0x0020, 0x0000);
    entry_in(342, 0x0000, 0x0000, 0x0400);
    entry_in(371, 0x1F00, 0x03E0, 0x7C00);
    wram_word(wram::FlashBandStart, 0x05A0);
    // The colour words lie five bytes apart, between bytes that must not change. These two markers
    // sit directly before and after the first word at $1B44, so a write that is one byte off or
    // too wide shows up.
    wram_byte(0x1B43, 0x11); // a colour number next to the first colour word
    wram_byte(0x1B46, 0x22); // the next entry's line count

    struct Case {
        uint16_t requested, current, after;
        bool drops;
    };
    // The position moves by one towards the request, and the stubbed routine is called only when a
    // move arrives: 1 to 0 calls it, 32 to 31 does not, and neither does standing still at 0. The
    // direction is the sign of requested minus current, so a request of $8000 from 0 counts as
    // negative and steps down to $FFFF.
    const Case cases[] = {
        {0, 0, 0, false}, {0, 32, 31, false}, {0, 1, 0, true}, {32, 0, 1, false},
        {1, 0, 1, true},  {32, 31, 32, true}, {0x8000, 0, 0xFFFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.requested << " " << c.current);
        wram_word(wram::FlashRequestedPosition, c.requested);
        wram_word(wram::FlashCurrentPosition, c.current);
        Outcome o = run_differential(lbl::CODE_81CFDF, far_call(0x80));
        EXPECT_EQ(word(o, wram::FlashCurrentPosition), c.after);
        EXPECT_EQ(call_names(o).size(), c.drops ? 1u : 0u);
        EXPECT_EQ(word(o, 0x1B44), 0x0001);
        EXPECT_EQ(word(o, 0x1D3D), 0x0020);
        // Entry 341 goes to $1D3D, which is $1B44 + 5 * 101, but entry 342 goes to $1D54, 23 bytes
        // further on. The words thus form two runs, of 102 and 30 entries, and the second ends at
        // $1D54 + 5 * 29 = $1DE5.
        EXPECT_EQ(word(o, 0x1D54), 0x0400);
        EXPECT_EQ(word(o, 0x1DE5), 0x7FFF);
        EXPECT_EQ(o.wram[0x1B43], 0x11);
        EXPECT_EQ(o.wram[0x1B46], 0x22);
        EXPECT_EQ(o.cpu.y, 0x1DEA);
    }
    // The flash fade's last 32 steps: one drop, on the 32nd call only.
    wram_word(wram::FlashRequestedPosition, 0);
    wram_word(wram::FlashCurrentPosition, 32);
    Outcome o = run_translated(lbl::CODE_81CFDF, far_call(0x80));
    int drops = 0;
    // The run before the loop was call 1 and took the position from 32 to 31, so call 32 takes it
    // from 1 to 0. Call 33 finds it already there and must not call again.
    for (int call = 2; call <= 33; ++call) {
        Entry next = routine_test::continuing(o);
        next.jsl = true;
        Outcome n = run_translated(lbl::CODE_81CFDF, next);
        drops += static_cast<int>(n.calls.size());
        EXPECT_EQ(n.calls.size(), call == 32 ? 1u : 0u) << call;
        o = n;
    }
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(word(o, wram::FlashCurrentPosition), 0);
    expect_yields_resume_at(lbl::CODE_81CFDF, far_call(0x80), spread(run_translated(lbl::CODE_81CFDF, far_call(0x80)), 24));
}

TEST_F(FadeColoursTest, StepsOnOddFramesRebuildsOnEvenOnes) {
    for (int n = 0; n < 128; ++n) {
        entry_in(n, 0x1000, 0x0200, 0x4000);
        // The red step is negative, $FF80 being -$80, so adding the steps lowers red while green
        // and blue rise.
        wram_word(wram::FadeChannelSteps + 6 * n, 0xFF80);
        wram_word(wram::FadeChannelSteps + 6 * n + 2, 0x0001);
        wram_word(wram::FadeChannelSteps + 6 * n + 4, 0x0020);
    }
    // Red $FFF0 plus a step of $0020 overflows to $0010. Green must still end at $0201 and not
    // $0202, which a carry passed on to the next channel would give.
    entry_in(5, 0xFFF0, 0x0200, 0x4000);
    wram_word(wram::FadeChannelSteps + 6 * 5, 0x0020);

    struct Case {
        uint16_t state, current, requested, pending;
        int moved;             // entries that moved: 0, 32 or 128
        int sign;              // +1 added, -1 subtracted
        uint16_t current_after, pending_after;
    };
    // State 5 moves all 128 entries, the other states here the first 32. Steps are added while the
    // position falls and subtracted while it rises, and the pending count goes up by one only when
    // something moved. With the position already at the request, nothing changes.
    const Case cases[] = {
        {0, 7, 7, 0, 0, 0, 7, 0},
        {3, 32, 0, 0, 32, +1, 31, 1},
        {5, 32, 0, 0x8000, 128, +1, 31, 0x8001},
        {0, 0, 32, 4, 32, -1, 1, 5},
        {0, 0x0000, 0x8000, 0, 32, -1, 1, 1}, // bit 15 of $0000 - $8000 moves up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.current << " " << c.requested);
        wram_word(wram::FrameCounter, 0x0011);
        wram_word(wram::FadeState, c.state);
        wram_word(wram::FadeCurrentPosition, c.current);
        wram_word(wram::FadeRequestedPosition, c.requested);
        wram_word(wram::ColourBufferPending, c.pending);
        Entry e;
        e.db = 0x81;
        Outcome o = run_differential(lbl::CODE_81927E, e);
        EXPECT_EQ(word(o, wram::FadeCurrentPosition), c.current_after);
        EXPECT_EQ(word(o, wram::ColourBufferPending), c.pending_after);
        // The sign is reversed because the red step is negative: added it gives $0F80, subtracted
        // $1080.
        const int moved_red = c.moved ? 0x1000 - 0x80 * c.sign : 0x1000;
        EXPECT_EQ(value(o, 0, 0), moved_red);
        EXPECT_EQ(value(o, 31, 2), c.moved ? 0x4000 + 0x20 * c.sign : 0x4000);
        EXPECT_EQ(value(o, 32, 0), c.moved == 128 ? moved_red : 0x1000);
        EXPECT_EQ(value(o, 127, 1), c.moved == 128 ? 0x0201 : 0x0200);
        if (c.sign > 0) {
            EXPECT_EQ(value(o, 5, 0), 0x0010); // wraps, the carry goes nowhere
        }
        if (c.sign > 0) {
            EXPECT_EQ(value(o, 5, 1), 0x0201);
        }
        EXPECT_EQ(o.cpu.db, 0x81);
    }
    Entry e;
    e.db = 0x81;
    // The yield check runs on the words left by the last row of the table, an upward move of 32
    // entries.
    Outcome whole = run_translated(lbl::CODE_81927E, e);
    expect_yields_resume_at(lbl::CODE_81927E, e, spread(whole, 20));

    // Even frame: nothing while $1E01 is 0; else bit 15, colours 0-127, 38 = 16.
    wram_word(wram::FrameCounter, 0x0012);
    wram_word(wram::ColourBufferPending, 0);
    wram_word(wram::ColourBuffer + 2 * 7, 0x1234);
    Outcome idle = run_differential(lbl::CODE_81927E, e);
    EXPECT_EQ(colour(idle, 7), 0x1234);
    EXPECT_EQ(idle.cpu.db, 0x81);
    entry_in(16, 0x0300, 0x0040, 0x0800); // 3, 2, 2
    // Entry 38 holds full white, yet colour 38 must come out equal to colour 16, because the
    // rebuild copies 16 over it.
    entry_in(38, 0x1F00, 0x03E0, 0x7C00);
    entry_in(128, 0x1F00, 0x03E0, 0x7C00);
    wram_word(wram::ColourBuffer + 2 * 128, 0x5555);
    wram_word(wram::ColourBufferPending, 3);
    Outcome r = run_differential(lbl::CODE_81927E, e);
    EXPECT_EQ(word(r, wram::ColourBufferPending), 0x8003);
    EXPECT_EQ(colour(r, 0), 0x4210);
    // 3 + (2 << 5) + (2 << 10) = $0843.
    EXPECT_EQ(colour(r, 16), 0x0843);
    EXPECT_EQ(colour(r, 38), 0x0843);
    EXPECT_EQ(colour(r, 128), 0x5555);
    // A rebuild leaves the data bank at $80, while the idle even frame and the stepping frames
    // leave the caller's $81.
    EXPECT_EQ(r.cpu.db, 0x80);
    expect_yields_resume_at(lbl::CODE_81927E, e, spread(r, 20));
}

// A scene-mode-4 fade: a set-up (the half-intensity ROM palette), the state
// machine's request of position 0, 64 frames of CODE_81927E; then the fade
// back to 32 restores the set-up values exactly.
TEST_F(FadeColoursTest, SceneModeFourFadeReachesTheTargetsAndRunsBack) {
    for (int n = 0; n < 32; ++n) {
        const uint16_t c = static_cast<uint16_t>((n * 0x0421 + n * 7) & 0x7FFF);
        rom_word(0xB99B1Cu + 2u * static_cast<uint32_t>(n), c);
        entry_in(n, static_cast<uint16_t>((31 - n) << 8), static_cast<uint16_t>(n << 5),
                 static_cast<uint16_t>((n ^ 21) << 10));
    }
    Entry setup;
    setup.jsl = true;
    Outcome o = run_differential(lbl::CODE_80AB92, setup);
    // Keeps the memory as the set-up left it, the reference for the values after the fade back.
    const Outcome armed = o;
    auto run_frames = [&](int frames, uint16_t request) {
        set_word(o, wram::FadeRequestedPosition, request);
        for (int f = 1; f <= frames; ++f) {
            // The counter restarts at 1 in each call. Odd frames step and even ones rebuild, so 64
            // frames give 32 steps, and the last frame, an even one, rebuilds the colours from the
            // final values.
            set_word(o, wram::FrameCounter, static_cast<uint16_t>(f));
            Entry next = routine_test::continuing(o);
            next.jsl = false;
            o = run_translated(lbl::CODE_81927E, next);
        }
    };
    run_frames(64, 0);
    EXPECT_EQ(word(o, wram::FadeCurrentPosition), 0);
    for (int n = 0; n < 32; ++n)
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(value(o, n, ch), word(o, off(wram::FadeChannelTargets) + 6 * n + 2 * ch)) << n << " " << ch;
    const uint16_t c5 = static_cast<uint16_t>((5 * 0x0421 + 35) & 0x7FFF);
    // Halves each channel separately; the masks drop the bit that the shift brings down from the
    // channel above. Here c5 is $14C8, channels 8, 6 and 5, which become 4, 3 and 2, so the colour
    // is $0864.
    EXPECT_EQ(colour(o, 5), ((c5 & 0x1F) >> 1) | (((c5 >> 1) & 0x01E0)) | (((c5 >> 1) & 0x3C00)));
    EXPECT_NE(word(o, wram::ColourBufferPending) & 0x8000, 0);
    run_frames(64, 32);
    EXPECT_EQ(word(o, wram::FadeCurrentPosition), 32);
    // The way back subtracts the same 32 steps that were added, so the values must match exactly,
    // with no rounding error left over.
    for (int n = 0; n < 32; ++n)
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(value(o, n, ch), value(armed, n, ch)) << n << " " << ch;
}

} // namespace
