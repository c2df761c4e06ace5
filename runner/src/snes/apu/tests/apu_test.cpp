#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "snes/apu/apu.h"
#include "snes/apu/audio_stats.h"
#include "snes/apu/dsp.h"
#include "snes/apu/spc700.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"

namespace {

class Apu : public ::testing::Test {
protected:
    void SetUp() override {
        apu = apu_create();
        apu_reset(apu);
    }
    void TearDown() override { apu_free(apu); }

    // Parks the SPC700 so that steps only run the timers, the S-DSP and the
    // port queue.
    void park_cpu() { apu->spc->stopped = 1; }
    void steps(uint64_t n) {
        for (uint64_t k = 0; k < n; k++) apu_step(apu);
    }

    ApuState* apu = nullptr;
};

TEST_F(Apu, FirstInstructionRunsOnTheEighthStep) {
    EXPECT_EQ(apu->spc->pc, 0xFFC0);
    EXPECT_EQ(apu->cycles_left, 7);
    steps(7);
    EXPECT_EQ(apu->spc->pc, 0xFFC0);
    EXPECT_EQ(apu->cycle_counter, 7u);
    steps(1);
    EXPECT_EQ(apu->spc->pc, 0xFFC2); // MOV A,#imm ran at cycle counter 7
    EXPECT_EQ(apu->cycles_left, spc_cycle_table[apu_boot_program[0]] - 1);
}

TEST_F(Apu, RegisterReadsAndWrites) {
    // $F0, $F1 and $FA-$FC read 0 even after writes; $F8/$F9 read back.
    for (uint16_t r : {0xF0, 0xFA, 0xFB, 0xFC}) {
        apu_write(apu, r, 0x5A);
        EXPECT_EQ(apu_read(apu, r), 0) << r;
        EXPECT_EQ(apu->ram[r], 0x5A) << r;
    }
    apu_write(apu, 0xF1, 0x80);
    EXPECT_EQ(apu_read(apu, 0xF1), 0);
    apu_write(apu, 0xF8, 0x12);
    apu_write(apu, 0xF9, 0x34);
    EXPECT_EQ(apu_read(apu, 0xF8), 0x12);
    EXPECT_EQ(apu_read(apu, 0xF9), 0x34);
    EXPECT_EQ(apu->timers[0].target, 0x5A);
    EXPECT_EQ(apu->timers[2].target, 0x5A);

    // DSP address and data: all 8 address bits kept, reads mirror $00-$7F,
    // writes at $80 and above are dropped (the byte still reaches RAM).
    apu_write(apu, 0xF2, 0x0C);
    apu_write(apu, 0xF3, 0x7F);
    EXPECT_EQ(apu_read(apu, 0xF2), 0x0C);
    EXPECT_EQ(apu_read(apu, 0xF3), 0x7F);
    apu_write(apu, 0xF2, 0x8C);
    EXPECT_EQ(apu_read(apu, 0xF2), 0x8C);
    EXPECT_EQ(apu_read(apu, 0xF3), 0x7F);
    apu_write(apu, 0xF3, 0x11);
    EXPECT_EQ(apu_read(apu, 0xF3), 0x7F);
    EXPECT_EQ(apu->ram[0xF3], 0x11);

    // Ports: the SPC700 reads in-ports and writes out-ports at $F4-$F7.
    apu_port_latch(apu, 6, 0x99); // port & 3
    EXPECT_EQ(apu_read(apu, 0xF6), 0x99);
    apu_write(apu, 0xF7, 0x42);
    EXPECT_EQ(apu->out_ports[3], 0x42);
    EXPECT_EQ(apu_read(apu, 0xF7), 0x00); // reads the in-port, not the out-port

    // Registers live only in page 0.
    apu->ram[0x01F4] = 0x77;
    EXPECT_EQ(apu_read(apu, 0x01F4), 0x77);
}

TEST_F(Apu, ControlRegisterClearsPortPairsAndUnmapsTheBootProgram) {
    for (int p = 0; p < 4; p++) apu_port_latch(apu, (uint8_t)p, (uint8_t)(0x10 + p));
    apu_write(apu, 0xF1, 0x90); // clear ports 0/1, keep mapped
    EXPECT_EQ(apu->in_ports[0], 0);
    EXPECT_EQ(apu->in_ports[1], 0);
    EXPECT_EQ(apu->in_ports[2], 0x12);
    EXPECT_EQ(apu->in_ports[3], 0x13);
    EXPECT_EQ(apu->boot_mapped, 1);
    apu_write(apu, 0xF1, 0xA0);
    EXPECT_EQ(apu->in_ports[2], 0);
    EXPECT_EQ(apu->in_ports[3], 0);

    // Writes under the mapped boot program reach RAM; they show once unmapped.
    apu_write(apu, 0xFFC0, 0xAB);
    EXPECT_EQ(apu_read(apu, 0xFFC0), apu_boot_program[0]);
    EXPECT_EQ(apu->ram[0xFFC0], 0xAB);
    apu_write(apu, 0xF1, 0x00);
    EXPECT_EQ(apu->boot_mapped, 0);
    EXPECT_EQ(apu_read(apu, 0xFFC0), 0xAB);
    apu_write(apu, 0xF1, 0x80);
    EXPECT_EQ(apu_read(apu, 0xFFC0), apu_boot_program[0]);
}

TEST_F(Apu, ClearingAnInPortDoesNotDropAQueuedWrite) {
    park_cpu();
    apu_port_latch(apu, 0, 0x11);
    ASSERT_TRUE(apu_port_enqueue(apu, 0, 0x22, 10));
    apu_write(apu, 0xF1, 0x10);
    EXPECT_EQ(apu->in_ports[0], 0);
    steps(11);
    EXPECT_EQ(apu->in_ports[0], 0x22);
}

TEST_F(Apu, TimerTargetsAndTickPhase) {
    park_cpu();
    // Timer 2, target 1: one output count per tick, ticking at counter
    // values 0, 16, 32, ... after reset.
    apu_write(apu, 0xFC, 1);
    apu_write(apu, 0xF1, 0x04);
    steps(1);
    EXPECT_EQ(apu->timers[2].output, 1);
    steps(15);
    EXPECT_EQ(apu->timers[2].output, 1);
    steps(1);
    EXPECT_EQ(apu->timers[2].output, 2);
    steps(16 * 15);
    EXPECT_EQ(apu->timers[2].output, 1); // 4-bit wrap: 17 ticks

    // Timer 0, target 0: 256 ticks per output count.
    apu_reset(apu);
    park_cpu();
    apu_write(apu, 0xFA, 0);
    apu_write(apu, 0xF1, 0x01);
    steps(255 * 128);
    EXPECT_EQ(apu->timers[0].output, 0);
    EXPECT_EQ(apu->timers[0].stage, 255);
    steps(1);
    EXPECT_EQ(apu->timers[0].output, 1);
    EXPECT_EQ(apu->timers[0].stage, 0);
}

TEST_F(Apu, TimerEnableEdgeClearsCountersButNotTheDivider) {
    park_cpu();
    apu_write(apu, 0xFB, 2);
    apu_write(apu, 0xF1, 0x02);
    steps(128 * 5 + 7); // 6 ticks: 3 outputs
    ASSERT_EQ(apu->timers[1].output, 3);
    uint8_t divider = apu->timers[1].divider;
    apu_write(apu, 0xF1, 0x02); // already enabled: nothing cleared
    EXPECT_EQ(apu->timers[1].output, 3);
    apu_write(apu, 0xF1, 0x00);
    apu->timers[1].stage = 1;
    apu_write(apu, 0xF1, 0x02); // 0 -> 1
    EXPECT_EQ(apu->timers[1].output, 0);
    EXPECT_EQ(apu->timers[1].stage, 0);
    EXPECT_EQ(apu->timers[1].divider, divider);
    // Disabled timers keep their divider running in phase with the counter.
    EXPECT_EQ(apu->timers[0].divider, (uint8_t)((128 - apu->cycle_counter % 128) % 128));
}

TEST_F(Apu, TimerOutputReadClearsIt) {
    apu->timers[0].output = 9;
    apu->timers[2].output = 4;
    EXPECT_EQ(apu_read(apu, 0xFD), 9);
    EXPECT_EQ(apu_read(apu, 0xFD), 0);
    apu_write(apu, 0xFF, 7); // only RAM
    EXPECT_EQ(apu->timers[2].output, 4);
    EXPECT_EQ(apu->ram[0xFF], 7);
    EXPECT_EQ(apu_read(apu, 0xFF), 4);
}

TEST_F(Apu, QueuedWriteArrivesAtItsStampedCycle) {
    park_cpu();
    // The time base is anchored at reset (guest time 0 = cycle 0).
    ASSERT_TRUE(apu_port_enqueue(apu, 1, 0x5A, 100));
    steps(100);
    EXPECT_EQ(apu->in_ports[1], 0);
    steps(1);
    EXPECT_EQ(apu->in_ports[1], 0x5A);
    EXPECT_EQ(apu_port_pending(apu), 0u);

    // Same stamp: delivered in queue order in the same step.
    ASSERT_TRUE(apu_port_enqueue(apu, 2, 0x01, 200));
    ASSERT_TRUE(apu_port_enqueue(apu, 2, 0x02, 200));
    ASSERT_TRUE(apu_port_enqueue(apu, 3, 0x03, 200));
    steps(200 - apu->total_cycles);
    EXPECT_EQ(apu_port_pending(apu), 3u);
    steps(1);
    EXPECT_EQ(apu_port_pending(apu), 0u);
    EXPECT_EQ(apu->in_ports[2], 0x02);
    EXPECT_EQ(apu->in_ports[3], 0x03);
}

TEST_F(Apu, LateWriteIsDeliveredNextAndLaterWritesNeverOvertakeIt) {
    park_cpu();
    ASSERT_TRUE(apu_port_enqueue(apu, 0, 0x01, 10));
    ASSERT_TRUE(apu_run_to_guest_time(apu, 10, 100));
    steps(990); // the APU runs ahead of the console, as after a drain
    ASSERT_EQ(apu->total_cycles, 1001u);
    ASSERT_TRUE(apu_port_enqueue(apu, 0, 0x02, 20)); // moment already passed
    ASSERT_TRUE(apu_port_enqueue(apu, 0, 0x03, 21));
    EXPECT_EQ(apu->queue[1].due_cycle, 1001u);
    EXPECT_EQ(apu->queue[2].due_cycle, 1002u);
    steps(1);
    EXPECT_EQ(apu->in_ports[0], 0x02);
    steps(1);
    EXPECT_EQ(apu->in_ports[0], 0x03);

    // A guest time that goes backwards re-anchors; due cycles still never
    // decrease.
    ASSERT_TRUE(apu_port_enqueue(apu, 0, 0x04, 5000));
    ASSERT_TRUE(apu_port_enqueue(apu, 0, 0x05, 4000));
    EXPECT_EQ(apu->queue[4].due_cycle, apu->queue[3].due_cycle);
    EXPECT_EQ(apu->base_guest_time, 4000u);
}

TEST_F(Apu, FullQueueRefusesAndStaysUnchanged) {
    park_cpu();
    for (uint32_t k = 0; k < kApuPortQueueSize; k++) ASSERT_TRUE(apu_port_enqueue(apu, 0, (uint8_t)k, 50 + k));
    EXPECT_FALSE(apu_port_enqueue(apu, 1, 0xEE, 5000));
    EXPECT_EQ(apu_port_pending(apu), kApuPortQueueSize);
    EXPECT_EQ(apu->last_guest_time, 50u + kApuPortQueueSize - 1);
    EXPECT_FALSE(apu_drain_port_queue(apu, 100));
    EXPECT_TRUE(apu_drain_port_queue(apu, 0x400000));
    EXPECT_EQ(apu->in_ports[0], (uint8_t)(kApuPortQueueSize - 1));
    EXPECT_EQ(apu->total_cycles, 50u + kApuPortQueueSize);
}

TEST_F(Apu, RunToGuestTime) {
    park_cpu();
    // One frame of guest time is 17088 cycles and 534 S-DSP samples.
    ASSERT_TRUE(apu_run_to_guest_time(apu, 3 * kApuCyclesPerFrame, 0x100000));
    uint64_t total = apu->total_cycles;
    uint64_t samples = apu->dsp->st.ring_write;
    ASSERT_TRUE(apu_run_to_guest_time(apu, 4 * kApuCyclesPerFrame, 0x100000));
    EXPECT_EQ(apu->total_cycles - total, kApuCyclesPerFrame);
    EXPECT_EQ(apu->dsp->st.ring_write - samples, 534u);

    // A budget too small fails and leaves the APU where it got to.
    EXPECT_FALSE(apu_run_to_guest_time(apu, 5 * kApuCyclesPerFrame, 100));
    EXPECT_EQ(apu->total_cycles, 4u * kApuCyclesPerFrame + 100);

    // A run also delivers every write due by the target, even when the
    // APU is already past it.
    ASSERT_TRUE(apu_run_to_guest_time(apu, 5 * kApuCyclesPerFrame, 0x100000));
    ASSERT_TRUE(apu_port_enqueue(apu, 0, 0x66, 5 * kApuCyclesPerFrame));
    EXPECT_TRUE(apu_run_to_guest_time(apu, 5 * kApuCyclesPerFrame, 10));
    EXPECT_EQ(apu->in_ports[0], 0x66);

    // Guest times before the time base return at once.
    apu_reset_timebase(apu, 10 * kApuCyclesPerFrame);
    uint64_t at = apu->total_cycles;
    EXPECT_TRUE(apu_run_to_guest_time(apu, 9 * kApuCyclesPerFrame, 0));
    EXPECT_EQ(apu->total_cycles, at);

    // Without a time base nothing runs.
    apu_clear_port_queue(apu);
    EXPECT_TRUE(apu_run_to_guest_time(apu, 100 * kApuCyclesPerFrame, 0x100000));
    EXPECT_EQ(apu->total_cycles, at);
}

// The time base exists from creation and after every reset, so the
// synchronisations run a program that waits for the ready signal before it
// writes any port.
TEST_F(Apu, TimeBaseAnchoredAtCreationAndReset) {
    ApuState* fresh = apu_create();
    EXPECT_EQ(fresh->timebase_valid, 1);
    apu_reset(fresh);
    EXPECT_TRUE(apu_run_to_guest_time(fresh, kApuCyclesPerFrame, 0x100000));
    EXPECT_EQ(fresh->total_cycles, kApuCyclesPerFrame);
    EXPECT_EQ(fresh->out_ports[0], 0xAA);
    EXPECT_EQ(fresh->out_ports[1], 0xBB);
    apu_free(fresh);

    // A reset drops pending writes and anchors again, also when the time
    // base had been dropped.
    steps(5000);
    ASSERT_TRUE(apu_port_enqueue(apu, 0, 0x12, 99999));
    apu_reset(apu);
    EXPECT_EQ(apu_port_pending(apu), 0u);
    EXPECT_EQ(apu->timebase_valid, 1);
    steps(5000);
    apu_clear_port_queue(apu);
    apu_reset(apu);
    EXPECT_EQ(apu->timebase_valid, 1);
    EXPECT_EQ(apu->base_guest_time, 0u);
    EXPECT_EQ(apu->total_cycles, 0u);
    EXPECT_TRUE(apu_run_to_guest_time(apu, 2 * kApuCyclesPerFrame, 0x100000));
    EXPECT_EQ(apu->total_cycles, 2u * kApuCyclesPerFrame);
    EXPECT_EQ(apu->out_ports[0], 0xAA);
    EXPECT_EQ(apu->out_ports[1], 0xBB);
}

TEST_F(Apu, SleepingCpuLetsTimersAndDspRun) {
    apu->boot_mapped = 0;
    apu->ram[0x0000] = 0xEF; // SLEEP
    apu->spc->pc = 0x0000;
    apu_write(apu, 0xFA, 1);
    apu_write(apu, 0xF1, 0x01);
    steps(128 * 3);
    EXPECT_EQ(apu->spc->stopped, 1);
    EXPECT_EQ(apu->spc->pc, 0x0001);
    EXPECT_EQ(apu->timers[0].output, 3);
    EXPECT_EQ(apu->dsp->st.ring_write, 12u);
}

// --- State block --------------------------------------------------------

std::vector<uint8_t> save(ApuState* apu) {
    std::vector<uint8_t> buf = state_stream_bytes([apu](StateStream* s) { apu_save_state(apu, s); });
    EXPECT_FALSE(buf.empty());
    return buf;
}

bool load(ApuState* apu, std::vector<uint8_t>& buf) {
    StateStreamMem in;
    state_stream_mem_init(&in, buf.data(), buf.size(), false);
    apu_save_state(apu, &in.base);
    return !state_stream_failed(&in.base);
}

TEST_F(Apu, StateBlockLayout) {
    steps(3000);
    apu->dsp_address = 0x4C;
    apu->f8_f9[1] = 0x9F;
    apu->timers[1] = ApuTimer{0x11, 0x22, 0x33, 0x04, 1};
    std::vector<uint8_t> buf = save(apu);
    ASSERT_EQ(buf.size(), 99255u); // RAM, register block, S-DSP, SPC700
    EXPECT_EQ(0, std::memcmp(buf.data(), apu->ram, 65536));
    const uint8_t* r = buf.data() + 65536;
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[1], 0x4C);
    EXPECT_EQ(r[4] | r[5] << 8 | r[6] << 16 | (uint32_t)r[7] << 24, 3000u);
    EXPECT_EQ(r[13], 0x9F);
    EXPECT_EQ(r[14], 0xAA); // out-port 0: the boot program has signalled
    const uint8_t timer1[5] = {0x11, 0x22, 0x33, 0x04, 1};
    EXPECT_EQ(0, std::memcmp(r + 23, timer1, 5));
    EXPECT_EQ(r[33], apu->cycles_left);
    const uint8_t* spc = buf.data() + kApuStateBytes + kApuDspStateBytes;
    EXPECT_EQ(spc[3], apu->spc->sp);
    EXPECT_EQ(spc[4] | spc[5] << 8, apu->spc->pc);
}

