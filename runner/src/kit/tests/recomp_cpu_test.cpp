/*
 * Checks that cpu_state_init sets the registers, flags, open bus, clocks and WRAM pointer of a CPU
 * record to their power-on values.
 */
#include "recomp_cpu.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(RecompCpu, InitGivesPowerOnValues) {
    static uint8_t wram[0x20000];
    RecompCpu cpu;
    // The 0xA5 fill stands in for stale memory: a field that cpu_state_init left alone would not
    // read as its expected value below.
    std::memset(&cpu, 0xA5, sizeof cpu);
    cpu_state_init(&cpu, wram);
    EXPECT_EQ(cpu.a, 0);
    EXPECT_EQ(cpu.x, 0);
    EXPECT_EQ(cpu.y, 0);
    EXPECT_EQ(cpu.s, 0x01FF);
    EXPECT_EQ(cpu.d, 0);
    EXPECT_EQ(cpu.db, 0);
    EXPECT_EQ(cpu.pb, 0);
    EXPECT_EQ(cpu.entry_kind, 0);
    EXPECT_EQ(cpu.p, 0x34);
    EXPECT_EQ(cpu.p, kFlagM | kFlagX | kFlagI);
    EXPECT_EQ(cpu.flag_m, 1);
    EXPECT_EQ(cpu.flag_x, 1);
    EXPECT_EQ(cpu.flag_e, 1);
    EXPECT_EQ(cpu.flag_i, 1);
    EXPECT_EQ(cpu.flag_n | cpu.flag_v | cpu.flag_z | cpu.flag_c | cpu.flag_d, 0);
    EXPECT_EQ(cpu.open_bus, 0);
    EXPECT_EQ(cpu.wram, wram);
    EXPECT_EQ(cpu.cycles, 0u);
    EXPECT_EQ(cpu.master_clock, 0u);
    EXPECT_EQ(cpu.prev_master_clock, 0u);
}
