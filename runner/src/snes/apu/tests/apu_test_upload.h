// The main CPU's side of the boot program's upload protocol, shared by the
// APU tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "snes/apu/apu.h"

namespace apu_test {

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
inline bool upload(MainCpu& cpu, const std::vector<Block>& blocks, uint16_t entry) {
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

} // namespace apu_test
