// The screen-change interrupt stop: HDMA and the frame interrupts off, the
// registers and flags as the caller had them, the accumulator 16 bits wide.
#include "routine_harness.h"

#include "snes/system/console.h"

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

class ScreenChangeStopTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::CODE_8081F5);
    }
};

TEST_F(ScreenChangeStopTest, StopsHdmaAndInterruptsKeepingRegistersAndFlags) {
    // N, Z and C in every combination the callers could hold.
    for (uint8_t flags : {0x00, 0x01, 0x02, 0x80, 0x83}) {
        SCOPED_TRACE(flags);
        console_init([](ConsoleState* c) {
            c->nmi_enable = 1;
            c->auto_joypad_enable = 1;
        });
        Entry e;
        e.a = 0xA5C3;
        e.x = 0x1234;
        e.y = 0xFEDC;
        e.flags = flags;
        Outcome o = run_differential(lbl::CODE_8081F5, e);
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x420C, 0x00}, {0x4200, 0x00}}));
        EXPECT_EQ(o.cpu.a, 0xA5C3);
        EXPECT_EQ(o.cpu.x, 0x1234);
        EXPECT_EQ(o.cpu.y, 0xFEDC);
        EXPECT_EQ(o.cpu.flag_m, 0);
        EXPECT_EQ(o.cpu.p & 0x83, flags);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(console->nmi_enable, 0);
        EXPECT_EQ(console->auto_joypad_enable, 0);
    }
    expect_every_yield_resumes(lbl::CODE_8081F5, Entry{});
}

} // namespace
