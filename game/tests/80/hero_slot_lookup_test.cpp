// The active hero's slot lookup and its long-call entry: the selector to slot
// table, the flags it leaves and X untouched.
#include "routine_harness.h"

#include <vector>

namespace {

using routine_test::Entry;
using routine_test::Outcome;

class HeroSlotLookupTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::Player_GetIndexOffset_Far, lbl::Player_GetIndexOffset});
    }
};

struct SlotCase {
    uint16_t selector, y, a;
    int c; // -1: as at entry
    bool z, n;
};

TEST_F(HeroSlotLookupTest, SelectorToSlot) {
    // Bit 15 of selector - 3 decides the rows after the first. When set, the selector is doubled
    // into A and Y: 1 gives 2, and $8003 (less 3, $8000) gives $0006 with the lost top bit in
    // carry. When clear, as for 3 or $8002 (less 3, $7FFF), Y is 2, A keeps the selector and the
    // flags are those of the comparison with 3.
    const SlotCase cases[] = {
        {0x0000, 0x0002, 0x0000, -1, true, false}, {0x0001, 0x0002, 0x0002, 0, false, false},
        {0x0002, 0x0004, 0x0004, 0, false, false}, {0x0003, 0x0002, 0x0003, 1, true, false},
        {0x0004, 0x0002, 0x0004, 1, false, false}, {0x8002, 0x0002, 0x8002, 1, false, false},
        {0x8003, 0x0006, 0x0006, 1, false, false}, {0xC000, 0x8000, 0x8000, 1, false, true},
        {0xFFFF, 0xFFFE, 0xFFFE, 1, false, true},
    };
    for (const SlotCase& c : cases) {
        for (bool far : {false, true}) {
            // Both entry carries are needed for selector 0, whose row expects carry to come
            // through unchanged; one value alone could match by chance.
            for (uint8_t carry : {0, 1}) {
                SCOPED_TRACE(c.selector);
                SCOPED_TRACE(far ? "far" : "near");
                Entry entry;
                entry.jsl = far;
                entry.flags = carry;
                entry.x = 0x5A5A;
                entry.a = 0x7777;
                wram_word(wram::ActiveHeroSelector, c.selector);
                Outcome o = run_differential(far ? lbl::Player_GetIndexOffset_Far : lbl::Player_GetIndexOffset, entry);
                EXPECT_EQ(o.cpu.y, c.y);
                EXPECT_EQ(o.cpu.a, c.a);
                EXPECT_EQ(o.cpu.x, 0x5A5A);
                EXPECT_EQ(o.cpu.flag_c != 0, c.c < 0 ? carry != 0 : c.c != 0);
                EXPECT_EQ(o.cpu.flag_z != 0, c.z);
                EXPECT_EQ(o.cpu.flag_n != 0, c.n);
                EXPECT_EQ(o.cpu.s, 0x01FF);
            }
        }
    }
}

TEST_F(HeroSlotLookupTest, EveryYieldPointResumesInTheInterpreter) {
    // 0 leaves carry alone, 1 and 2 are doubled and 3 falls back to slot 2, so these four
    // selectors reach each kind of result for selectors below $8000.
    for (uint16_t selector : {0, 1, 2, 3}) {
        SCOPED_TRACE(selector);
        wram_word(wram::ActiveHeroSelector, selector);
        Entry entry;
        expect_every_yield_resumes(lbl::Player_GetIndexOffset, entry);
        entry.jsl = true;
        expect_every_yield_resumes(lbl::Player_GetIndexOffset_Far, entry);
    }
}

} // namespace
