// The screen-switch tails: the hand-over to the NMI-driven frame (the
// polling loop on RDNMI, NMI and joypad reading on, the idle loop with an
// 8-bit accumulator) and the game-over branch to entrance 0.
#include "routine_harness.h"
#include "wram/shared.h"

#include "snes/system/console.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

class ScreenSwitchTailTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_808110, lbl::CODE_80812B});
        // The idle loop and the screen set-up are entered by jumps in this
        // frame; their stand-ins return to the caller.
        stub(lbl::CODE_8080F7, StubReturn::kRts, [this](RecompCpu* cpu) { idle_clock = cpu->master_clock; });
        stub(lbl::CODE_80DE7B, StubReturn::kRts);
        console_init([](ConsoleState* c) { c->nmi_flag = 1; }); // pending: RDNMI shows bit 7
    }
    uint64_t idle_clock = 0;
    Entry entry;
};

TEST_F(ScreenSwitchTailTest, TheHandOverToTheNmiDrivenFrame) {
    for (uint16_t a : {0x80AB, 0x1234}) {
        SCOPED_TRACE(a);
        entry.a = a;
        Outcome o = run_differential(lbl::CODE_808110, entry);
        EXPECT_EQ(word(o, wram::FrameRoutinePointer), a) << "all 16 bits of A";
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4200, 0x81}, {0x4016, 0x00}}));
        ASSERT_EQ(call_names(o), Names{"CODE_8080F7"});
        EXPECT_EQ(o.calls[0].p & 0x30, 0x20) << "the idle loop's 8-bit-accumulator variant";
        EXPECT_EQ(o.calls[0].s, 0x01FD) << "a tail jump: nothing pushed";
        EXPECT_EQ(console->nmi_flag & 0x80, 0);
        EXPECT_EQ(console->nmi_enable, 1);
    }
    // One pass of the loop (8 cycles) between the first block (15) and the
    // last (13, its BRA included).
    idle_clock = 0;
    run_direct(CODE_808110_M0X0, lbl::CODE_808110, entry);
    EXPECT_EQ(idle_clock, (15u + 8u + 13u) * 6u);
}

TEST_F(ScreenSwitchTailTest, TheLoopCanStopAndResume) {
    entry.a = 0x80AB;
    expect_every_yield_resumes(lbl::CODE_808110, entry);
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_808110, entry)) stops.push_back(p.block);
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x80811Au), stops.end()) << "a stop at the polling loop";
}

TEST_F(ScreenSwitchTailTest, TheGameOverBranch) {
    for (uint16_t e : {0x0000, 0x0012, 0xFFFF}) {
        SCOPED_TRACE(e);
        wram_word(wram::EntranceNumber, e);
        entry.a = 0x5555;
        Outcome o = run_differential(lbl::CODE_80812B, entry);
        EXPECT_EQ(word(o, wram::EntranceNumber), 0);
        ASSERT_EQ(call_names(o), Names{"CODE_80DE7B"});
        EXPECT_EQ(o.calls[0].s, 0x01FD);
        EXPECT_EQ(o.calls[0].a, 0x5555);
        EXPECT_EQ(o.calls[0].pb, 0x80);
        EXPECT_EQ(o.calls[0].p & 0x30, 0x00);
    }
    expect_every_yield_resumes(lbl::CODE_80812B, entry);
}

} // namespace
