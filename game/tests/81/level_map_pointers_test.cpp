// The level map pointers: one map layout's table entries copied to the
// streaming and terrain words.
#include "tilemap_fixture.h"

#include "snes/system/console.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;

class LevelMapPointersTest : public tilemap_test::TilemapTest {
protected:
    void SetUp() override {
        TilemapTest::SetUp();
        place_listings({"Level_SetTilemapPointers"});
        // Distinct entries for every layout: the entry's layout number in
        // the high byte, the table's number in the low byte.
        for (int n = 0; n < 14; ++n) {
            rom(0x818B94 + 3 * n, {uint8_t(0x10), uint8_t(n), uint8_t(0xC0 + n)});
            rom(0x818BBE + 3 * n, {uint8_t(0x20), uint8_t(n), uint8_t(n == 2 ? 0x00 : (n == 3 ? 0x80 : 0xD0 + n))});
            rom_word(0x818BE8 + 2 * n, static_cast<uint16_t>(0x6000 + 0x400 * (n & 3)));
            rom(0x818C04 + 3 * n, {uint8_t(0x40), uint8_t(n), uint8_t(0xE0 + n)});
            rom_word(0x818C2E + 2 * n, static_cast<uint16_t>(0x0100 + n));
            rom_word(0x818C4A + 2 * n, n % 3 == 0 ? 0x800D : (n % 3 == 1 ? 0x8168 : 0x831B));
        }
    }
    Outcome differential(const Entry& e) {
        Outcome i = run_interpreted(lbl::Level_SetTilemapPointers, e);
            Outcome t = run_translated(lbl::Level_SetTilemapPointers, e);
        expect_same_state(i, t, "Level_SetTilemapPointers");
        return t;
    }
};

TEST_F(LevelMapPointersTest, FixtureHoldsTheListing) {
    routine_test::expect_rom_holds_listings({"Level_SetTilemapPointers"}, [this](uint32_t a) { return rom_byte(a); });
}

TEST_F(LevelMapPointersTest, CopiesTheLayoutsEntries) {
    for (uint16_t n : {0, 2, 3, 7, 13}) {
        SCOPED_TRACE(n);
        Entry e;
        e.jsl = true;
        e.a = n;
        e.db = 0x7E;
        // A word the terrain bank's neighbour would leave in $DA, and stale words.
        wram_word(0xDA, 0x55AA);
        wram_word(0x1B0F, 0xFFFF);
        Outcome o = differential(e);
        EXPECT_EQ(word(o, 0x4C), n);
        EXPECT_EQ(word(o, 0xD3), 0x0010 | n << 8);
        EXPECT_EQ(o.wram[0xD5], 0xC0 + n);
        EXPECT_EQ(o.wram[0xD6], n == 2 ? 0x80 : (n == 3 ? 0x80 : 0xD0 + n)); // 0 stands for $80
        EXPECT_EQ(word(o, 0xD7), 0x0040 | n << 8);
        EXPECT_EQ(o.wram[0xD9], 0xE0 + n);
        EXPECT_EQ(o.wram[0xDA], 0x80);
        EXPECT_EQ(word(o, 0xDB), 0x0100 + n);
        EXPECT_EQ(word(o, 0x1B11), 0x0020 | n << 8);
        EXPECT_EQ(word(o, 0x1B13), 0x6000 + 0x400 * (n & 3));
        EXPECT_EQ(word(o, 0x1B0F), n % 3 == 0 ? 0x800D : (n % 3 == 1 ? 0x8168 : 0x831B));
        EXPECT_EQ(o.cpu.x, 3 * n);
        EXPECT_EQ(o.cpu.y, 2 * n);
        EXPECT_EQ(o.cpu.a, word(o, 0x1B0F));
        EXPECT_EQ(o.cpu.db, 0x7E); // the caller's data bank
        EXPECT_EQ(o.cpu.s, 0x01FF);
    }
}

TEST_F(LevelMapPointersTest, ResumesFromEveryYield) {
    Entry e;
    e.jsl = true;
    e.a = 5;
    expect_every_yield_resumes(lbl::Level_SetTilemapPointers, e);
}

TEST_F(LevelMapPointersTest, ClocksFollowTheInstructions) {
    // Layout 1: no page crossed, the bank byte non-zero (BNE taken).
    Entry e;
    e.jsl = true;
    e.a = 1;
    Outcome t = run_direct(Level_SetTilemapPointers_M0X0, lbl::Level_SetTilemapPointers, e);
    // PHB 3 PHK 3 PLB 4 STA dp 4 ASL 2 TAY 2 CLC 2 ADC dp 4 TAX 2 | LDA 5 STA 4 SEP 3 LDA 4 BNE 3
    // XBA 3 LDA 4 REP 3 STA 4 | LDA 5 STA 4 LDA 5 AND 3 ORA 3 STA 4 | LDA 5 STA 5 LDA 5 STA 5
    // LDA 5 STA 4 LDA 5 STA 5 PLB 4 RTL 6
    const uint64_t cycles = 26 + 19 + 14 + 24 + 49;
    EXPECT_EQ(t.clocks, cycles * 6);
}

} // namespace
