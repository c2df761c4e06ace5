// The helpers every stand-alone screen uses: screen start (CODE_80C1C9),
// display off (CODE_80C955) and the OAM upload preparation (CODE_80CC94).
#include "routine_harness.h"
#include "wram/shared.h"

#include "snes/system/io_routing.h"
#include "snes/system/console.h"
#include "snes/system/dma.h"
#include "snes/ppu/ppu.h"

#include <cstring>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;
using routine_test::StubReturn;

class ScreenHelperTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listings({lbl::CODE_80C1C9, lbl::CODE_80C955, lbl::CODE_80CC94, lbl::CODE_80C96F});
        rom(0x80C1E2, {0x80, 0xFD}); // the idle loop after the screen start's WAI: BRA $C1E1
        stub(lbl::CODE_B88344, StubReturn::kRtl);
        stub(lbl::CODE_80A203, StubReturn::kRts);
    }
};

TEST_F(ScreenHelperTest, ScreenStartRecordsTheFrameRoutineEnablesTheNmiAndWaits) {
    for (bool nmi_pending : {false, true}) {
        SCOPED_TRACE(nmi_pending);
        if (nmi_pending) console_init([](ConsoleState* c) { c->nmi_flag = 1; });
        Entry entry;
        entry.a = 0xBC7B;
        Outcome o = run_differential(lbl::CODE_80C1C9, entry);
        EXPECT_EQ(o.wram[wram::FrameRoutinePointer] | o.wram[wram::FrameRoutinePointer + 1] << 8, 0xBC7B);
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4200, 0xB1}, {0x4016, 0x00}}));
        EXPECT_EQ(console->nmi_enable, 1);
        EXPECT_EQ(console->v_irq_enable, 1);
        EXPECT_EQ(console->h_irq_enable, 1);
        EXPECT_EQ(console->auto_joypad_enable, 1);
        EXPECT_EQ(console->nmi_flag, 0);
        EXPECT_EQ(o.cpu.a, 0xBCB1);
        EXPECT_EQ(o.cpu.flag_m, 1);
        // The wait ends the run; the idle loop after it is the interpreter's.
        EXPECT_TRUE(o.wai_stop);
        EXPECT_EQ(o.stop_pc, 0x80C1E2u);
        // Without the scheduler the wait is a normal return; the loop on
        // RDNMI ran once either way, as the pending flag is gone at its read.
        Outcome d = run_direct(CODE_80C1C9_M0X0, lbl::CODE_80C1C9, entry);
        EXPECT_EQ(d.result, 0);
        EXPECT_EQ(d.clocks, (11u + 8u + 16u) * 6u);
    }
}

TEST_F(ScreenHelperTest, ScreenStartYieldsAtItsWaitUnderTheScheduler) {
    Entry entry;
    entry.a = 0xCCB6;
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_80C1C9, entry)) stops.push_back(p.block);
    // The three blocks, the wait's own yield (resume $80:C1E2) and, once
    // the interpreter runs the idle loop, its branch back to the wait.
    EXPECT_EQ(stops, (std::vector<uint32_t>{0x80C1C9, 0x80C1D0, 0x80C1D7, 0x80C1E2, 0x80C1E1}));
    expect_every_yield_resumes(lbl::CODE_80C1C9, entry);
}

TEST_F(ScreenHelperTest, DisplayOffSilencesTheScreenAndSetsTheDataBank) {
    Entry entry;
    entry.db = 0x7E;
    entry.x = 0x1234;
    entry.y = 0xABCD;
    wram_word(wram::InidispShadow, 0x000F);
    Outcome o = run_differential(lbl::CODE_80C955, entry);
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x420C, 0x00}, {0x4200, 0x01}, {0x2101, 0x00}, {0x2133, 0x00},
                                          {0x2100, 0x8F}}));
    EXPECT_EQ(o.cpu.db, 0x80);
    EXPECT_EQ(o.cpu.flag_m, 0);
    EXPECT_EQ(o.cpu.flag_x, 0);
    EXPECT_EQ(o.cpu.x, 0x1234);
    EXPECT_EQ(o.cpu.y, 0xABCD);
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.wram[wram::InidispShadow], 0x0F);
    EXPECT_EQ(console->nmi_enable, 0);
    EXPECT_EQ(console->ppu->inidisp, 0x8F);
    expect_every_yield_resumes(lbl::CODE_80C955, entry);
}

