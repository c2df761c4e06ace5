// The bank-$80 start-up chain (CODE_808020, CODE_808047) and the idle wait
// of the screen-switch path (CODE_8080FA, CODE_8080F2, CODE_8080F7).
#include "start_up_fixture.h"
#include "wram/shared.h"

#include <algorithm>

#include "interp/scheduler.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;
using Names = std::vector<std::string>;

class StartUpChainTest : public routine_test::StartUpFixture {
protected:
    void SetUp() override {
        StartUpFixture::SetUp();
        power_on_path();
        rom_listings({lbl::CODE_808020, lbl::CODE_808047, lbl::CODE_8080F2, lbl::CODE_8080F7, lbl::CODE_8080FA});
        rom(0x8080F8, {0x80, 0xFD}); // the idle loop after CODE_8080F7's WAI: BRA $80F7
        for (const KitLabel* l : {&lbl::CODE_8AB0E8, &lbl::CODE_8AB12E, &lbl::CODE_B891FA, &lbl::CODE_B990E7})
            stub(*l, StubReturn::kRtl);
    }
};

TEST_F(StartUpChainTest, ResetWorkSetsTheConstantsAndRunsIntoThePowerOnSequence) {
    Entry entry;
    entry.db = 0x00;
    wram_word(wram::EntranceNumber, 0x0017);
    wram_word(wram::ActivePlayer, 1);
    Outcome o = run_differential(lbl::CODE_808020, entry);
    Names calls = {"CODE_8AB0E8", "CODE_8AB12E", "CODE_B891FA", "CODE_B990E7"};
    for (const std::string& c : power_on_calls()) calls.push_back(c);
    EXPECT_EQ(call_names(o), calls);
    const std::vector<uint8_t> pads(o.wram.begin() + 0x20, o.wram.begin() + 0x28);
    EXPECT_EQ(pads, (std::vector<uint8_t>{0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00}));
    const std::vector<uint8_t> seeds(o.wram.begin() + 0x34, o.wram.begin() + 0x3C);
    EXPECT_EQ(seeds, (std::vector<uint8_t>{0x34, 0x12, 0x34, 0x12, 0x55, 0xAA, 0x65, 0x37}));
    EXPECT_EQ(word(o, 0x0521), 0xFFFF);
    EXPECT_EQ(word(o, wram::EntranceNumber), 0);
    EXPECT_EQ(word(o, wram::ActivePlayer), 0);
    const std::vector<IoWrite> quiet = {{0x4200, 0x01}, {0x420C, 0x00}, {0x2100, 0x80}};
    ASSERT_GE(o.io.size(), 3u);
    EXPECT_EQ(o.io.front(), (IoWrite{0x2116, 0x00})) << "the VRAM clear first";
    EXPECT_NE(std::search(o.io.begin(), o.io.end(), quiet.begin(), quiet.end()), o.io.end());
    EXPECT_EQ(o.calls[4].db, 0x80) << "DB from PB before the power-on sequence";
    EXPECT_EQ(o.stop_pc, 0x80C1E2u) << "the chain ends at the screen start's wait";
    EXPECT_FALSE(expect_yields_resume_at(lbl::CODE_808020, entry, {1, 30, 60, 100, 150, 250, 2000000}).empty());
}

TEST_F(StartUpChainTest, RestartFromTheQuietStateLeavesTheResetConstants) {
    Entry entry;
    wram_word(0x0521, 0x0005);
    wram_word(0x22, 0x1111);
    wram_word(0x34, 0x2222);
    Outcome o = run_differential(lbl::CODE_808047, entry);
    Names calls = {"CODE_B990E7"};
    for (const std::string& c : power_on_calls()) calls.push_back(c);
    EXPECT_EQ(call_names(o), calls);
    EXPECT_EQ(word(o, 0x0521), 0x0005);
    EXPECT_EQ(word(o, 0x22), 0x1111);
    EXPECT_EQ(word(o, 0x34), 0x2222);
    EXPECT_EQ(word(o, 0x38), 0xAA55);
    EXPECT_EQ(word(o, 0x3A), 0x3765);
    EXPECT_FALSE(expect_yields_resume_at(lbl::CODE_808047, entry, {1, 30, 60, 1000000}).empty());
}

