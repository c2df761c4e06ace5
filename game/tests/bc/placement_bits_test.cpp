// The placement-used bits of bank $BC: marking an entry used, saving the
// bits of entries 0-127 and restoring them with the PlacementFlags rebuild,
// and a visit to a side area over several runs.
#include "listing_check.h"
#include "routine_harness.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_slots.h"
#include "wram/sprite_support.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
namespace ss = wram::sprite_slots;

constexpr uint16_t kSlot = 12;

class PlacementBitsTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // PlacementMaskTable: entry 8k + j is bit 7 - j.
        rom(0xBCBC5B, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01});
        wram_word(wram::CurrentSpriteSlot, kSlot);
        wram_word(wram::EntranceNumber, 0x25);
    }
    static Entry long_entry(bool carry = false) {
        Entry e;
        e.jsl = true;
        e.flags = carry ? 1 : 0;
        return e;
    }
};

TEST_F(PlacementBitsTest, FixtureHoldsTheListings) {
    routine_test::expect_rom_holds_listings({"CODE_BCBC37", "CODE_BCBBBA", "CODE_BCBBCF"},
                                            [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(PlacementBitsTest, MarkUsed) {
    // No placement entry: nothing written, N set.
    wram_word(ss::PlacementIndex + kSlot, 0x8000);
    Outcome o = run_differential(lbl::CODE_BCBC37, long_entry());
    EXPECT_TRUE(o.cpu.flag_n);
    EXPECT_TRUE(std::all_of(o.wram.begin() + wram::PlacementUsedBits, o.wram.begin() + wram::PlacementUsedBits + 32,
                            [](uint8_t b) { return b == 0; }));
    // Entry 13: bit 2 of $1A2C ($04); $1A2D written back unchanged.
    wram_word(ss::PlacementIndex + kSlot, 13);
    wram_byte(wram::PlacementUsedBits + 1, 0x81);
    wram_byte(wram::PlacementUsedBits + 2, 0x5A);
    o = run_differential(lbl::CODE_BCBC37, long_entry());
    EXPECT_EQ(o.wram[wram::PlacementUsedBits + 1], 0x85);
    EXPECT_EQ(o.wram[wram::PlacementUsedBits + 2], 0x5A);
    EXPECT_EQ(word(o, wram::ScratchPosition), 0x04);
    EXPECT_EQ(o.cpu.x, 1);
    EXPECT_EQ(o.cpu.y, kSlot);
    // Entry 255: bit 0 of $1A4A; the word store writes $1A4B back.
    wram_word(ss::PlacementIndex + kSlot, 255);
    wram_byte(wram::PlacementUsedBits + 32, 0x77);
    o = run_differential(lbl::CODE_BCBC37, long_entry());
    EXPECT_EQ(o.wram[wram::PlacementUsedBits + 31], 0x01);
    EXPECT_EQ(o.wram[wram::PlacementUsedBits + 32], 0x77);
    // A second call for the same sprite changes nothing.
    wram_byte(wram::PlacementUsedBits + 31, 0x01);
    Outcome again = run_differential(lbl::CODE_BCBC37, long_entry());
    EXPECT_EQ(std::vector<uint8_t>(again.wram.begin() + 0x1A2B, again.wram.begin() + 0x1A4C),
              std::vector<uint8_t>(o.wram.begin() + 0x1A2B, o.wram.begin() + 0x1A4C));
    // Clocks: $BC37 (11), $BC3E (46), $BC5A (6); both reads of $15FD + 12
    // cross into the next page (+1 each), $1A2B + 31 does not.
    EXPECT_EQ(run_direct(CODE_BCBC37_M0X0, lbl::CODE_BCBC37, long_entry()).clocks, (11u + 46 + 6 + 2) * 6u);
}

TEST_F(PlacementBitsTest, SaveAndRestore) {
    for (int i = 0; i < 32; ++i) wram_byte(wram::PlacementUsedBits + i, static_cast<uint8_t>(0x11 * (i % 16) + 1));
    Outcome saved = run_differential(lbl::CODE_BCBBBA, long_entry());
    EXPECT_EQ(word(saved, wram::SavedPlacementEntrance), 0x25);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(saved.wram[wram::PlacementUsedCopy + i], saved.wram[wram::PlacementUsedBits + i]);
    EXPECT_EQ(saved.cpu.x, 0xFFFE);
    EXPECT_TRUE(saved.cpu.flag_n);
    // Clocks: $BBBA (15), 8 x ($BBC4 (11) + $BBCA (6, taken 1)), last $BBCA not taken, $BBCE (6).
    EXPECT_EQ(run_direct(CODE_BCBBBA_M0X0, lbl::CODE_BCBBBA, long_entry()).clocks,
              (15u + 8 * (11 + 6 + 1) + 6 + 6) * 6u);

    // The bits of $1A2B-$1A3A are cleared, then restored from the copy; the
    // copy bytes 16-31 ($0549-$0558) are 0, so entries 128-255 get 0.
    Entry next = routine_test::continuing(saved);
    next.jsl = true;
    next.flags = 0;
    for (int i = 0; i < 16; ++i) saved.wram[wram::PlacementUsedBits + i] = 0;
    saved.wram[wram::PlacementUsedBits + 20] = 0xEE; // beyond the saved bytes: kept
    Outcome restored = run_differential(lbl::CODE_BCBBCF, next);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(restored.wram[wram::PlacementUsedBits + i], static_cast<uint8_t>(0x11 * i + 1));
    EXPECT_EQ(restored.wram[wram::PlacementUsedBits + 20], 0xEE);
    for (int n = 0; n < 256; ++n) {
        const uint8_t byte = n < 128 ? static_cast<uint8_t>(0x11 * (n / 8) + 1) : 0;
        EXPECT_EQ(restored.wram[ss::PlacementFlags + n], (byte >> (7 - n % 8)) & 1) << "entry " << n;
    }
    EXPECT_EQ(restored.cpu.x, 0x20);
    EXPECT_EQ(restored.cpu.y, 0);
    EXPECT_FALSE(restored.cpu.flag_m);
    EXPECT_FALSE(restored.cpu.flag_x);
}

TEST_F(PlacementBitsTest, RestoreRows) {
    // Copy byte 0 = $A0: flags 1, 0, 1, then 0 (copy byte 1 = $3C: entries
    // 10-13); every byte is written.
    for (int n = 0; n < 256; ++n) wram_byte(ss::PlacementFlags + n, 0x55);
    wram_byte(wram::PlacementUsedCopy, 0xA0);
    wram_byte(wram::PlacementUsedCopy + 1, 0x3C);
    Outcome o = run_differential(lbl::CODE_BCBBCF, long_entry());
    for (int n = 0; n < 256; ++n) EXPECT_EQ(o.wram[ss::PlacementFlags + n], n == 0 || n == 2 || (n >= 10 && n <= 13) ? 1 : 0) << n;
    EXPECT_EQ(o.wram[wram::PlacementUsedCopy], 0);
    EXPECT_EQ(o.cpu.a, 0x3C00); // the byte $053A held, times 256
    EXPECT_TRUE(o.cpu.flag_z);
    EXPECT_TRUE(o.cpu.flag_c);

    // Entered with the carry set: the first rotation takes it. A second
    // restore brings back $80 in $1A2B and flag 0 = 1 only.
    Outcome first = run_differential(lbl::CODE_BCBBCF, long_entry(true));
    EXPECT_EQ(first.wram[ss::PlacementFlags + 1], 0); // the carry entered as bit 0 of copy byte 0
    EXPECT_EQ(first.wram[ss::PlacementFlags + 0], 1);
    EXPECT_EQ(first.wram[wram::PlacementUsedCopy], 0x80);
    Entry next = routine_test::continuing(first);
    next.jsl = true;
    next.flags = 0;
    Outcome second = run_differential(lbl::CODE_BCBBCF, next);
    EXPECT_EQ(second.wram[wram::PlacementUsedBits], 0x80);
    for (int n = 0; n < 256; ++n) EXPECT_EQ(second.wram[ss::PlacementFlags + n], n == 0 ? 1 : 0) << n;
}

TEST_F(PlacementBitsTest, RestoreYieldsAndClocks) {
    wram_byte(wram::PlacementUsedCopy + 3, 0x5A);
    std::vector<uint32_t> stops;
    for (const auto& p : yield_points(lbl::CODE_BCBBCF, long_entry())) stops.push_back(p.block);
    EXPECT_EQ(std::count(stops.begin(), stops.end(), 0xBCBBE4u), 32);
    expect_every_yield_resumes(lbl::CODE_BCBBCF, long_entry());
    expect_every_yield_resumes(lbl::CODE_BCBBBA, long_entry());
    wram_word(ss::PlacementIndex + kSlot, 13);
    expect_every_yield_resumes(lbl::CODE_BCBC37, long_entry());
    // $BBCF (6), 8 x ($BBD4 (11) + $BBDA (6 + 1)), $BBDA (6), $BBDE (8),
    // 32 x $BBE4 (140, eight rotations of $0539 + X: no page crossed; 31
    // taken), $BC34 (9).
    EXPECT_EQ(run_direct(CODE_BCBBCF_M0X0, lbl::CODE_BCBBCF, long_entry()).clocks,
              (6u + 8 * 18 + 6 + 8 + 32 * 140 + 31 + 9) * 6u);
}

TEST_F(PlacementBitsTest, SideAreaVisit) {
    // Entries 3 and 9 are used before the move into the side area; the
    // exit saves the bits; in the side area entry 3 of the other list is
    // collected; back in the level the restore (entered with the carry set,
    // as its caller does) rebuilds the flags from the saved bits.
    wram_byte(wram::PlacementUsedBits + 0, 0x10);
    wram_byte(wram::PlacementUsedBits + 1, 0x40);
    Outcome saved = run_differential(lbl::CODE_BCBBBA, long_entry());

    // The side area starts with its own bits clear.
    for (int i = 0; i < 32; ++i) saved.wram[wram::PlacementUsedBits + i] = 0;
    saved.wram[ss::PlacementIndex + kSlot] = 3;
    saved.wram[ss::PlacementIndex + kSlot + 1] = 0;
    Entry e = routine_test::continuing(saved);
    e.jsl = true;
    Outcome collected = run_differential(lbl::CODE_BCBC37, e);
    EXPECT_EQ(collected.wram[wram::PlacementUsedBits], 0x10);

    Entry back = routine_test::continuing(collected);
    back.jsl = true;
    back.flags = 1;
    Outcome restored = run_differential(lbl::CODE_BCBBCF, back);
    EXPECT_EQ(restored.wram[wram::PlacementUsedBits + 0], 0x10);
    EXPECT_EQ(restored.wram[wram::PlacementUsedBits + 1], 0x40);
    for (int n = 0; n < 256; ++n) {
        const uint8_t expect = (n == 3 || n == 9) ? 1 : 0;
        EXPECT_EQ(restored.wram[ss::PlacementFlags + n], expect) << n;
    }
    EXPECT_EQ(word(restored, wram::SavedPlacementEntrance), 0x25);
}

} // namespace