TEST_F(ScreenHelperTest, OamPreparationLoadsChannelZeroWithoutStartingIt) {
    Entry entry;
    Outcome o = run_differential(lbl::CODE_80CC94, entry);
    EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x4302, 0x00}, {0x4303, 0x02}, {0x4308, 0x00}, {0x4309, 0x02},
                                          {0x4305, 0x20}, {0x4306, 0x02}, {0x4300, 0x00}, {0x4301, 0x04},
                                          {0x4304, 0x00}}));
    EXPECT_EQ(o.cpu.flag_m, 0);
    // The routine yields only at its entry.
    std::vector<uint32_t> stops;
    for (const routine_test::YieldPoint& p : yield_points(lbl::CODE_80CC94, entry)) stops.push_back(p.block);
    EXPECT_EQ(stops, (std::vector<uint32_t>{0x80CC94}));
    expect_every_yield_resumes(lbl::CODE_80CC94, entry);

    // A transfer started afterwards copies the 544 bytes of the OAM shadow.
    for (uint32_t i = 0; i < 0x220; ++i) wram_byte(wram::OamShadowBuffer + i, static_cast<uint8_t>(i * 7 + 3));
    run_direct(CODE_80CC94_M0X0, lbl::CODE_80CC94, entry);
    io_write8(0x2102, 0x00);
    io_write8(0x2103, 0x00);
    io_write8(0x420B, 0x01);
    const PpuMemory& m = console->ppu->mem;
    uint8_t low[512];
    for (int i = 0; i < 256; ++i) {
        low[2 * i] = static_cast<uint8_t>(m.oam[i]);
        low[2 * i + 1] = static_cast<uint8_t>(m.oam[i] >> 8);
    }
    EXPECT_EQ(0, std::memcmp(low, &wram[wram::OamShadowBuffer], 512));
    EXPECT_EQ(0, std::memcmp(m.oam_high, &wram[wram::OamShadowBuffer + 512], 32));
    EXPECT_EQ(console->dma->channels[0].byte_count, 0);
}

TEST_F(ScreenHelperTest, OamPassOpensClearsDrawsAndHidesTheRest) {
    // The drawing pass draws two entries.
    stub(lbl::CODE_BBA849, StubReturn::kRtl, [](RecompCpu* cpu) {
        cpu->wram[wram::OamWritePointer] = static_cast<uint8_t>(cpu->wram[wram::OamWritePointer] + 8);
    });
    for (uint32_t a = 0x0400; a < 0x0420; ++a) wram_byte(a, 0xFF);
    wram_word(wram::OamWritePointer, 0x0300);
    Outcome o = run_differential(lbl::CODE_80C96F, Entry{});
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B88344", "CODE_BBA849", "CODE_80A203"}));
    EXPECT_EQ(o.wram[wram::OamWritePointer] | o.wram[wram::OamWritePointer + 1] << 8, 0x0208);
    EXPECT_EQ(o.wram[0x6E] | o.wram[0x6F] << 8, 0x0400);
    for (uint32_t a = 0x0400; a < 0x0420; ++a) ASSERT_EQ(o.wram[a], 0) << std::hex << a;
    EXPECT_EQ(o.calls[2].s, 0x01FD) << "the hiding step takes over the frame";
    EXPECT_EQ(o.cpu.s, 0x01FF);
    expect_every_yield_resumes(lbl::CODE_80C96F, Entry{});
}

TEST_F(ScreenHelperTest, OamPassPassesAnUnwindOfTheDrawingPassOn) {
    // The drawing pass returns past the OAM pass: the hiding step does not run.
    stub(lbl::CODE_BBA849, StubReturn::kRts, [](RecompCpu* cpu) { cpu->s = static_cast<uint16_t>(cpu->s + 3); });
    Outcome o = run_direct(CODE_80C96F_M0X0, lbl::CODE_80C96F, Entry{});
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(call_names(o), (std::vector<std::string>{"CODE_B88344", "CODE_BBA849"}));
    EXPECT_EQ(o.cpu.s, 0x01FF);
    EXPECT_EQ(o.cpu.pb, 0x80);
}

} // namespace