TEST_F(StartUpChainTest, ACalleeUnwindEndsTheChain) {
    // The sound-CPU bootstrap returns to the routine's caller (it drops its
    // own return address and the one of the routine's call, and returns by
    // RTL to a return address the caller's caller left): the routine returns
    // 0 at once, having written nothing more.
    stub(lbl::CODE_8AB0E8, StubReturn::kRtl, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 5); });
    Entry entry;
    entry.s = 0x01FC;
    wram_byte(0x01FD, 0x02); // $80:FF03, the caller's wait, as a long return address
    wram_byte(0x01FE, 0xFF);
    wram_byte(0x01FF, 0x80);
    Outcome o = run_direct(CODE_808020_M0X0, lbl::CODE_808020, entry);
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(call_names(o), (Names{"CODE_8AB0E8"}));
    EXPECT_EQ(word(o, 0x0521), 0xFFFF);
    EXPECT_EQ(o.cpu.pb, 0x80);
    EXPECT_EQ(word(o, 0x0034), 0x1234);
    EXPECT_EQ(word(o, 0x0038), 0x0000) << "step 6 did not run";
    EXPECT_EQ(o.cpu.s, 0x01FF);
}

TEST_F(StartUpChainTest, ScreenSwitchIdleAdvancesTheWordPublishesBrightnessAndWaits) {
    Entry entry;
    wram_word(0x1A6B, 0xFF80);
    wram_word(wram::InidispShadow, 0x0F0C);
    Outcome o = run_differential(lbl::CODE_8080FA, entry);
    EXPECT_EQ(word(o, 0x1A6B), 0x0080);
    EXPECT_EQ(o.cpu.flag_c, 1);
    EXPECT_EQ(word(o, wram::FrameRoutinePointer), 0x80AB);
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x2100, 0x0C}}));
    EXPECT_EQ(console->ppu->inidisp, 0x0C);
    EXPECT_TRUE(o.wai_stop);
    EXPECT_EQ(o.stop_pc, 0x8080F8u);
    expect_every_yield_resumes(lbl::CODE_8080FA, entry);
    expect_every_yield_resumes(lbl::CODE_8080F2, entry);
}

TEST_F(StartUpChainTest, TheWaitReturnsOrYieldsPastItself) {
    const RecompVariant variants[] = {CODE_8080F7_M0X0, CODE_8080F7_M1X0};
    for (int m8 = 0; m8 < 2; ++m8) {
        SCOPED_TRACE(m8);
        Entry entry;
        entry.m8 = m8;
        entry.a = 0x1234;
        // Scheduler inactive: three cycles and a normal return, nothing else.
        Outcome o = run_direct(variants[m8], lbl::CODE_8080F7, entry);
        EXPECT_EQ(o.result, 0);
        EXPECT_EQ(o.clocks, 18u);
        EXPECT_EQ(o.cpu.a, 0x1234);
        EXPECT_EQ(o.cpu.s, 0x01FD) << "the wait does not return to its caller";
        // Scheduler active: the yield's resume address is past the wait.
        entry.scheduler = true;
        o = run_direct(variants[m8], lbl::CODE_8080F7, entry);
        EXPECT_EQ(o.result, kRecompYield);
        EXPECT_EQ(g_sched.yield_pc, 0x8080F8u);
        EXPECT_EQ(o.cpu.s, 0x01FD) << "the wait does not return to its caller";
    }
    // A deadline at the wait's block: resume at the wait itself, no cycles.
    std::vector<uint32_t> stops;
    Entry entry;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_8080F7, entry)) stops.push_back(p.block);
    // The wait's block, its own yield, and the interpreted idle loop's
    // branch back to the wait.
    EXPECT_EQ(stops, (std::vector<uint32_t>{0x8080F7, 0x8080F8, 0x8080F7}));
    Outcome at_wait = run_translated(lbl::CODE_8080F7, entry, yield_points(lbl::CODE_8080F7, entry)[0].deadline);
    EXPECT_EQ(at_wait.stop_pc, 0x8080F7u);
    EXPECT_FALSE(at_wait.wai_stop);
}

} // namespace
