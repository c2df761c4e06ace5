// The coprocessor entry points without a chip record: the SuperFX's creation
// gives none, and every call of every chip accepts a null record and behaves
// as "absent", with the argument shapes the cartridge and the runtime use.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "snes/coproc/cx4/cx4.h"
#include "snes/coproc/sa1/sa1.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"
#include "snes/coproc/superfx/superfx.h"

TEST(CoprocessorStock, EveryEntryPointAnswersAsAbsent) {
    std::vector<uint8_t> rom(0x8000, 0xEA), ram(0x2000, 0x11);

    // The SA-1 is modelled (sa1_test.cpp); its calls still accept no record.
    Sa1State* sa1 = nullptr;
    sa1_reset(sa1);
    sa1_set_cpu_bus_address(sa1, 0x00FFEA);
    sa1_run(sa1, 99);
    EXPECT_EQ(sa1_bus_read(sa1, 0x00, 0x2300, 0xFF), 0xFF);
    EXPECT_EQ(sa1_bus_read(sa1, 0xC0, 0x1234, 0x5A), 0x5A);
    sa1_bus_write(sa1, 0x00, 0x2200, 1);
    EXPECT_EQ(sa1_rom_pointer(sa1, 0xC0, 0x0000), nullptr);
    EXPECT_FALSE(sa1_cpu_irq_pending(sa1));

    // The SuperFX is modelled (its own tests cover it); a missing record
    // still answers as absent.
    GsuState* gsu = nullptr;
    gsu_reset(gsu);
    gsu_run(gsu, 7);
    EXPECT_EQ(gsu_read_register(gsu, 0x3030), 0);
    gsu_write_register(gsu, 0x3030, 0x20);
    EXPECT_EQ(gsu_cpu_read_rom(gsu, 0x1000), 0);
    EXPECT_EQ(gsu_cpu_read_ram(gsu, 0x0010, 0x77), 0x77);
    gsu_cpu_write_ram(gsu, 0x0010, 1);

    // The CX4 is modelled (cx4_test.cpp); its calls still accept no record.
    Cx4State* cx4 = nullptr;
    EXPECT_EQ(cx4_load_firmware(cx4, nullptr), 1);
    cx4_reset(cx4);
    cx4_run(cx4, 5);
    EXPECT_EQ(cx4_read(cx4, 0x807F5E), 0);
    cx4_write(cx4, 0x7F4F, 0x40);
    EXPECT_EQ(cx4_busy(cx4), 0);
    EXPECT_EQ(cx4_read_vector(cx4, 0xFFEA), 0);
    EXPECT_EQ(cx4_ram_pointer(cx4, 0x006000), nullptr);
    EXPECT_EQ(cx4_irq_flag(cx4), 0);
    cx4_clear_irq_flag(cx4);

    // Absent chips add nothing to a snapshot, and do not fail it.
    const StateStreamTally saved = state_stream_tally([sa1, cx4](StateStream* s) {
        sa1_save_state(sa1, s);
        cx4_save_state(cx4, s);
    });
    EXPECT_EQ(saved.bytes, 0u);
    EXPECT_FALSE(saved.failed);

    sa1_free(sa1);
    gsu_free(gsu);
    cx4_free(cx4);
}
