// The interpreter bridge on the real console model: a synthetic LoROM
// cartridge whose code polls $4212 until vertical blank and waits, and one
// that raises a vertical timer IRQ. The beam moves with the bridge's clock.
#include "interp/bridge_bus.h"
#include "snes/apu/apu.h"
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
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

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
    // The dispatch-miss journal's folder, of the test's own.
    std::unique_ptr<ScratchFolder> scratch;
    void SetUp() override {
        ConsoleTest::SetUp();
        scratch = std::make_unique<ScratchFolder>("qvr1_bridge_console_");
        ASSERT_FALSE(scratch->path.empty()) << "no folder of the test's own under " << scratch_base() << ": "
                                            << std::strerror(errno);
        // The real sound CPU answers the ports.
        apu_set_port_stand_in(nullptr);
        g_sched.bridge_active = 0;
        env_set("KESTRUN_TIER2_JOURNAL", (scratch->path + "/journal.jsonl").c_str());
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
        scratch.reset();
        env_set("KESTRUN_INTERP_STEP_CAP", nullptr);
        ConsoleTest::TearDown();
    }
    // Bytes at a LoROM address of bank $00.
    void code(uint16_t addr, std::initializer_list<uint8_t> bytes) {
        for (uint8_t b : bytes) *cart_rom_pointer(console->cart, 0x00, addr++) = b;
    }
    // The console, the scheduler, the bridge (its test switches kept) and
    // the CPU back at their start (native mode, 8-bit registers, I set,
    // clock 0), with a program at $8100 to run frame after frame.
    void restart(const uint8_t* program, size_t size) {
        console_reset(console, 1);
        scheduler_reset();
        interp_bridge_reset();
        recomp_stack_reset();
        cpu_state_init(&g_cpu, wram.data());
        g_cpu.flag_e = 0;
        g_cpu.s = 0x01F0;
        g_cpu.flag_m = g_cpu.flag_x = 1;
        g_cpu.flag_i = 1;
        g_cpu.master_clock = 0;
        console->clock_anchor = 0;
        for (size_t i = 0; i < size; ++i) code(static_cast<uint16_t>(0x8100 + i), {program[i]});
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

namespace {

// What a frame of a run leaves observable outside the skipped passes.
struct WaitFrame {
    uint64_t clock, cycles, steps, bank, vreads, changes, writes, progress, touch, apu;
    uint32_t resume;
    uint16_t a, x, y, s, hpos, vpos;
    uint8_t flags, irq_flag, busy, wram[4];
    bool operator==(const WaitFrame&) const = default;
};

} // namespace

// Waits on $4212 in every form the loop counts (LDA and BIT, the branches on
// N, V and Z), among other work, with the auto-joypad read on and a timer
// IRQ raised (I set, acknowledged through $4211) in some of the programs:
// frame after frame the same clocks, steps, counters, registers, beam and
// memory with the waits counted as without, and most passes counted.
// Frames of each set-up that the wait test compares. The sanitizers' build
// (unoptimised, every access checked) runs a sixth of them: the full count
// runs in the optimised build, and there it is the comparison that matters.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kWaitFrames = 100;
#else
constexpr int kWaitFrames = 600;
#endif

TEST_F(BridgeConsoleTest, WaitsOnHvbjoyCountedGiveTheSameFrames) {
    const uint8_t kProgram[] = {
        0xAD, 0x12, 0x42, 0x10, 0xFB, // 8100 LDA $4212 / BPL: until vertical blank
        0xE6, 0x10,                   // 8105 INC $10
        0x2C, 0x12, 0x42, 0x30, 0xFB, // 8107 BIT $4212 / BMI: until it ends
        0x2C, 0x12, 0x42, 0x50, 0xFB, // 810C BIT $4212 / BVC: until horizontal blank
        0xA9, 0x40,                   // 8111 LDA #$40
        0x2C, 0x12, 0x42, 0xD0, 0xFB, // 8113 BIT $4212 / BNE: until it ends
        0xAD, 0x11, 0x42,             // 8118 LDA $4211 (acknowledges the timer IRQ)
        0xE6, 0x11,                   // 811B INC $11
        0xA5, 0x11,                   // 811D LDA $11
        0x29, 0x03,                   // 811F AND #$03
        0xD0, 0xE9,                   // 8121 BNE $810C: more lines
        0x2C, 0x12, 0x42, 0x50, 0xFB, // 8123 BIT $4212 / BVC: until horizontal blank
        0x2C, 0x12, 0x42, 0x70, 0xFB, // 8128 BIT $4212 / BVS: until it ends
        0x80, 0xD1,                   // 812D BRA $8100
    };
    struct Setup {
        uint8_t nmitimen;
        uint16_t htime, vtime;
    };
    const Setup setups[] = {{0x00, 0, 0}, {0x01, 0, 0}, {0x21, 0, 100}, {0x10, 200, 0}};
    uint64_t counted = 0, passes = 0;
    for (const Setup& setup : setups) {
        std::vector<WaitFrame> frames[2];
        for (int skip = 0; skip < 2; skip++) {
            interp_bridge_set_wait_skip_for_tests(skip == 1);
            restart(kProgram, sizeof kProgram);
            console->htime = setup.htime;
            console->vtime = setup.vtime;
            console_write_status(console, 0x4200, setup.nmitimen);
            const uint64_t touch0 = g_bus.io_touch, skipped0 = interp_wait_passes_skipped();
            uint32_t pc = 0x008100;
            for (int f = 1; f <= kWaitFrames; f++) {
                lle_set_deadline(static_cast<uint64_t>(f) * kFrameClocks + 5 * f);
                while (g_cpu.master_clock < static_cast<uint64_t>(f) * kFrameClocks + 5 * f) {
                    ASSERT_EQ(interp_run_from_host(&g_cpu, pc), 1);
                    pc = lle_resume_pc();
                }
                WaitFrame w{};
                w.clock = g_cpu.master_clock;
                w.cycles = g_cpu.cycles;
                w.steps = interp_step_count();
                w.bank = interp_bank_histogram()[0];
                w.vreads = g_bridge_bus.volatile_reads;
                w.changes = g_bridge_bus.volatile_changes;
                w.writes = g_bridge_bus.write_count;
                w.progress = g_bridge_bus.progress;
                w.touch = g_bus.io_touch - touch0;
                w.apu = console->apu->total_cycles;
                w.resume = pc;
                w.a = g_cpu.a;
                w.x = g_cpu.x;
                w.y = g_cpu.y;
                w.s = g_cpu.s;
                w.hpos = console->hpos;
                w.vpos = console->vpos;
                w.flags = static_cast<uint8_t>(g_cpu.flag_n << 7 | g_cpu.flag_v << 6 | g_cpu.flag_z << 1 | g_cpu.flag_c);
                w.irq_flag = console->irq_flag;
                w.busy = console->auto_joypad_busy != 0;
                std::memcpy(w.wram, &wram[0x10], sizeof w.wram);
                frames[skip].push_back(w);
            }
            if (skip == 1) {
                counted += interp_wait_passes_skipped() - skipped0;
                passes += g_bridge_bus.volatile_reads;
            }
        }
        interp_bridge_set_wait_skip_for_tests(true);
        ASSERT_EQ(frames[0].size(), frames[1].size());
        for (size_t f = 0; f < frames[0].size(); f++)
            ASSERT_TRUE(frames[0][f] == frames[1][f]) << "NMITIMEN $" << std::hex << int(setup.nmitimen)
                                                      << std::dec << " frame " << f + 1;
        EXPECT_GT(frames[1].back().wram[0], 0) << "the program ran its frames";
    }
    // Every segment of a wait runs its first passes and its last one or two;
    // the short H-blank segments leave a third or so to count, the others
    // far more.
    EXPECT_GT(counted, passes / 3);
}

namespace {

// What a scheduler run leaves behind: where and when it stopped.
struct RunEnd {
    int result;
    uint32_t resume;
    uint64_t clock, cycles, steps, vreads, writes;
    uint16_t a, x, y, s;
    uint8_t flags;
    bool operator==(const RunEnd&) const = default;
};

// Code fragments of the random programs (8-bit A and X): register work,
// reads of WRAM, ROM and I/O registers that are not volatile ($4214, $4210),
// now and then a write, a count-down loop, a JSR to an RTS, a wait on a WRAM
// byte that no step changes, and branches back.
struct Fragment {
    std::vector<uint8_t> bytes;
    int weight;
};

std::vector<uint8_t> random_program(std::mt19937& rng, int fragments, std::vector<uint16_t>* starts) {
    static const Fragment kFragments[] = {
        {{0xEA}, 4},                   // NOP
        {{0xE8}, 3},                   // INX
        {{0xCA}, 2},                   // DEX
        {{0x8A}, 2},                   // TXA
        {{0xA8}, 2},                   // TAY
        {{0x29, 0x03}, 2},             // AND #$03
        {{0x69, 0x01}, 2},             // ADC #$01
        {{0xA5, 0x12}, 3},             // LDA $12 (never written)
        {{0xBD, 0x00, 0x80}, 3},       // LDA $8000,X (ROM)
        {{0xAD, 0x14, 0x42}, 1},       // LDA $4214
        {{0xAD, 0x10, 0x42}, 1},       // LDA $4210
        {{0xE6, 0x10}, 1},             // INC $10
        {{0xA2, 0x05, 0xCA, 0xD0, 0xFD}, 2}, // LDX #5 / DEX / BNE
        {{0x20, 0x00, 0x84}, 1},       // JSR $8400 (RTS)
        {{0xA5, 0x12, 0xF0, 0xFC}, 1}, // LDA $12 / BEQ back: a spin
        {{0xC9, 0x02, 0xD0, 0x00}, 2}, // CMP #$02 / BNE (its target set below)
    };
    int total = 0;
    for (const Fragment& f : kFragments) total += f.weight;
    std::vector<uint8_t> out;
    starts->clear();
    for (int i = 0; i < fragments; ++i) {
        int pick = static_cast<int>(rng() % static_cast<uint32_t>(total));
        const Fragment* f = kFragments;
        while (pick >= f->weight) pick -= (f++)->weight;
        starts->push_back(static_cast<uint16_t>(0x8100 + out.size()));
        out.insert(out.end(), f->bytes.begin(), f->bytes.end());
        if (f->bytes[0] == 0xC9) {
            // The branch goes back to the start of an earlier fragment.
            const uint16_t target = (*starts)[rng() % starts->size()];
            out.back() = static_cast<uint8_t>(target - (0x8100 + out.size()));
        }
    }
    out.push_back(0x80); // BRA $8100
    out.push_back(static_cast<uint8_t>(0x8100 - (0x8100 + out.size() + 1)));
    return out;
}

// A hook that changes the state the steps after it start from.
int64_t toggle_hook(RecompCpu* cpu, uint32_t) {
    cpu->y ^= 1;
    return 0;
}

} // namespace

// The spin records that the lean loop leaves to a replay give every run the
// same end as records stored by every check: random programs of loops that
// spin, loops that come back to their addresses without repeating a state,
// progress now and then, reads a replay cannot make again, calls and, in
// some programs, a pre-opcode hook, run frame after frame both ways.
TEST_F(BridgeConsoleTest, DeferredSpinRecordsGiveTheSameRunEnds) {
    std::mt19937 rng(4242);
    code(0x8400, {0x60}); // RTS
    // Runs that reach the step cap (1000 here) say so on stderr.
    testing::internal::CaptureStderr();
    uint64_t runs = 0, flushes = 0, replayed = 0;
    for (int program = 0; program < 150; ++program) {
        std::vector<uint16_t> starts;
        const std::vector<uint8_t> bytes = random_program(rng, 6 + static_cast<int>(rng() % 14), &starts);
        const bool hook = rng() % 4 == 0;
        const uint16_t hook_at = starts[rng() % starts.size()];
        std::vector<RunEnd> ends[2];
        for (int deferred = 0; deferred < 2; ++deferred) {
            interp_bridge_set_deferred_spin_for_tests(deferred == 1);
            restart(bytes.data(), bytes.size());
            if (hook) interp_add_pre_opcode_hook(hook_at, toggle_hook);
            std::fill(wram.begin(), wram.begin() + 0x20, 0);
            uint32_t pc = 0x008100;
            bool bailed = false; // the step cap ended a run (no resume address)
            for (int f = 1; f <= 3 && !bailed; f++) {
                const uint64_t deadline = static_cast<uint64_t>(f) * kFrameClocks;
                lle_set_deadline(deadline);
                while (g_cpu.master_clock < deadline && !bailed) {
                    RunEnd e{};
                    e.result = interp_run_from_host(&g_cpu, pc);
                    ASSERT_GE(e.result, 0);
                    pc = lle_resume_pc();
                    e.resume = pc;
                    e.clock = g_cpu.master_clock;
                    e.cycles = g_cpu.cycles;
                    e.steps = interp_step_count();
                    e.vreads = g_bridge_bus.volatile_reads;
                    e.writes = g_bridge_bus.write_count;
                    e.a = g_cpu.a;
                    e.x = g_cpu.x;
                    e.y = g_cpu.y;
                    e.s = g_cpu.s;
                    e.flags = static_cast<uint8_t>(g_cpu.flag_n << 7 | g_cpu.flag_v << 6 | g_cpu.flag_z << 1 |
                                                   g_cpu.flag_c);
                    ends[deferred].push_back(e);
                    bailed = e.result == 0;
                }
            }
            if (deferred == 1) {
                const InterpSpinReplayStats st = interp_spin_replay_stats();
                EXPECT_EQ(st.faults, 0u) << "program " << program;
                flushes += st.flushes;
                replayed += st.steps;
            }
        }
        interp_bridge_set_deferred_spin_for_tests(true);
        ASSERT_EQ(ends[0].size(), ends[1].size()) << "program " << program;
        for (size_t i = 0; i < ends[0].size(); ++i)
            ASSERT_TRUE(ends[0][i] == ends[1][i]) << "program " << program << ", run " << i;
        runs += ends[0].size();
    }
    testing::internal::GetCapturedStderr();
    // Spins end many runs before their deadlines; the replays wrote records
    // many times.
    EXPECT_GT(runs, 300u);
    EXPECT_GT(flushes, 1000u);
    EXPECT_GT(replayed, flushes);
}
