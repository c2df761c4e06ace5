// Reads of CPU registers with undriven bits: those bits are the last byte on
// the data bus, which for an absolute operand is its high byte ($42 for
// $42xx) and for a long operand its bank byte.
#include "runtime_fixture.h"

#include "recomp_cpu.h"
#include "recomp_kit.h"
#include "snes/system/console.h"

using RuntimeOpenBusTest = RuntimeTest;

TEST_F(RuntimeOpenBusTest, InterpretedReadsKeepTheOperandInUndrivenBits) {
    boot({
        0x18, 0xFB,             // CLC; XCE
        0xE2, 0x30,             // SEP #$30
        0xAD, 0x10, 0x42,       // LDA $4210
        0x8D, 0x10, 0x00,       // STA $0010
        0xAD, 0x11, 0x42,       // LDA $4211
        0x8D, 0x11, 0x00,       // STA $0011
        0xAD, 0x12, 0x42,       // LDA $4212
        0x29, 0x3E,             // AND #$3E
        0x8D, 0x12, 0x00,       // STA $0012
        0xAF, 0x10, 0x42, 0x00, // LDA $004210: the bank byte was last
        0x8D, 0x13, 0x00,       // STA $0013
        0xAD, 0x10, 0x42,       // LDA $4210
        0x48, 0x28,             // PHA; PLP: the flags come through the open bits
        0x08, 0xE2, 0x30, 0x68, // PHP; SEP #$30; PLA
        0x8D, 0x14, 0x00,       // STA $0014
        0xAD, 0x03, 0x42,       // LDA $4203 (write-only)
        0x8D, 0x15, 0x00,       // STA $0015
        0x80, 0xFE,             // BRA *
    });
    runtime_run_frame(0);
    const uint8_t* w = runtime_wram();
    EXPECT_EQ(w[0x10] & 0x7F, 0x42); // bits 4-6 open, bit 1 the version
    EXPECT_EQ(w[0x11], 0x42);        // bits 0-6 open, no IRQ
    EXPECT_EQ(w[0x12], 0x02);        // bits 1-5 open
    EXPECT_EQ(w[0x13] & 0x7F, 0x02); // long: bank $00 on the bus
    EXPECT_EQ(w[0x14], 0x42);        // PLP of the read: V and Z set, nothing else
    EXPECT_EQ(w[0x15], 0x42);
}

TEST_F(RuntimeOpenBusTest, TranslatedReadsSeeTheSameBus) {
    boot({0x80, 0xFE});
    RecompCpu* cpu = &g_cpu;
    cpu->db = 0x80;
    runtime_console()->irq_flag = 1;
    cpu->open_bus = 0x00;
    EXPECT_EQ(kit_rd8(cpu, kit_abs(cpu, 0x4211)), 0xC2); // the flag and $42
    EXPECT_EQ(kit_rd8(cpu, kit_abs(cpu, 0x4211)), 0x42); // cleared by the read
    cpu->x = 2;
    EXPECT_EQ(kit_rd8(cpu, kit_abs_x(cpu, 0x4200)) & 0x3E, 0x02);
    EXPECT_EQ(kit_rd8(cpu, kit_abs(cpu, 0x4214)), 0x01); // a full register: quotient after reset
    EXPECT_EQ(cpu->open_bus, 0x01);
    // Long operands leave their bank byte, indexed or not.
    EXPECT_EQ(kit_rd8(cpu, kit_long(cpu, 0xBF4211)), 0x3F);
    cpu->x = 1;
    EXPECT_EQ(kit_rd8(cpu, kit_long_x(cpu, 0x3F4210)), 0x3F);
}
