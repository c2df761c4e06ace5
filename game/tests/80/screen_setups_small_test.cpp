// Small routines of the map screen: the free slot search, the mount
// init-script choice, the frame-end wait and the short VRAM clear.
#include "routine_harness.h"
#include "wram/sprite_tables.h"

#include "snes/system/console.h"

#include <cstdint>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

class MapScreenSmallTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80E695, lbl::CODE_808686, lbl::CODE_80E90D, lbl::CODE_80E910, lbl::CODE_80C1E4});
        rom(0x80E90E, {0x80, 0xFD}); // after the wait: BRA back to it (no translated body)
    }
    Entry entry;
};

TEST_F(MapScreenSmallTest, FreeSlotSearch) {
    constexpr uint16_t kType = 0x0D45;
    struct Case {
        int first_free; // slot offset, or -1: none of $0004-$0032
        uint16_t occupied_value;
        uint16_t y;
        bool z;
        uint64_t cycles;
    };
    // A hit on the first slot costs 20 cycles and each occupied slot before it 17 more: offset
    // 0x0010 has six before it, giving 122, and 0x0032 has 23, giving 411. The occupied values
    // 0x0001 and 0x8000 each leave one byte zero, so only a test of the whole word sees both as
    // taken.
    const Case cases[] = {
        {0x0004, 0x0001, 0x0004, true, 20},
        {0x0010, 0x8000, 0x0010, true, 20 + 17 * 6},
        {0x0032, 0x0001, 0x0032, true, 411},
        {-1, 0xFFFF, 0x0034, false, 422}, // offsets 0 and 2 free, never examined
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        // Fills the slots below first_free and empties the rest, so several may be free and the
        // search must return the lowest. With -1 all 24 are filled, and Y ends at 0x0034, one step
        // past the last, with Z clear.
        for (uint16_t y = 4; y <= 0x32; y += 2)
            wram_word(kType + y, static_cast<int>(y) < c.first_free || c.first_free < 0 ? c.occupied_value : 0);
        wram_word(kType + 0, 0);
        wram_word(kType + 2, 0);
        entry.a = 0x1234;
        entry.x = 0x5678;
        Outcome o = run_differential(lbl::CODE_80E695, entry);
        EXPECT_EQ(o.cpu.y, c.y);
        EXPECT_EQ(o.cpu.flag_z != 0, c.z);
        EXPECT_EQ(o.cpu.a, 0);
        EXPECT_EQ(o.cpu.flag_c, 1);
        EXPECT_EQ(o.cpu.flag_n, 0);
        EXPECT_EQ(o.cpu.x, 0x5678);
        EXPECT_EQ(run_direct(CODE_80E695_M0X0, lbl::CODE_80E695, entry).clocks, c.cycles * 6);
    }
    // The last case left all 24 slots occupied, so this walk passes through every turn of the
    // loop.
    expect_every_yield_resumes(lbl::CODE_80E695, entry);
}

TEST_F(MapScreenSmallTest, MountInitScriptChoice) {
    struct Case {
        uint16_t code, y;
        uint64_t cycles;
    };
    // The scripts lie 0x2C bytes apart, from 0x885F for code 9 to 0x88E3 for code 12. Other codes
    // fall back to the script of code 9, so only the cycle count, 34 against 20, tells a fallback
    // from a match. That is how 0x0109 shows that the whole word is compared, not just its low
    // byte.
    const Case cases[] = {{9, 0x885F, 20},      {10, 0x888B, 25},  {11, 0x88B7, 30}, {12, 0x88E3, 35},
                          {0, 0x885F, 34},      {8, 0x885F, 34},   {13, 0x885F, 34}, {0xFFFF, 0x885F, 34},
                          {0x0109, 0x885F, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        wram_word(0x0516, c.code);
        entry.x = 0x0004;
        Outcome o = run_differential(lbl::CODE_808686, entry);
        EXPECT_EQ(o.cpu.y, c.y);
        EXPECT_EQ(o.cpu.a, c.code);
        EXPECT_EQ(o.cpu.x, 0x0004);
        EXPECT_EQ(o.cpu.flag_n, 1);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(run_direct(CODE_808686_M0X0, lbl::CODE_808686, entry).clocks, c.cycles * 6);
        expect_every_yield_resumes(lbl::CODE_808686, entry);
    }
}

TEST_F(MapScreenSmallTest, FrameEndWait) {
    entry.a = 0x1111;
    entry.x = 0x2222;
    entry.y = 0x3333;
    // Under the scheduler the wait is the frame's yield (the harness's
    // scheduler run sees a routine that stops at once as interpreted, so the
    // variant is called directly as from a scheduler run).
    Entry sched = entry;
    sched.scheduler = true;
    Outcome o = run_direct(CODE_80E90D_M0X0, lbl::CODE_80E90D, sched);
    // The value that reports a yield to the scheduler; the same routine entered without one
    // returns 0 below.
    EXPECT_EQ(o.result, 0x40000000);
    EXPECT_EQ(o.cpu.a, 0x1111);
    EXPECT_EQ(o.cpu.x, 0x2222);
    EXPECT_EQ(o.cpu.y, 0x3333);
    Outcome d = run_direct(CODE_80E90D_M0X0, lbl::CODE_80E90D, entry);
    EXPECT_EQ(d.result, 0) << "without the scheduler";
    EXPECT_EQ(d.clocks, 3u * 6u);
}

TEST_F(MapScreenSmallTest, ShortVramClear) {
    io_init(0x2115, 0x80);
    // The range takes in one word on each side of the cleared block, 0x3FFF and 0x4060, as guards
    // against a wrong start or length.
    for (uint16_t w = 0x3FFF; w <= 0x4060; ++w) vram_word(w, 0xABCD);
    entry.a = 0x4000;
    entry.x = 0x0102;
    entry.y = 0x0304;
    Outcome o = run_differential(lbl::CODE_80E910, entry);
    EXPECT_EQ(o.vram[0x3FFF], 0xABCD);
    for (uint16_t w = 0x4000; w < 0x4060; ++w) ASSERT_EQ(o.vram[w], 0) << w;
    EXPECT_EQ(o.vram[0x4060], 0xABCD) << "96 words, not 192";
    EXPECT_EQ(o.cpu.a, 0x1801);
    EXPECT_EQ(o.cpu.x, 0x0102);
    EXPECT_EQ(o.cpu.y, 0x0304);
    // The count 0x00C0 is in bytes, hence 96 words. Mode 0x09 keeps the source address fixed and
    // alternates between 0x2118 and 0x2119, so a single source byte fills the block. The 0x420B
    // write must come last, as it starts the transfer with whatever the channel registers hold.
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x2116, 0x00}, {0x2117, 0x40}, {0x4302, 0xF1}, {0x4303, 0xC1},
                                          {0x4308, 0xF1}, {0x4309, 0xC1}, {0x4305, 0xC0}, {0x4306, 0x00},
                                          {0x4300, 0x09}, {0x4301, 0x18}, {0x4304, 0x00}, {0x420B, 0x01}}));
    Outcome d = run_direct(CODE_80E910_M0X0, lbl::CODE_80E910, entry);
    EXPECT_GE(d.clocks, 56u * 6u) << "the routine's 56 cycles, the transfer's time beside them";
    expect_every_yield_resumes(lbl::CODE_80E910, entry);
}

} // namespace
