// A SuperFX cartridge under the interpreter bridge: 65816 code starts a GSU
// plotting program through $301F and spins with interrupts enabled; the
// bridge's IRQ poll ends the run once the program stops, and the code then
// acknowledges through $3031 and reads the bitmap back from cartridge RAM.
#include "bus.h"
#include "snes/system/tests/console_test_support.h"
#include "interp/interp_bridge.h"
#include "interp/interp_hooks.h"
#include "recomp_cpu.h"
#include "recomp_stack.h"
#include "interp/scheduler.h"
#include "snes/coproc/superfx/superfx.h"
#include "snes/system/system_bus.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

constexpr uint64_t kFrameClocks = 1364 * 262;

class BridgeSuperFxTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        g_sched.bridge_active = 0;
        interp_bridge_reset();
        scheduler_reset();
        recomp_stack_reset();
        TestRom spec;
        spec.size = 0x8000;
        spec.cart_type = 0x15; // SuperFX with RAM and battery
        spec.ram_byte = 0;     // the board's 64 KiB
        load(spec);
        cpu_state_init(&g_cpu, wram.data());
        g_cpu.flag_e = 0;
        g_cpu.flag_m = g_cpu.flag_x = 1;
        g_cpu.flag_i = 1;
        g_cpu.s = 0x01F0;
        g_cpu.master_clock = 0;
        console->clock_anchor = 0;
    }
    void TearDown() override {
        lle_set_deadline(0);
        bus_reset();
        ConsoleTest::TearDown();
    }
    // Bytes at ROM offset `at` (bank $00 shows offset n at $8000 + n).
    void code(uint32_t at, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) console->cart->rom[at++] = b;
    }
};

} // namespace

TEST_F(BridgeSuperFxTest, CpuStartsAPlotAndWaitsForTheInterrupt) {
    ASSERT_NE(console->cart->gsu, nullptr);
    ASSERT_EQ(console->cart->sram_size, 0x10000u);
    // GSU at $9000: colour 3, a full row of eight pixels at y = 0, RPIX to
    // flush the pixel caches, STOP.
    code(0x1000, {0xA0, 0x03, 0x4E, 0xA1, 0x00, 0xA2, 0x00, 0x4C, 0x4C, 0x4C, 0x4C, 0x4C, 0x4C, 0x4C,
                  0x4C, 0x3D, 0x4C, 0x00, 0x01});
    code(0x0000, {0x9C, 0x3A, 0x30,       // STZ $303A (2 bitplanes, 128 lines)
                  0x9C, 0x37, 0x30,       // STZ $3037 (interrupt unmasked)
                  0xA9, 0x00, 0x8D, 0x1E, 0x30, // LDA #$00, STA $301E
                  0xA9, 0x90, 0x8D, 0x1F, 0x30, // LDA #$90, STA $301F: GO
                  0x58,                   // CLI
                  0x80, 0xFE});           // BRA self
    code(0x0020, {0xAD, 0x31, 0x30,       // LDA $3031 (acknowledge)
                  0x85, 0x12,             // STA $12
                  0xAF, 0x00, 0x00, 0x70, // LDA $700000
                  0x85, 0x14,             // STA $14
                  0xCB});                 // WAI
    lle_set_deadline(kFrameClocks);
    EXPECT_EQ(interp_run_from_host(&g_cpu, 0x008000), 1);
    EXPECT_EQ(console->cart->gsu->irq_request, 1);
    EXPECT_LT(g_cpu.master_clock, kFrameClocks); // the poll, not the deadline, ended it
    EXPECT_EQ(lle_resume_pc() & 0xFFFF, 0x8011u);
    EXPECT_EQ(console->cart->sram[0], 0xFF);
    EXPECT_EQ(console->cart->sram[1], 0xFF);

    EXPECT_EQ(interp_run_from_host(&g_cpu, 0x008020), 1);
    EXPECT_EQ(interp_take_wai_stop(), 1);
    EXPECT_NE(wram[0x12] & 0x80, 0);
    EXPECT_EQ(wram[0x14], 0xFF);
    EXPECT_EQ(console->cart->gsu->irq_request, 0);
}
