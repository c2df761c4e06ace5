// The screen-mode switch (CODE_80806F).
#include "routine_harness.h"
#include "wram/shared.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

// The callees are stubs, so the tests see the switch's own work: its call order, its register
// writes and the WRAM words it changes.
class ScreenSwitchTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80806F, lbl::CODE_80C239});
        stub(lbl::CODE_8AB3F1, StubReturn::kRtl);
        stub(lbl::CODE_8081C9, StubReturn::kRts);
        stub(lbl::CODE_80A93F, StubReturn::kRts);
        stub(lbl::CODE_808110, StubReturn::kRts);
        // These three words start nonzero so that the zeros expected after the run can only come
        // from the switch.
        wram_word(0x1A6B, 0x0300);
        wram_word(0x1A6D, 0x1234);
        wram_word(0x0535, 0x0010);
    }
};

TEST_F(ScreenSwitchTest, BlanksStartsTheSequenceAndTheIdleFrame) {
    for (uint16_t sound_started : {0, 1}) {
        SCOPED_TRACE(sound_started);
        wram_word(wram::SoundStartedFlag, sound_started);
        Outcome o = run_differential(lbl::CODE_80806F, Entry{});
        Names want = {"CODE_8081C9", "CODE_80A93F", "CODE_808110"};
        if (!sound_started) want.insert(want.begin(), "CODE_8AB3F1");
        EXPECT_EQ(call_names(o), want);
        // Counting back from the end finds the sequence start in both runs: index 1 of four calls,
        // index 0 of three.
        EXPECT_EQ(o.calls[want.size() - 3].a, 0x81E3) << "the sequence's step table";
        EXPECT_EQ(o.calls.back().a, 0x80AB) << "the frame routine handed to the idle start";
        EXPECT_EQ(o.calls.back().s, 0x01FD) << "the idle start takes over the frame";
        // The log is compared in order: NMI off with joypad reading kept on, HDMA off, then forced
        // blank, before the OAM address is reset.
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4200, 0x01}, {0x420C, 0x00}, {0x2100, 0x8F}, {0x2133, 0x00},
                                              {0x2102, 0x00}, {0x2103, 0x00}}));
        EXPECT_EQ(word(o, 0x1A6B), 0);
        EXPECT_EQ(word(o, 0x1A6D), 0);
        EXPECT_EQ(word(o, 0x0535), 0);
        // The shadow holds forced blank with brightness 0, while the register itself was written
        // with brightness 15.
        EXPECT_EQ(word(o, wram::InidispShadow), 0x0080);
        EXPECT_EQ(word(o, wram::SoundStartedFlag), 1);
        EXPECT_EQ(console->ppu->inidisp, 0x8F);
        expect_every_yield_resumes(lbl::CODE_80806F, Entry{});
    }
}

TEST_F(ScreenSwitchTest, ACalleeUnwindLeavesTheNmiOff) {
    // The sequence start returns past the switch: the OAM preparation and
    // the idle start do not run.
    stub(lbl::CODE_8081C9, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 2); });
    wram_word(wram::SoundStartedFlag, 1);
    Outcome o = run_direct(CODE_80806F_M0X0, lbl::CODE_80806F, Entry{});
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(call_names(o), Names{"CODE_8081C9"});
    // A full run leaves $0080 here, so that write comes after the sequence start has returned.
    EXPECT_EQ(word(o, wram::InidispShadow), 0);
    // The stub starts at S = $01FB; adding 2 drops the switch's return address, and the RTS then
    // pops the caller's, ending at $01FF.
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

} // namespace