TEST_F(Apu, StateRoundTripAndReanchor) {
    steps(20000);
    std::vector<uint8_t> buf = save(apu);
    uint32_t counter = apu->cycle_counter;
    uint16_t pc = apu->spc->pc;
    std::vector<uint8_t> ram(apu->ram, apu->ram + 65536);

    steps(3333);
    apu_port_enqueue(apu, 0, 0x44, 999999);
    ASSERT_TRUE(load(apu, buf));
    EXPECT_EQ(apu->cycle_counter, counter);
    EXPECT_EQ(apu->spc->pc, pc);
    EXPECT_EQ(0, std::memcmp(apu->ram, ram.data(), 65536));
    EXPECT_EQ(save(apu), buf);

    // After the load the runtime re-anchors: total cycles follow the
    // restored counter, the stale queue is gone, and a new write lands at
    // its stamped cycle.
    const uint64_t g = 7 * kApuCyclesPerFrame;
    apu_reset_timebase(apu, g);
    EXPECT_EQ(apu->total_cycles, counter);
    EXPECT_EQ(apu_port_pending(apu), 0u);
    park_cpu();
    ASSERT_TRUE(apu_port_enqueue(apu, 3, 0x3C, g + 50));
    steps(50);
    EXPECT_EQ(apu->in_ports[3], 0);
    steps(1);
    EXPECT_EQ(apu->in_ports[3], 0x3C);
    ASSERT_TRUE(apu_run_to_guest_time(apu, g + kApuCyclesPerFrame, 0x100000));
    EXPECT_EQ(apu->total_cycles, (uint64_t)counter + kApuCyclesPerFrame);
}

