// The NMI entry body: the registers saved as 16-bit words, the NMI
// acknowledged, forced blank, and the rest of the NMI routine handed to the
// interpreter from $80:A97D, in all four widths.
#include "routine_harness.h"
#include "wram/shared.h"

#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "interp/scheduler.h"

#include <string>
#include <vector>

namespace {

using routine_test::Entry;
using routine_test::IoWrite;
using routine_test::Outcome;

class NmiBodyTest : public routine_test::RoutineTest {
protected:
    void SetUp() override {
        RoutineTest::SetUp();
        rom_listing(lbl::bank_80_A96C);
        // A stand-in for the rest of the NMI routine: it pulls the three
        // saved words back and returns from the interrupt.
        rom(0x80A97D, {0x7A,             // PLY
                       0xFA,             // PLX
                       0x68,             // PLA
                       0x40});           // RTI
        rom(0x00FF10, {0xCB});           // where the interrupt frame returns: a wait
        wram_word(wram::InidispShadow, 0x000F);
    }
    // A native interrupt frame below S: P, then the return address $00:FF10.
    void interrupt_frame(uint16_t s, uint8_t p) {
        wram_byte(s + 1u, p);
        wram_byte(s + 2u, 0x10);
        wram_byte(s + 3u, 0xFF);
        wram_byte(s + 4u, 0x00);
    }
};

Entry widths(int w) {
    Entry e;
    e.m8 = w & 2;
    e.x8 = w & 1;
    e.a = 0x12FF;
    e.x = 0x0056;
    e.y = 0x0078;
    e.s = 0x01F0;
    e.db = 0x80;
    e.flags = 0x41; // V and C, kept
    return e;
}

TEST_F(NmiBodyTest, EnteredThroughTheDispatchTableInAnyWidths) {
    // Called by JSR: the stand-in for the rest pulls the three words and
    // returns, so both runs end at the caller's wait.
    rom(0x80A980, {0x60}); // RTS
    console_init([](ConsoleState* c) { c->nmi_flag = 1; }); // pending: RDNMI shows bit 7
    for (int w = 0; w < 4; ++w) {
        SCOPED_TRACE(w);
        Outcome o = run_differential(lbl::bank_80_A96C, widths(w));
        EXPECT_EQ(o.cpu.x, 0x0056);
        EXPECT_EQ(o.cpu.y, 0x0078);
        EXPECT_EQ(o.cpu.a, 0x12FF) << "the word pushed for A is the whole accumulator";
        EXPECT_EQ(o.cpu.p & 0x30, 0x00);
        EXPECT_EQ(o.io, (std::vector<IoWrite>{{0x2100, 0x8F}}));
        EXPECT_EQ(console->ppu->inidisp, 0x8F);
        EXPECT_EQ(console->nmi_flag, 0) << "the RDNMI read cleared it";
        EXPECT_EQ(o.cpu.s, 0x01F0);
        std::vector<uint32_t> stops;
        for (const routine_test::YieldPoint& p : yield_points(lbl::bank_80_A96C, widths(w))) stops.push_back(p.block);
        ASSERT_FALSE(stops.empty());
        EXPECT_EQ(stops.front(), 0x80A96Cu) << "a deadline at the entry resumes at the entry";
        expect_every_yield_resumes(lbl::bank_80_A96C, widths(w));
    }
}

TEST_F(NmiBodyTest, AsAnInterruptEntryInAnyWidths) {
    const RecompVariant variants[] = {bank_80_A96C_M0X0, bank_80_A96C_M0X1, bank_80_A96C_M1X0, bank_80_A96C_M1X1};
    for (int w = 0; w < 4; ++w) {
        SCOPED_TRACE(w);
        Entry entry = widths(w);
        entry.interrupt = true;
        entry.scheduler = true;
        interrupt_frame(0x01F0, static_cast<uint8_t>(0x41 | w << 4));
        // The body hands the rest to the interpreter: under the scheduler
        // that is a stop at $80:A97D with the registers saved.
        Outcome d = run_direct(variants[w], lbl::bank_80_A96C, entry);
        EXPECT_EQ(d.result, kRecompYield);
        EXPECT_EQ(g_sched.yield_pc, 0x80A97Du);
        EXPECT_EQ(d.cpu.s, 0x01EA);
        EXPECT_EQ(word(d, 0x01EB), 0x0078) << "Y";
        EXPECT_EQ(word(d, 0x01ED), 0x0056) << "X";
        EXPECT_EQ(word(d, 0x01EF), 0x12FF) << "A, pushed as a word whatever M was";
        EXPECT_EQ(d.cpu.a, 0x128F);
        EXPECT_EQ(d.cpu.p & 0x30, 0x00);
        EXPECT_TRUE(d.cpu.flag_n);
        EXPECT_FALSE(d.cpu.flag_z);
        EXPECT_TRUE(d.cpu.flag_c);
        EXPECT_TRUE(d.cpu.flag_v);
        EXPECT_EQ(d.cpu.pb, 0x80);
        EXPECT_EQ(d.io, (std::vector<IoWrite>{{0x2100, 0x8F}}));
        EXPECT_EQ(d.clocks, 31u * 6u);
        // The cartridge's bytes from the interrupt: the same words pushed,
        // pulled back by the stand-in, and the interrupt returns.
        Outcome i = run_interpreted_at(lbl::bank_80_A96C, entry);
        EXPECT_EQ(i.stop_pc, 0x00FF11u);
        EXPECT_EQ(i.cpu.s, 0x01F4);
        EXPECT_EQ(i.cpu.y, 0x0078);
        EXPECT_EQ(i.cpu.x, 0x0056);
        EXPECT_EQ(i.io, d.io);
        for (uint32_t a = 0x01EB; a <= 0x01F0; ++a) EXPECT_EQ(i.wram[a], d.wram[a]) << std::hex << a;
    }
}

} // namespace
