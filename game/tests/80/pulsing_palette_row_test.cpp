// The staged palette row of scene modes 2, 5 and 6: the path choice, the
// brightened row, the pulse amount k by FrameCounter, the per-channel
// saturation and the data bank at exit.
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/vblank_hud.h"

#include <array>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

constexpr uint32_t kSourceRow = 0xB9A2FC;

// Colours take two bytes each, hence the doubled index.
uint16_t row_word(const Outcome& o, int i) { return word(o, wram::ColourBuffer + 2 * i); }

// The pulse amount, from the routine's steps.
unsigned fold(unsigned v) { return (v & 0x40) ? v ^ 0x7F : v; }
// Adds two triangle waves, each folded to 0-63: one runs on frame / 4, the other on half of (frame
// / 4 + frame). The sum, at most 126, is divided by 32; odd frames round to nearest and even ones
// down, so k stays within 0-4. Frame $0101 gives 63 + 32 = 95, hence 2 + 1 = 3, while $0100 has
// the same sum and stays at 2.
unsigned pulse_k(uint16_t frame) {
    const unsigned t = frame >> 2;
    const unsigned s = fold(t & 0x7F) + fold((((t + frame) & 0xFFFF) >> 1) & 0x7F);
    return (frame & 1) ? (s >> 5) + ((s >> 4) & 1) : s >> 5;
}
// Subtracts k from each five-bit channel in place, in signed arithmetic, so that a channel below k
// ends at 0 without borrowing from its neighbour. With k = 3, $1084 becomes $0421. The masks also
// drop bit 15.
uint16_t darken(uint16_t w, unsigned k) {
    const int r = (w & 0x1F) - static_cast<int>(k), g = (w & 0x3E0) - static_cast<int>(k * 0x20),
              b = (w & 0x7C00) - static_cast<int>(k * 0x400);
    return static_cast<uint16_t>((r < 0 ? 0 : r) | (g < 0 ? 0 : g) | (b < 0 ? 0 : b));
}
// Adds 4 to each channel in place and clamps before the three are joined, since a carry would
// otherwise spill into the next channel. $6F7B has 27 in each channel, so it lands exactly on
// $7FFF.
uint16_t brighten(uint16_t w) {
    const unsigned r = (w & 0x1F) + 4, g = (w & 0x3E0) + 0x80, b = (w & 0x7C00) + 0x1000;
    return static_cast<uint16_t>((r >= 0x1F ? 0x1F : r) | (g >= 0x3E0 ? 0x3E0 : g) | (b >= 0x7C00 ? 0x7C00 : b));
}

class PulsingPaletteRowTest : public routine_test::RoutineTest {
protected:
    // The tests pick entries by index: 0 is black, 2 has 1 in each channel, 3 is bit 15 alone, 4
    // has 27 in each channel and 11 is white with bit 15 set. Reordering the row breaks those
    // checks.
    static constexpr std::array<uint16_t, 16> kRow = {0x0000, 0x7FFF, 0x0421, 0x8000, 0x6F7B, 0x1084, 0x0C63, 0x739C,
                                                      0x001F, 0x03E0, 0x7C00, 0xFFFF, 0x0842, 0x56B5, 0x2D6B, 0x0001};
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_80B788);
        for (int i = 0; i < 16; ++i) rom_word(kSourceRow + 2 * i, kRow[i]);
        // Marker values here and in the scratch words below tell an untouched word from a written
        // one.
        for (int i = 0; i < 16; ++i) wram_word(wram::ColourBuffer + 2 * i, 0x5A5A);
        for (uint16_t a : {0x4C, 0x4E, 0x50, 0x6C}) wram_word(a, 0xA5A5);
    }
    void scene(uint16_t mode, uint16_t entrance, uint16_t flags, uint16_t frame) {
        wram_word(wram::SceneMode, mode);
        wram_word(wram::EntranceNumber, entrance);
        wram_word(wram::GameStateFlags, flags);
        wram_word(wram::FrameCounter, frame);
    }
};

TEST_F(PulsingPaletteRowTest, OtherSceneModesWriteNothing) {
    // $0102 has 2 in its low byte, so a comparison of that byte alone would take it for mode 2.
    for (uint16_t mode : {0x0000, 0x0001, 0x0003, 0x0004, 0x0007, 0x0102}) {
        SCOPED_TRACE(mode);
        scene(mode, 0x36, 0, 0x0100);
        Entry entry;
        entry.db = 0x7E;
        Outcome o = run_differential(lbl::CODE_80B788, entry);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(row_word(o, i), 0x5A5A);
        for (uint16_t a : {0x4C, 0x4E, 0x50, 0x6C}) EXPECT_EQ(word(o, a), 0xA5A5);
        EXPECT_EQ(o.cpu.db, 0x7E);
        EXPECT_EQ(o.cpu.a, mode);
        expect_every_yield_resumes(lbl::CODE_80B788, entry);
    }
}