TEST_F(Apu, LoadRejectsBadValuesAndChangesNothing) {
    steps(5000);
    std::vector<uint8_t> good = save(apu);
    const size_t regs = 65536;
    const size_t spc = kApuStateBytes + kApuDspStateBytes;
    struct Case {
        const char* field;
        size_t offset;
        uint8_t value;
    } cases[] = {
        {"boot mapped", regs + 0, 2},
        {"timer 0 output", regs + 18 + 3, 16},
        {"timer 1 enabled", regs + 23 + 4, 2},
        {"timer 2 output", regs + 28 + 3, 0xFF},
        {"timer 2 enabled", regs + 28 + 4, 0x80},
        {"cycles left", regs + 33, kSpcMaxInstructionCycles + 1},
        {"SPC C", spc + 6, 2},
        {"SPC P", spc + 12, 0xFF},
        {"SPC B", spc + 13, 2},
        {"SPC stopped", spc + 14, 2},
    };
    steps(777); // the running state differs from the image
    std::vector<uint8_t> before = save(apu);
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        bad[c.offset] = c.value;
        EXPECT_FALSE(load(apu, bad)) << c.field;
        EXPECT_EQ(save(apu), before) << c.field;
    }
    // A short stream fails without touching anything either.
    std::vector<uint8_t> shortbuf(good.begin(), good.end() - 1);
    EXPECT_FALSE(load(apu, shortbuf));
    EXPECT_EQ(save(apu), before);

    // Values at the edges of their ranges load.
    std::vector<uint8_t> edge = good;
    edge[regs + 18 + 3] = 15;
    edge[regs + 33] = kSpcMaxInstructionCycles;
    edge[spc + 14] = 1;
    edge[regs + 2] = 0xEE; // reserved bytes are not checked
    ASSERT_TRUE(load(apu, edge));
    EXPECT_EQ(apu->timers[0].output, 15);
    EXPECT_EQ(apu->cycles_left, kSpcMaxInstructionCycles);
    EXPECT_EQ(apu->spc->stopped, 1);
}

