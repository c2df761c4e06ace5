// The lone RTL that ends the countdown hero state early: entered by a tail
// jump with the state routine's frame, it returns straight into the pass.
#include "routine_harness.h"

namespace {

using routine_test::Entry;
using routine_test::Outcome;

class HeroCountdownExitTest : public routine_test::RoutineTest {};

}

TEST_F(HeroCountdownExitTest, ReturnsFromTheStateRoutinesFrame) {
    rom_listing(lbl::CODE_BF9637);
    Entry e;
    e.tail_jump = true;
    e.jsl = true;
    e.a = 0x1234;
    Outcome o = run_differential(lbl::CODE_BF9637, e);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.cpu.a, 0x1234);
    Outcome d = run_direct(CODE_BF9637_M0X0, lbl::CODE_BF9637, e);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_BF9637, e);
}
