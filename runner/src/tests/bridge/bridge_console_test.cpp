// The interpreter bridge on the real console model: a synthetic LoROM
// cartridge whose code polls $4212 until vertical blank and waits, and one
// that raises a vertical timer IRQ. The beam moves with the bridge's clock.
#include "interp/bridge_bus.h"
#include "bus.h"
#include "snes/system/tests/console_test_support.h"
#include "util/env.h"
#include "interp/interp_bridge.h"
#include "interp/interp_hooks.h"
#include "recomp_cpu.h"
#include "recomp_stack.h"
#include "interp/scheduler.h"
#include "diag/tier2_journal.h"
#include "snes/system/system_bus.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include <unistd.h>

// Runtime neighbours this build does not provide yet; the programs below
// never reach them.
#define WEAK __attribute__((weak))
WEAK uint8_t apu_sync_out_port(int) { return 0; }
WEAK uint32_t apu_sync_output_read_count() { return 0; }
WEAK void apu_sync_note_pace(int, double) {}
WEAK void ppu_vram_write_word(PpuState*, uint16_t) {}

namespace {

constexpr uint64_t kFrameClocks = 1364 * 262;

class BridgeConsoleTest : public ConsoleTest {
protected:
    std::string base;
    void SetUp() override {
        ConsoleTest::SetUp();
        // The real sound CPU answers the ports.
        apu_set_port_stand_in(nullptr);
        g_sched.bridge_active = 0;
        base = testing::TempDir() + "qvr1_bridge_console_" + std::to_string(getpid());
        env_set("KESTRUN_TIER2_JOURNAL", (base + ".jsonl").c_str());
        env_set("KESTRUN_INTERP_STEP_CAP", "1000");
        interp_bridge_reset();
        tier2_reset();
        scheduler_reset();
        recomp_stack_reset();
        load(TestRom{});
        bus_configure(console, console->cart, console->cart->rom, console->cart->rom_size);
        cpu_state_init(&g_cpu, wram.data());
        g_cpu.flag_e = 0;
        g_cpu.s = 0x01F0;
    }
    void TearDown() override {
        lle_set_deadline(0);
        bus_reset();
        tier2_reset();
        std::remove((base + ".jsonl").c_str());
        env_set("KESTRUN_INTERP_STEP_CAP", nullptr);
        ConsoleTest::TearDown();
    }
    // Bytes at a LoROM address of bank $00.
    void code(uint16_t addr, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) *cart_rom_pointer(console->cart, 0x00, addr++) = b;
    }
};

} // namespace

TEST_F(BridgeConsoleTest, PollingForVblankRunsUntilTheBeamGetsThere) {
    code(0x8000, {0xAD, 0x12, 0x42, // LDA $4212
                  0x10, 0xFB,       // BPL back
                  0xE6, 0x10,       // INC $10
                  0xCB});           // WAI
    lle_set_deadline(kFrameClocks);
    uint64_t steps = interp_step_count();
    EXPECT_EQ(interp_run_from_host(&g_cpu, 0x008000), 1);
    EXPECT_EQ(interp_take_wai_stop(), 1);
    EXPECT_EQ(lle_resume_pc(), 0x008008u);
    EXPECT_EQ(wram[0x10], 1);
    EXPECT_GE(console->vpos, kVblankLine);
    EXPECT_GE(g_cpu.master_clock, static_cast<uint64_t>(kVblankLine) * 1364);
    EXPECT_LT(g_cpu.master_clock, kFrameClocks);
    // Far more steps than the cap: each change of $4212 counts as progress.
    EXPECT_GT(interp_step_count() - steps, 5000u);
    EXPECT_GT(g_bridge_bus.volatile_changes, 400u);
}

TEST_F(BridgeConsoleTest, TimerIrqStopsTheRunOnlyWithIClear) {
    for (bool cli : {true, false}) {
        console_reset(console, 1);
        scheduler_reset();
        g_cpu.master_clock = 0;
        g_cpu.flag_i = 1;
        g_cpu.flag_m = g_cpu.flag_x = 1;
        console->clock_anchor = 0;
        code(0x8100, {0xA9, 0x0A,             // LDA #10
                      0x8D, 0x09, 0x42,       // STA $4209 (V timer line 10)
                      0x9C, 0x0A, 0x42,       // STZ $420A
                      0xA9, 0x20,             // LDA #$20
                      0x8D, 0x00, 0x42,       // STA $4200 (V IRQ on)
                      cli ? uint8_t(0x58) : uint8_t(0xEA), // CLI or NOP
                      0xAD, 0x12, 0x42,       // LDA $4212
                      0x80, 0xFB});           // BRA back
        lle_set_deadline(kFrameClocks);
        EXPECT_EQ(interp_run_from_host(&g_cpu, 0x008100), 1) << cli;
        if (cli) {
            EXPECT_EQ(console->irq_flag, 1) << cli;
            EXPECT_EQ(console->vpos, 10) << cli;
            EXPECT_TRUE(lle_resume_pc() == 0x00810Eu || lle_resume_pc() == 0x008111u) << std::hex << lle_resume_pc();
        } else {
            EXPECT_GE(g_cpu.master_clock, kFrameClocks); // only the deadline ends it
        }
    }
}
