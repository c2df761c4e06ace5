// The right-shift chain of bank $BF: eight entries of one LSR A each, each
// running on into the next, and one RTS. Entered at the k-th entry from the
// end, A is shifted right (logically) by k bits; the flags are those of the
// last shift.
#include "routine_harness.h"

#include <array>
#include <cstdint>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

struct Link {
    const KitLabel* label;
    RecompVariant variant;
    int shifts; // shifts in all when entered here
};

const std::array<Link, 8> kChain = {{
    {&lbl::CODE_BFB273, CODE_BFB273_M0X0, 8},
    {&lbl::CODE_BFB274, CODE_BFB274_M0X0, 7},
    {&lbl::CODE_BFB275, CODE_BFB275_M0X0, 6},
    {&lbl::CODE_BFB276, CODE_BFB276_M0X0, 5},
    {&lbl::CODE_BFB277, CODE_BFB277_M0X0, 4},
    {&lbl::CODE_BFB278, CODE_BFB278_M0X0, 3},
    {&lbl::CODE_BFB279, CODE_BFB279_M0X0, 2},
    {&lbl::CODE_BFB27A, CODE_BFB27A_M0X0, 1},
}};

class ShiftChainTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_BFB273, lbl::CODE_BFB274, lbl::CODE_BFB275, lbl::CODE_BFB276, lbl::CODE_BFB277,
                      lbl::CODE_BFB278, lbl::CODE_BFB279, lbl::CODE_BFB27A});
    }

    static Entry with_a(uint16_t a) {
        Entry e;
        e.a = a;
        e.x = 0x1357;
        e.y = 0x2468;
        e.flags = 0x80; // N set on entry: every shift must clear it
        return e;
    }
    static const Link& link(const KitLabel& l) {
        for (const Link& k : kChain)
            if (k.label == &l) return k;
        return kChain[0];
    }
};

TEST_F(ShiftChainTest, DocumentedResultsAndFlags) {
    struct Case {
        const KitLabel* entry;
        uint16_t in, out;
        bool carry;
    };
    const Case cases[] = {
        {&lbl::CODE_BFB273, 0xFFFF, 0x00FF, true},  {&lbl::CODE_BFB27A, 0xFFFF, 0x7FFF, true},
        {&lbl::CODE_BFB279, 0x8000, 0x2000, false}, // bit 15 is not copied down
        {&lbl::CODE_BFB278, 0x0007, 0x0000, true},  // below the divisor: zero, Z set
        {&lbl::CODE_BFB277, 0x0300, 0x0030, false}, {&lbl::CODE_BFB274, 0x0180, 0x0003, false},
        {&lbl::CODE_BFB275, 0x00FF, 0x0003, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry->name);
        SCOPED_TRACE(c.in);
        Outcome o = run_differential(*c.entry, with_a(c.in));
        EXPECT_EQ(o.cpu.a, c.out);
        EXPECT_EQ(o.cpu.flag_c != 0, c.carry);
        EXPECT_EQ(o.cpu.flag_z != 0, c.out == 0);
        EXPECT_EQ(o.cpu.flag_n, 0);
        EXPECT_EQ(o.cpu.x, 0x1357);
        EXPECT_EQ(o.cpu.y, 0x2468);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(static_cast<uint64_t>(c.out), static_cast<uint64_t>(c.in >> link(*c.entry).shifts));
    }
}

TEST_F(ShiftChainTest, ZeroAtEveryEntryGivesZeroWithZSetAndCClear) {
    for (const Link& k : kChain) {
        SCOPED_TRACE(k.label->name);
        Entry e = with_a(0);
        e.flags |= 0x01; // C set on entry: the shift clears it
        Outcome o = run_differential(*k.label, e);
        EXPECT_EQ(o.cpu.a, 0);
        EXPECT_NE(o.cpu.flag_z, 0);
        EXPECT_EQ(o.cpu.flag_c, 0);
    }
}

TEST_F(ShiftChainTest, EachEntryTakesTwoCyclesPerLinkAndEightForTheLast) {
    for (const Link& k : kChain) {
        SCOPED_TRACE(k.label->name);
        Outcome d = run_direct(k.variant, *k.label, with_a(0xABCD));
        EXPECT_EQ(d.cpu.a, 0xABCD >> k.shifts);
        EXPECT_EQ(d.clocks, static_cast<uint64_t>(2 * (k.shifts - 1) + 8) * 6u);
    }
}

TEST_F(ShiftChainTest, ResumesFromEveryYieldWhetherCalledOrJumpedTo) {
    for (const Link& k : kChain) {
        SCOPED_TRACE(k.label->name);
        Entry e = with_a(0xC3A5);
        expect_every_yield_resumes(*k.label, e);
        e.tail_jump = true;
        Outcome o = run_differential(*k.label, e);
        EXPECT_EQ(o.cpu.a, 0xC3A5 >> k.shifts);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        expect_every_yield_resumes(*k.label, e);
    }
}

} // namespace
