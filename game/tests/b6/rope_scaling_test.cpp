// The fractional scaling helpers of the rope arithmetic (3/4, 13/16, 7/8,
// 15/16): differential runs on the listed bytes, entered as CODE_B682B5's
// table jump enters them, with the documented values and CODE_B68360's
// carry; each is a single block.
#include "routine_harness.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::word;

class RopeScalingTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        // The same four labels fill routines[] in the test, so a helper added there needs its
        // listing here too.
        rom_listings({lbl::CODE_B6833B, lbl::CODE_B68343, lbl::CODE_B68352, lbl::CODE_B68360});
    }
};

TEST_F(RopeScalingTest, ScalesByTheirFactors) {
    struct Case {
        uint16_t a;
        // Expected A per helper, indexed like routines[]: 3/4, 13/16, 7/8, 15/16.
        uint16_t r[4];
    };
    // Each shifted term is truncated before the sum, so results can fall below the exact fraction:
    // 3/4 of 15 is 7 + 3 = 10, not 11.
    const Case cases[] = {
        {0x0000, {0x0000, 0x0000, 0x0000, 0x0000}},
        {0x0001, {0x0000, 0x0000, 0x0000, 0x0001}},
        {0x000F, {10, 10, 11, 15}},
        {0x0010, {12, 13, 14, 15}},
        {0x8000, {0x6000, 0x6800, 0x7000, 0x7800}},
        {0xFFFF, {0xBFFE, 0xCFFD, 0xDFFD, 0xF000}},
    };
    const KitLabel* routines[] = {&lbl::CODE_B6833B, &lbl::CODE_B68343, &lbl::CODE_B68352, &lbl::CODE_B68360};
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::to_string(c.a) + " " + routines[i]->name);
            Entry e;
            e.a = c.a;
            e.x = 0x0006;
            e.y = c.a;
            e.tail_jump = true;
            // A marker that shows whether $7C was written; a >> 2 is at most 0x3FFF, so it can
            // never equal 0x5555.
            wram_word(0x7C, 0x5555);
            Outcome o = run_differential(*routines[i], e);
            EXPECT_EQ(o.cpu.a, c.r[i]);
            EXPECT_EQ(o.cpu.x, 0x0006);
            EXPECT_EQ(o.cpu.y, c.a);
            // The 15/16 helper leaves the whole value in $7A, the others its half.
            EXPECT_EQ(word(o, 0x7A), i == 3 ? c.a : static_cast<uint16_t>(c.a >> 1));
            EXPECT_EQ(word(o, 0x7C), i == 1 || i == 2 ? static_cast<uint16_t>(c.a >> 2) : 0x5555);
            if (i == 3) {
                // Carry fits adding the negated a >> 4: below 16 that term is 0 and nothing
                // carries, while 0x0010 + 0xFFFF carries and leaves 15.
                EXPECT_EQ(o.cpu.flag_c != 0, c.a >= 16);
            } else {
                EXPECT_EQ(o.cpu.flag_c, 0);
            }
            expect_every_yield_resumes(*routines[i], e);
        }
    }
}

} // namespace
