// The boot program's upload protocol, driven from the main CPU's side: wait
// for the ready signature, send blocks with the byte-by-byte echo, end each
// block with a kick value ahead of the index, and start the program.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "apu.h"
#include "spc700.h"

namespace {

// The main CPU's view of the ports. Latched: port writes land at once and
// each access runs the APU a few cycles, as before the first frame. Queued:
// writes are stamped with a guest time and reads synchronise the APU to it,
// as during frames.
struct MainCpu {
    ApuState* apu;
    bool queued;
    uint64_t now = 0;

    static constexpr uint64_t kAccessCycles = 24;

    uint8_t read(int port) {
        now += kAccessCycles;
        if (queued) {
            EXPECT_TRUE(apu_run_to_guest_time(apu, now, 0x100000));
        } else {
            for (uint64_t k = 0; k < kAccessCycles; k++) apu_step(apu);
        }
        return apu->out_ports[port];
    }
    void write(int port, uint8_t value) {
        now += kAccessCycles;
        if (queued) {
            EXPECT_TRUE(apu_port_enqueue(apu, (uint8_t)port, value, now));
        } else {
            apu_port_latch(apu, (uint8_t)port, value);
        }
    }
    bool wait_for(int port, uint8_t value) {
        for (int tries = 0; tries < 20000; tries++)
            if (read(port) == value) return true;
        return false;
    }
    bool wait_ready() {
        for (int tries = 0; tries < 20000; tries++)
            if (read(0) == 0xAA && read(1) == 0xBB) return true;
        return false;
    }
};

struct Block {
    uint16_t dest;
    std::vector<uint8_t> data;
};

// Sends the blocks and starts the program at entry; false when an echo
// never comes.
bool upload(MainCpu& cpu, const std::vector<Block>& blocks, uint16_t entry) {
    if (!cpu.wait_ready()) return false;
    uint8_t kick = 0xCC;
    for (const Block& b : blocks) {
        cpu.write(2, (uint8_t)b.dest);
        cpu.write(3, (uint8_t)(b.dest >> 8));
        cpu.write(1, 1); // non-zero: a block follows
        cpu.write(0, kick);
        if (!cpu.wait_for(0, kick)) return false;
        for (size_t i = 0; i < b.data.size(); i++) {
            cpu.write(1, b.data[i]);
            cpu.write(0, (uint8_t)i);
            if (!cpu.wait_for(0, (uint8_t)i)) return false;
        }
        // Kick: two past the last index, never 0.
        kick = (uint8_t)(b.data.size() - 1 + 2);
        if (kick == 0) kick = 1;
    }
    cpu.write(2, (uint8_t)entry);
    cpu.write(3, (uint8_t)(entry >> 8));
    cpu.write(1, 0); // start
    cpu.write(0, kick);
    return cpu.wait_for(0, kick);
}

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