TEST_F(PulsingPaletteRowTest, ChoosesTheBrightenedOrThePulsingRow) {
    // Flags $FDFF set every bit except 9, which shows that no other flag turns the brightened row
    // off.
    struct Case {
        const char* what;
        uint16_t mode, entrance, flags;
        bool brightened;
    } cases[] = {
        {"mode 2 at entrance 54", 2, 0x36, 0x0000, true},
        {"mode 2 at entrance 61, other bits", 2, 0x3D, 0xFDFF, true},
        {"mode 2 at entrance 54 with bit 9", 2, 0x36, 0x0200, false},
        {"mode 2 at entrance 61 with bit 9", 2, 0x3D, 0x0200, false},
        {"mode 2 elsewhere", 2, 0x35, 0x0000, false},
        {"mode 5 at entrance 54", 5, 0x36, 0x0000, false},
        {"mode 6 with bit 9", 6, 0x10, 0x0200, false},
    };
    const uint16_t frame = 0x0101; // k = 3
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene(c.mode, c.entrance, c.flags, frame);
        Entry entry;
        entry.db = 0x7E; // left at $80 on both palette paths
        Outcome o = run_differential(lbl::CODE_80B788, entry);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(row_word(o, i), c.brightened ? brighten(kRow[i]) : darken(kRow[i], 3)) << i;
        EXPECT_EQ(o.cpu.db, 0x80);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.x, 0xFFFE);
        if (c.brightened) {
            EXPECT_EQ(row_word(o, 0), 0x1084);
            EXPECT_EQ(row_word(o, 1), 0x7FFF);
            EXPECT_EQ(row_word(o, 4), 0x7FFF) << "channels of 27 and more end at 31";
            EXPECT_EQ(word(o, 0x4C), 0xA5A5);
        } else {
            // The three words hold k at the red, green and blue bit positions: 3, $60 and $0C00.
            EXPECT_EQ(word(o, 0x4C), 3);
            EXPECT_EQ(word(o, 0x4E), 3 * 0x20);
            EXPECT_EQ(word(o, 0x50), 3 * 0x400);
        }
        EXPECT_EQ(row_word(o, 3), c.brightened ? 0x1084 : 0) << "bit 15 of the source never reaches the row";
        expect_every_yield_resumes(lbl::CODE_80B788, entry);
    }
}

// Neighbouring frames test the rounding: $0180 and $0181 both sum to 31 + 15 = 46, which gives 1
// either way, unlike the 95 of $0100 and $0101.
TEST_F(PulsingPaletteRowTest, ThePulseFollowsTheFrameCounter) {
    struct Case {
        uint16_t frame;
        unsigned k;
    } cases[] = {{0x0000, 0}, {0x0001, 0}, {0x0100, 2}, {0x0101, 3}, {0x0180, 1}, {0x0181, 1}, {0xFFFF, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const unsigned k = pulse_k(c.frame);
        // Checks the reference formula against fixed numbers before it is used to judge the
        // routine.
        EXPECT_EQ(k, c.k);
        scene(5, 0, 0, c.frame);
        Outcome o = run_differential(lbl::CODE_80B788, Entry{});
        EXPECT_EQ(word(o, 0x4C), k);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(row_word(o, i), darken(kRow[i], k)) << i;
        if (k == 2) {
            EXPECT_EQ(row_word(o, 2), 0) << "$0421 less 2 in each channel: no borrow";
        }
        if (k == 0) {
            EXPECT_EQ(row_word(o, 11), 0x7FFF) << "the source with bit 15 cleared";
        }
    }
    // Every frame of a cycle: the translation agrees with the steps (spot
    // runs of the interpreter above cover the bytes).
    for (unsigned f = 0; f < 0x200; f += 7) {
        // The step of 7 is odd, so even and odd frames alternate and both roundings are exercised.
        scene(6, 0, 0, static_cast<uint16_t>(f));
        Outcome o = run_translated(lbl::CODE_80B788, Entry{});
        ASSERT_EQ(word(o, 0x4C), pulse_k(static_cast<uint16_t>(f))) << f;
    }
}

} // namespace
