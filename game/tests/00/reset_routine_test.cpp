// The reset routine I_RESET: the whole bank-$00 start-up path as one
// translated routine, against the interpreter running the same bytes.
#include "start_up_fixture.h"
#include "wram/shared.h"

#include "dispatch.h"
#include "snes/system/io_routing.h"
#include "snes/system/console.h"

#include <algorithm>

namespace {

using routine_test::Entry;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

class ResetRoutineTest : public routine_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        power_on_path();
        // The reset routine's own bytes besides the power-on path (bank $00
        // shows the ROM of bank $80): the reset block, the start block, the
        // reset work and the quiet state.
        rom_listing(lbl::I_RESET);
        ASSERT_EQ(rom_byte(0x00A911), 0x00) << "the WRAM fill byte";
        for (const KitLabel* l : {&lbl::CODE_8AB0E8, &lbl::CODE_8AB12E, &lbl::CODE_B891FA, &lbl::CODE_B990E7})
            stub(*l, StubReturn::kRtl);
    }
    static Entry after_reset(bool emulation) {
        Entry e;
        e.emulation = emulation;
        e.m8 = e.x8 = true;
        e.db = 0x00;
        return e;
    }
};

TEST_F(ResetRoutineTest, TheWholeStartUpPathMatchesTheInterpreter) {
    uint8_t return_bank = 0xFF;
    stub(lbl::CODE_8AB0E8, StubReturn::kRtl, [&](RecompCpu* cpu) { return_bank = cpu->wram[cpu->s + 3]; });
    uint16_t sample_set = 0;
    stub(lbl::CODE_B99023, StubReturn::kRtl, [&](RecompCpu* cpu) { sample_set = cpu->a; });
    // The WRAM fill byte is the one source of SoundStartedFlag before the
    // power-on sequence tests it: 0 asks for the start-up sample set
    // ($001B, with the sample base words), any other byte for set $000A.
    struct Case {
        bool emulation;
        uint8_t fill;
    };
    for (const Case c : {Case{true, 0x00}, Case{false, 0x00}, Case{true, 0x01}}) {
        SCOPED_TRACE(testing::Message() << "emulation " << c.emulation << ", fill byte " << int(c.fill));
        rom(0x00A911, {c.fill});
        wram_word(0x1234, 0x5555); // the WRAM fill clears it
        Outcome o = run_differential(lbl::I_RESET, after_reset(c.emulation));
        Names calls = {"CODE_B8819F", "CODE_8AB0E8", "CODE_8AB12E", "CODE_B891FA", "CODE_B990E7"};
        for (const std::string& n : power_on_calls()) calls.push_back(n);
        EXPECT_EQ(call_names(o), calls);
        // After the XCE, C holds the old E; the REP's pack puts it into P.
        EXPECT_EQ(o.calls[0].p & 0x01, c.emulation ? 1 : 0);
        EXPECT_EQ(o.calls[1].pb, 0x8A);
        EXPECT_EQ(return_bank, 0x00) << "the long calls push the return bank $00";
        EXPECT_EQ(o.calls[4].db, 0x00) << "DB from PB = $00";
        EXPECT_EQ(o.cpu.flag_e, 0);
        EXPECT_EQ(o.cpu.flag_m, 1);
        EXPECT_EQ(o.cpu.flag_x, 0);
        EXPECT_EQ(o.cpu.s, 0x01FF);
        EXPECT_EQ(o.cpu.db, 0x00);
        EXPECT_EQ(o.cpu.pb, 0x00);
        EXPECT_EQ(word(o, wram::FrameRoutinePointer), 0xBC7B);
        EXPECT_EQ(word(o, 0x1234), c.fill * 0x0101);
        EXPECT_EQ(word(o, 0x0521), 0xFFFF);
        EXPECT_EQ(word(o, wram::RandomByteState), 0xAA55);
        EXPECT_EQ(sample_set, c.fill ? 0x000A : 0x001B);
        EXPECT_EQ(word(o, 0x16), c.fill ? c.fill * 0x0101 : 0x3200) << "the sample base only after a zero fill";
        EXPECT_EQ(g_io.fastrom, 1);
        EXPECT_EQ(console->nmi_enable, 1);
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(o.stop_pc, 0x00C1E2u);
    }
}

TEST_F(ResetRoutineTest, BankZeroBlocksCountEightClocksPerCycle) {
    // The first call (the register reset's far call) comes after the reset
    // block (47), the start block's JSR (6) and the register reset's first
    // block (8): 61 cycles at 8 master clocks, FastROM on or off.
    uint64_t at_first_call = 0;
    stub(lbl::CODE_B8819F, StubReturn::kRtl, [&](RecompCpu* cpu) {
        if (!at_first_call) at_first_call = cpu->master_clock;
    });
    for (bool fastrom : {false, true}) {
        Entry e = after_reset(true);
        e.fastrom = fastrom;
        at_first_call = 0;
        Outcome o = run_direct(I_RESET_M1X1, lbl::I_RESET, e);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(at_first_call, 61u * 8u) << fastrom;
    }
}

TEST_F(ResetRoutineTest, ReachedForBank80ThroughTheMirror) {
    // $80:8000 with 8-bit registers has no variant of its own: the table's
    // mirror rule finds this routine, which then runs with PB = $80, so the
    // PHK, PLB of the quiet state give DB = $80; nothing else changes.
    Entry e = after_reset(true);
    Outcome bank00 = run_direct(I_RESET_M1X1, lbl::I_RESET, e); // installs the table
    const RecompTableEntry* own = recomp_lookup(0x808000);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->variants[3], nullptr);
    EXPECT_EQ(recomp_lookup(0x008000)->variants[3], &I_RESET_M1X1);
    e.pb = 0x80;
    Outcome bank80 = run_direct(I_RESET_M1X1, lbl::I_RESET, e);
    EXPECT_EQ(bank80.calls[4].db, 0x80);
    EXPECT_EQ(bank00.calls[4].db, 0x00);
    EXPECT_EQ(bank80.cpu.db, 0x80);
    EXPECT_EQ(bank80.cpu.pb, 0x80);
    EXPECT_EQ(word(bank80, wram::FrameRoutinePointer), 0xBC7B);
    EXPECT_EQ(bank80.vram, bank00.vram);
    EXPECT_EQ(bank80.io, bank00.io);
}

TEST_F(ResetRoutineTest, ACalleeUnwindEndsTheRoutine) {
    stub(lbl::CODE_8AB0E8, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 3); });
    Outcome o = run_direct(I_RESET_M1X1, lbl::I_RESET, after_reset(true));
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(call_names(o), (Names{"CODE_B8819F", "CODE_8AB0E8"}));
    EXPECT_EQ(word(o, 0x22), 0xFF00) << "the block before the call ran";
    EXPECT_EQ(word(o, wram::RandomByteState), 0x0000) << "nothing after it";
    EXPECT_EQ(o.cpu.pb, 0x00);
}

TEST_F(ResetRoutineTest, StopsAlongThePathResumeInTheInterpreter) {
    std::vector<uint32_t> stops =
        expect_yields_resume_at(lbl::I_RESET, after_reset(true), {1, 400, 500, 1200, 1400, 2500000});
    EXPECT_NE(std::find(stops.begin(), stops.end(), 0x008000u), stops.end());
    for (uint32_t s : stops) EXPECT_EQ(s >> 16, 0x00u) << "bank-$00 resume addresses";
}

} // namespace