// --- Boot-program handshakes ----------------------------------------------

TEST_F(Apu, HandshakesWithTheBootProgram) {
    // A program that shows a signature on out-ports 2 and 3.
    const uint8_t prog[] = {0x8F, 0x5A, 0xF6, 0x8F, 0xA5, 0xF7, 0x2F, 0xFE};
    std::memcpy(apu->ram + 0x0400, prog, sizeof prog);
    EXPECT_FALSE(apu_wait_ipl_ready(apu, 1, 0x33, 100));
    EXPECT_EQ(apu->in_ports[1], 0x33);
    ASSERT_TRUE(apu_wait_ipl_ready(apu, 1, 0x33, 0x100000));
    EXPECT_EQ(apu->spc->sp, 0xEF);
    ASSERT_TRUE(apu_ipl_execute(apu, 0x0400, 0x100000));
    for (int p = 0; p < 4; p++) EXPECT_EQ(apu->in_ports[p], 0) << p;
    steps(64);
    EXPECT_EQ(apu->out_ports[2], 0x5A);
    EXPECT_EQ(apu->out_ports[3], 0xA5);
    EXPECT_EQ(apu->ram[0x00], 0x00);
    EXPECT_EQ(apu->ram[0x01], 0x04);

    // Without a boot program waiting, the start command times out.
    apu->out_ports[0] = 0;
    EXPECT_FALSE(apu_ipl_execute(apu, 0x0400, 1000));
}

} // namespace

