// Translated code charges the CPU's clock but leaves the beam behind; a write
// that changes what the beam's advance watches (the IRQ enables, HTIME,
// VTIME) brings the beam up to the clock first, so that the catch-up that
// follows raises no IRQ for a position passed before the write.
#include "runtime_fixture.h"

#include "recomp_cpu.h"
#include "recomp_kit.h"
#include "snes/system/console.h"

using RuntimeBeamCatchUpTest = RuntimeTest;

TEST_F(RuntimeBeamCatchUpTest, TranslatedTimerWritesDoNotReachBackPastTheBeam) {
    boot({0x80, 0xFE});
    ConsoleState* con = runtime_console();
    RecompCpu* cpu = &g_cpu;
    cpu->db = 0x80;
    console_advance_clock(con, cpu->master_clock);
    con->vpos = 100;
    con->hpos = 0;
    con->irq_flag = 0;
    // A frame and a half of translated code: the beam still at line 100.
    cpu->master_clock += kClocksPerFrame + kClocksPerFrame / 2;
    for (uint16_t reg : {0x4207, 0x4208, 0x4209, 0x420A}) kit_wr8(cpu, kit_abs(cpu, reg), 0x00); // IRQ at (0, 0)
    kit_wr8(cpu, kit_abs(cpu, 0x4200), 0x30);                                                    // H and V IRQ on
    EXPECT_EQ(con->vpos, 100 + 131);
    cpu->master_clock += 10 * kClocksPerLine;
    console_advance_clock(con, cpu->master_clock);
    EXPECT_EQ(con->irq_flag, 0) << "line 0 was passed before the IRQ was enabled";
    cpu->master_clock += kClocksPerFrame;
    console_advance_clock(con, cpu->master_clock);
    EXPECT_EQ(con->irq_flag, 1) << "the next line 0 raises it";
}
