// The boot program's upload protocol, driven from the main CPU's side: wait
// for the ready signature, send blocks with the byte-by-byte echo, end each
// block with a kick value ahead of the index, and start the program.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "snes/apu/apu.h"
#include "apu_test_upload.h"
#include "snes/apu/spc700.h"

namespace {
using namespace apu_test;

class ApuBoot : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        apu = apu_create();
        apu_reset(apu);
    }
    void TearDown() override { apu_free(apu); }
    ApuState* apu = nullptr;
};

TEST_P(ApuBoot, TwoBlocksThenStart) {
    // Program at $0300: out-port 1 := the last byte of the second block,
    // out-ports 2/3 := $5A/$A5, then loop.
    Block prog{0x0300, {0xE5, 0x1B, 0x06, 0xC4, 0xF5, 0x8F, 0x5A, 0xF6, 0x8F, 0xA5, 0xF7, 0x2F, 0xFE}};
    // 300 bytes at $04F0: the index wraps once and the destination crosses
    // pages, ending at $061B.
    Block data{0x04F0, {}};
    for (int i = 0; i < 300; i++) data.data.push_back((uint8_t)(i * 7 + 3));

    MainCpu cpu{apu, GetParam()};
    ASSERT_TRUE(upload(cpu, {prog, data}, 0x0300));
    EXPECT_EQ(0, std::memcmp(apu->ram + 0x0300, prog.data.data(), prog.data.size()));
    EXPECT_EQ(0, std::memcmp(apu->ram + 0x04F0, data.data.data(), data.data.size()));
    EXPECT_EQ(apu->ram[0x061C], 0); // nothing past the block

    ASSERT_TRUE(cpu.wait_for(3, 0xA5));
    EXPECT_EQ(cpu.read(2), 0x5A);
    EXPECT_EQ(cpu.read(1), data.data.back());
    EXPECT_GE(apu->spc->pc, 0x0300);
    EXPECT_LT(apu->spc->pc, 0x0300 + prog.data.size());
}

TEST_P(ApuBoot, KickWithLastIndexAt254SkipsZero) {
    // 255 bytes: last index 254, two past it is 0, so the kick is 1.
    Block data{0x2000, std::vector<uint8_t>(255, 0x11)};
    Block prog{0x0300, {0x8F, 0x77, 0xF7, 0x2F, 0xFE}};
    MainCpu cpu{apu, GetParam()};
    ASSERT_TRUE(upload(cpu, {data, prog}, 0x0300));
    EXPECT_TRUE(cpu.wait_for(3, 0x77));
    EXPECT_EQ(apu->ram[0x20FE], 0x11);
    EXPECT_EQ(apu->ram[0x20FF], 0x00);
}

TEST_P(ApuBoot, BlockStartingWithZeroIsNotTakenForTheStartCommand) {
    // The main CPU puts the first data byte into port 1 as soon as it sees
    // the command echoed; a 0 there must not be read as "start".
    Block data{0x0400, {0x00, 0x00, 0x04, 0x00}};
    Block prog{0x0300, {0x8F, 0x66, 0xF7, 0x2F, 0xFE}};
    MainCpu cpu{apu, GetParam()};
    ASSERT_TRUE(upload(cpu, {data, prog}, 0x0300));
    EXPECT_TRUE(cpu.wait_for(3, 0x66));
    EXPECT_EQ(apu->ram[0x0402], 0x04);
}

INSTANTIATE_TEST_SUITE_P(Ports, ApuBoot, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Queued" : "Latched"; });

TEST(ApuBootProgram, ClearsPageZeroAndSetsTheStack) {
    ApuState* apu = apu_create();
    apu_reset(apu);
    std::memset(apu->ram, 0x55, 0x200);
    while (!(apu->out_ports[0] == 0xAA && apu->out_ports[1] == 0xBB) && apu->total_cycles < 100000)
        apu_step(apu);
    ASSERT_EQ(apu->out_ports[1], 0xBB);
    EXPECT_EQ(apu->spc->sp, 0xEF);
    EXPECT_EQ(apu->ram[0x00], 0x55);
    for (int a = 1; a <= 0xEF; a++) ASSERT_EQ(apu->ram[a], 0) << a;
    EXPECT_EQ(apu->ram[0xF8], 0x55);
    EXPECT_EQ(apu->ram[0x100], 0x55);
    // The reset vector and the size of the program.
    EXPECT_EQ(apu_boot_program[62], 0xC0);
    EXPECT_EQ(apu_boot_program[63], 0xFF);
    apu_free(apu);
}

} // namespace