// Running to a guest time moves the APU a whole instruction at a time; the
// result must be the same as stepping every cycle: a driver-like program
// that polls all three timers, echoes ports and keys the S-DSP, with port
// writes queued at awkward cycles, one sleeping stretch included.
TEST(ApuBatchedRun, SameStateAsSingleCycleSteps) {
    auto make = []() {
        ApuState* a = apu_create();
        apu_reset(a);
        a->boot_mapped = 0;
        // $0300: MOV A,$FD / ADC A,$FE / ADC A,$FF / MOV $10,A / MOV A,$F4 / MOV $F5,A
        //        MOV $F2,#$4C / MOV $F3,A / CMP A,#$EE / BNE $0300 / SLEEP
        const uint8_t code[] = {0xE4, 0xFD, 0x84, 0xFE, 0x84, 0xFF, 0xC4, 0x10, 0xE4, 0xF4, 0xC4,
                                0xF5, 0x8F, 0x4C, 0xF2, 0xC4, 0xF3, 0x68, 0xEE, 0xD0, 0xE9, 0xEF};
        for (size_t i = 0; i < sizeof code; i++) a->ram[0x0300 + i] = code[i];
        a->spc->pc = 0x0300;
        apu_write(a, 0xFA, 0x07);
        apu_write(a, 0xFB, 0x03);
        apu_write(a, 0xFC, 0x05);
        apu_write(a, 0xF1, 0x07);
        uint64_t t = 0;
        for (int i = 0; i < 40; i++) {
            t += 97 + 13 * (uint64_t)i;
            EXPECT_TRUE(apu_port_enqueue(a, (uint8_t)(i & 3), (uint8_t)(i * 7), t));
        }
        EXPECT_TRUE(apu_port_enqueue(a, 0, 0xEE, t + 50)); // ends the loop: the CPU sleeps
        return a;
    };
    ApuState* stepped = make();
    ApuState* batched = make();
    const uint64_t end = 8 * 17088;
    for (uint64_t guest = 1000; guest <= end; guest += 1000 + guest % 7) {
        // The same target as a run to this guest time, reached one cycle at a time.
        uint64_t target = guest - stepped->base_guest_time + stepped->base_apu_cycles;
        if (target < stepped->last_due_cycle) target = stepped->last_due_cycle;
        while (stepped->total_cycles < target ||
               (apu_port_pending(stepped) &&
                stepped->queue[stepped->queue_read & (kApuPortQueueSize - 1)].due_cycle <= target))
            apu_step(stepped);
        ASSERT_TRUE(apu_run_to_guest_time(batched, guest, 0x100000));
        ASSERT_EQ(stepped->total_cycles, batched->total_cycles) << guest;
        ASSERT_EQ(stepped->cycle_counter, batched->cycle_counter);
        ASSERT_EQ(stepped->cycles_left, batched->cycles_left);
        ASSERT_EQ(stepped->spc->pc, batched->spc->pc);
        ASSERT_EQ(stepped->spc->a, batched->spc->a);
        ASSERT_EQ(stepped->spc->stopped, batched->spc->stopped);
        ASSERT_EQ(0, std::memcmp(stepped->ram, batched->ram, sizeof stepped->ram));
        ASSERT_EQ(0, std::memcmp(stepped->in_ports, batched->in_ports, 4));
        ASSERT_EQ(0, std::memcmp(stepped->out_ports, batched->out_ports, 4));
        for (int i = 0; i < 3; i++) {
            ASSERT_EQ(stepped->timers[i].divider, batched->timers[i].divider);
            ASSERT_EQ(stepped->timers[i].stage, batched->timers[i].stage);
            ASSERT_EQ(stepped->timers[i].output, batched->timers[i].output);
        }
        ASSERT_EQ(stepped->dsp->st.ring_write, batched->dsp->st.ring_write);
        ASSERT_EQ(apu_port_pending(stepped), apu_port_pending(batched));
    }
    EXPECT_EQ(batched->spc->stopped, 1); // the sleeping stretch was reached
    // Draining runs to the same place too.
    EXPECT_TRUE(apu_port_enqueue(stepped, 1, 0x42, end + 5000));
    EXPECT_TRUE(apu_port_enqueue(batched, 1, 0x42, end + 5000));
    while (apu_port_pending(stepped)) apu_step(stepped);
    EXPECT_TRUE(apu_drain_port_queue(batched, 0x100000));
    EXPECT_EQ(stepped->total_cycles, batched->total_cycles);
    EXPECT_EQ(batched->in_ports[1], 0x42);
    apu_free(stepped);
    apu_free(batched);
}

// The batched run against single steps with the S-DSP sounding: the same
// output pairs, the same echo writes into RAM, and every port event logged at
// the same sample index, for port writes due at every phase of the sample
// period, on instruction starts and in the middle of instructions.
TEST(ApuBatchedRun, SameOutputAndEventsAsSingleCycleSteps) {
    struct Run {
        std::vector<int16_t> out;
        std::vector<AudioStatsEvent> events;
        std::vector<uint8_t> ram;
    };
    auto run = [](bool batched) {
        audio_stats_reset_for_tests();
        ApuState* a = apu_create();
        apu_reset(a);
        a->boot_mapped = 0;
        // $0300: MOV A,$F4 / MOV $F2,#$4C / MOV $F3,A / MOV A,$FD / MOV $F5,A
        //        DBNZ Y,$0300 / MOV $F2,#$5C / MOV $F3,#$00 / BRA $0300
        const uint8_t code[] = {0xE4, 0xF4, 0x8F, 0x4C, 0xF2, 0xC4, 0xF3, 0xE4, 0xFD, 0xC4,
                                0xF5, 0xFE, 0xF3, 0x8F, 0x5C, 0xF2, 0x8F, 0x00, 0xF3, 0x2F, 0xEB};
        std::memcpy(a->ram + 0x0300, code, sizeof code);
        // A looping sample for every voice and echo with feedback.
        for (int i = 0; i < 9 * 4; i++) a->ram[0x1000 + i] = (uint8_t)(i * 37 + 11);
        for (int b = 0; b < 4; b++) a->ram[0x1000 + 9 * b] = (uint8_t)(0x84 | b << 2 | (b == 3 ? 3 : 0));
        const uint8_t dir[] = {0x00, 0x10, 0x00, 0x10};
        std::memcpy(a->ram + 0x0200, dir, sizeof dir);
        auto w = [&](int reg, int value) { dsp_write(a->dsp, (uint8_t)reg, (uint8_t)value); };
        w(0x5D, 0x02);
        for (int v = 0; v < 8; v++) {
            w(v << 4 | 0, 0x30);
            w(v << 4 | 1, 0x28);
            w(v << 4 | 2, 0x40 * v);
            w(v << 4 | 3, 0x08 + v);
            w(v << 4 | 5, 0x8F);
            w(v << 4 | 6, 0xE0);
        }
        w(0x0C, 0x7F);
        w(0x1C, 0x7F);
        w(0x2C, 0x20);
        w(0x3C, 0x20);
        w(0x0D, 0x30);
        w(0x6D, 0x80);
        w(0x7D, 0x01);
        w(0x4D, 0xFF);
        w(0x6C, 0x00);
        a->spc->pc = 0x0300;
        apu_write(a, 0xFA, 0x03);
        apu_write(a, 0xF1, 0x01);
        uint64_t t = 0;
        for (int i = 0; i < 300; i++) {
            t += 61 + (uint64_t)(i * 7) % 45; // every phase of the 32-cycle sample period
            EXPECT_TRUE(apu_port_enqueue(a, 0, (uint8_t)(i | 1), t));
        }
        Run r;
        std::vector<int16_t> chunk(2 * 8192);
        for (uint64_t guest = 700; guest <= 3 * 17088; guest += 700 + guest % 13) {
            if (batched) {
                EXPECT_TRUE(apu_run_to_guest_time(a, guest, 0x100000));
            } else {
                uint64_t target = guest - a->base_guest_time + a->base_apu_cycles;
                if (target < a->last_due_cycle) target = a->last_due_cycle;
                while (a->total_cycles < target ||
                       (apu_port_pending(a) &&
                        a->queue[a->queue_read & (kApuPortQueueSize - 1)].due_cycle <= target))
                    apu_step(a);
            }
            const int n = dsp_output_read(a->dsp, chunk.data(), 8192);
            r.out.insert(r.out.end(), chunk.begin(), chunk.begin() + 2 * n);
        }
        r.events.resize(1 << 16);
        r.events.resize(audio_stats_read_events(0, r.events.size(), r.events.data(), nullptr));
        r.ram.assign(a->ram, a->ram + 65536);
        apu_free(a);
        return r;
    };
    const Run stepped = run(false);
    const Run batched = run(true);
    ASSERT_GT(stepped.out.size(), 2u * 1500);
    EXPECT_EQ(stepped.out, batched.out);
    EXPECT_EQ(stepped.ram, batched.ram);
    ASSERT_EQ(stepped.events.size(), batched.events.size());
    int latches = 0;
    for (size_t i = 0; i < stepped.events.size(); i++) {
        const AudioStatsEvent& s = stepped.events[i];
        const AudioStatsEvent& b = batched.events[i];
        ASSERT_EQ(0, std::memcmp(&s, &b, sizeof s)) << "event " << i << " kind " << (int)s.kind;
        latches += s.kind == kAudioEventPortLatch;
    }
    EXPECT_EQ(latches, 300);
    audio_stats_reset_for_tests();
}

// A batched run brings the timers up to date in one go when it ends; that
// must equal stepping them every cycle for long stretches, for every kind of
// target (0 = 256 ticks, 1, targets at or below the stage counter, which are
// met only after the 8-bit stage wraps) and with a timer disabled.
TEST(ApuBatchedRun, TimersCaughtUpOverLongRunsMatchSingleSteps) {
    const uint8_t targets[][3] = {{0, 1, 2}, {255, 7, 0}, {3, 200, 17}, {1, 1, 1}};
    const uint8_t stages[][3] = {{0, 0, 0}, {250, 9, 3}, {5, 201, 255}, {0, 3, 0}};
    const uint64_t lengths[] = {1, 127, 128, 129, 2049, 17088, 100000};
    for (int c = 0; c < 4; c++) {
        for (uint64_t n : lengths) {
            auto make = [&]() {
                ApuState* a = apu_create();
                apu_reset(a);
                a->boot_mapped = 0;
                a->ram[0x0300] = 0xEF; // SLEEP: only the timers move
                a->spc->pc = 0x0300;
                a->cycles_left = 0;
                for (int i = 0; i < 3; i++) {
                    a->timers[i].target = targets[c][i];
                    a->timers[i].stage = stages[c][i];
                    a->timers[i].enabled = i != 2 || c != 3; // one disabled case
                    a->timers[i].divider = (uint8_t)(5 * c);
                }
                return a;
            };
            ApuState* stepped = make();
            ApuState* batched = make();
            for (uint64_t k = 0; k < n; k++) apu_step(stepped);
            apu_step_cycles(batched, n);
            for (int i = 0; i < 3; i++) {
                EXPECT_EQ(stepped->timers[i].divider, batched->timers[i].divider) << c << " " << n;
                EXPECT_EQ(stepped->timers[i].stage, batched->timers[i].stage) << c << " " << n;
                EXPECT_EQ(stepped->timers[i].output, batched->timers[i].output) << c << " " << n;
            }
            apu_free(stepped);
            apu_free(batched);
        }
    }
}
