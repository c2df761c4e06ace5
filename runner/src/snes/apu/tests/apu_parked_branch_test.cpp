// A batched APU run counts the instructions of a sound CPU parked on a
// branch to itself instead of running them, and runs a two-instruction
// timer-wait loop without the interpreter. Against single cycle steps over
// a table of programs: parked from the start, reached after some work, at
// the edges of plain RAM, below it (the direct page, where it must be run),
// timers written at random before it parks, port writes queued at random
// cycles, and an echo buffer that overwrites the parked loop so that the CPU
// leaves it into whatever the S-DSP wrote. The boot program's waits on
// in-port 0 between the writes of an upload are also counted, not run.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "snes/apu/apu.h"
#include "snes/apu/audio_stats.h"
#include "snes/apu/dsp.h"
#include "snes/apu/spc700.h"

namespace {

struct Case {
    const char* name;
    uint16_t pc;       // where the program starts
    bool echo_over;    // echo buffer at the program's page, writes on
    bool timer_wait;   // a timer-wait loop instead of the branch to itself
    bool boot = false; // the boot program uploads the program (port writes of an upload)
    int reentries = 0; // uploads before it of a program that maps the boot program and enters it again
};

struct Outcome {
    std::vector<int16_t> out;
    std::vector<AudioStatsEvent> events;
    std::vector<uint8_t> ram;
    uint8_t regs[kSpcStateBytes];
    uint8_t timers[3][5];
    uint64_t total_cycles;
    uint8_t cycles_left;
    uint64_t port_reads; // the sound CPU's port reads in the audio statistics
};

// Timer set-up written with MOV dp,#imm (8F imm dp), then a port echo and a
// timer read, then BRA to itself.
// With timer_wait, the tail is instead a loop that waits for a timer's
// count with MOV A|X|Y,$FD-$FF / BEQ, counts the ticks in $21 and waits
// again.
std::vector<uint8_t> program(uint32_t seed, bool timer_wait) {
    auto next = [&]() {
        seed = seed * 1103515245u + 12345u;
        return (uint8_t)(seed >> 16);
    };
    std::vector<uint8_t> p;
    for (int i = 0; i < 3; i++) {
        p.insert(p.end(), {0x8F, (uint8_t)(next() & 0x1F), (uint8_t)(0xFA + i)}); // MOV $FA+i,#target
    }
    const uint8_t timer = (uint8_t)(next() % 3);
    p.insert(p.end(), {0x8F, (uint8_t)((next() & 7) | 1 << timer), 0xF1}); // MOV $F1,#timers on
    p.insert(p.end(), {0xE4, 0xF4, 0xC4, 0xF5});             // MOV A,$F4 / MOV $F5,A
    p.insert(p.end(), {0xE4, 0xFD, 0xC4, 0x20});             // MOV A,$FD / MOV $20,A
    if (timer_wait) {
        const uint8_t movs[] = {0xE4, 0xF8, 0xEB};
        // w: MOV r,$FD+timer / BEQ w / INC $21 / BRA w
        p.insert(p.end(), {movs[next() % 3], (uint8_t)(0xFD + timer), 0xF0, 0xFC, 0xAB, 0x21, 0x2F, 0xF8});
    } else {
        p.insert(p.end(), {0x2F, 0xFE}); // BRA self
    }
    return p;
}

Outcome run(const Case& c, uint32_t seed, bool batched) {
    audio_stats_reset_for_tests();
    ApuState* a = apu_create();
    apu_reset(a);
    const std::vector<uint8_t> code = program(seed, c.timer_wait);
    if (!c.boot) {
        a->boot_mapped = 0;
        for (size_t i = 0; i < code.size(); i++) a->ram[(uint16_t)(c.pc + i)] = code[i];
        a->spc->pc = c.pc;
    }
    a->cycles_left = (uint8_t)(seed % 5);
    // One voice sounding, so the output and the echo are not silent.
    for (int i = 0; i < 36; i++) a->ram[0x1000 + i] = (uint8_t)(i * 37 + 11);
    for (int b = 0; b < 4; b++) a->ram[0x1000 + 9 * b] = (uint8_t)(0x84 | b << 2 | (b == 3 ? 3 : 0));
    const uint8_t dir[] = {0x00, 0x10, 0x00, 0x10};
    std::memcpy(a->ram + 0x0200, dir, sizeof dir);
    auto w = [&](int reg, int value) { dsp_write(a->dsp, (uint8_t)reg, (uint8_t)value); };
    w(0x5D, 0x02);
    w(0x00, 0x40);
    w(0x01, 0x40);
    w(0x03, 0x10);
    w(0x05, 0x8F);
    w(0x06, 0xE0);
    w(0x0C, 0x7F);
    w(0x1C, 0x7F);
    w(0x2C, 0x40);
    w(0x3C, 0x40);
    w(0x0D, 0x50);
    w(0x4D, 0x01);
    w(0x6D, c.echo_over ? (uint8_t)(c.pc >> 8) : 0x80);
    w(0x7D, 0x01);
    w(0x6C, 0x00);
    w(0x4C, 0x01);
    uint32_t s = seed;
    uint64_t t = 0;
    struct PortWrite {
        uint8_t port, value;
        uint64_t t;
    };
    std::vector<PortWrite> writes;
    size_t queued = 0;
    auto gap = [&](uint32_t most) {
        s = s * 1664525u + 1013904223u;
        return 1 + (s >> 12) % most;
    };
    if (c.boot) {
        // An upload at the boot program's pace or slower: the start signal
        // long after the ready signature, each byte some hundreds to
        // thousands of cycles after the last, the kick two ahead of the
        // index, then the start at the destination.
        // Held back and queued a little ahead of the run (the queue is short).
        auto put = [&](uint8_t port, uint8_t value) { writes.push_back({port, value, t}); };
        auto upload = [&](const std::vector<uint8_t>& bytes) {
            t += 3000 + gap(40000);
            put(2, (uint8_t)c.pc);
            put(3, (uint8_t)(c.pc >> 8));
            put(1, 1);
            put(0, 0xCC);
            for (size_t i = 0; i < bytes.size(); i++) {
                t += 60 + gap(i == 0 ? 30000 : 2500);
                put(1, bytes[i]);
                put(0, (uint8_t)i);
            }
            t += 60 + gap(3000);
            put(1, 0);
            put(0, (uint8_t)(bytes.size() + 1));
        };
        // MOV $F1,#$80 (boot program mapped, timers off), JMP $FFC0.
        const std::vector<uint8_t> reenter = {0x8F, 0x80, 0xF1, 0x5F, 0xC0, 0xFF};
        for (int k = 0; k < c.reentries; k++) upload(reenter);
        upload(code);
    } else {
        for (int i = 0; i < 200; i++) {
            t += gap(400);
            EXPECT_TRUE(apu_port_enqueue(a, (uint8_t)(s >> 8), (uint8_t)(s >> 16), t));
        }
    }
    Outcome r;
    std::vector<int16_t> chunk(2 * 8192);
    const uint64_t until = t + 2 * kApuCyclesPerFrame;
    for (uint64_t guest = 500; guest <= until; guest += 500 + guest % 11) {
        for (; queued < writes.size() && writes[queued].t < guest + 2000; queued++)
            EXPECT_TRUE(apu_port_enqueue(a, writes[queued].port, writes[queued].value, writes[queued].t));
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
    const SpcState* p = a->spc;
    const uint8_t regs[kSpcStateBytes] = {p->a, p->x, p->y, p->sp, (uint8_t)p->pc, (uint8_t)(p->pc >> 8),
                                          p->c, p->z, p->v, p->n, p->i, p->h, p->p, p->b, p->stopped};
    std::memcpy(r.regs, regs, sizeof regs);
    for (int i = 0; i < 3; i++) {
        const ApuTimer& tm = a->timers[i];
        const uint8_t b[5] = {tm.divider, tm.stage, tm.target, tm.output, tm.enabled};
        std::memcpy(r.timers[i], b, 5);
    }
    r.total_cycles = a->total_cycles;
    r.cycles_left = a->cycles_left;
    AudioStatsBlock stats;
    audio_stats_snapshot(&stats);
    r.port_reads = stats.apu_port_reads;
    apu_free(a);
    return r;
}

TEST(ApuParkedBranch, BatchedRunMatchesSingleCycleSteps) {
    const Case cases[] = {
        {"plain RAM", 0x0400, false, false},
        {"top of plain RAM", (uint16_t)(0xFFBC - 20), false, false},
        {"direct page, run one by one", 0x0020, false, false},
        {"echo overwrites the loop", 0x8000, true, false},
        {"timer wait", 0x0400, false, true},
        {"timer wait at the top of plain RAM", (uint16_t)(0xFFBA - 20), false, true},
        {"timer wait overwritten by the echo", 0x8000, true, true},
        {"boot program's port waits, then the uploaded loop", 0x0400, false, false, true},
        {"boot program's port waits, then the uploaded timer wait", 0x0400, false, true, true},
        {"boot program entered again after 400 uploads", 0x0400, false, false, true, 400},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 77u, 4242u, 9001u, 31337u}) {
            SCOPED_TRACE(testing::Message() << c.name << " seed " << seed);
            const Outcome stepped = run(c, seed, false);
            const Outcome batched = run(c, seed, true);
            ASSERT_GT(stepped.out.size(), 2u * 1000);
            if (c.timer_wait && !c.echo_over) {
                EXPECT_GT(stepped.ram[0x21], 0) << "the wait never ended";
            }
            EXPECT_EQ(stepped.out, batched.out);
            EXPECT_EQ(stepped.ram, batched.ram);
            EXPECT_EQ(0, std::memcmp(stepped.regs, batched.regs, sizeof stepped.regs));
            EXPECT_EQ(0, std::memcmp(stepped.timers, batched.timers, sizeof stepped.timers));
            EXPECT_EQ(stepped.total_cycles, batched.total_cycles);
            EXPECT_EQ(stepped.cycles_left, batched.cycles_left);
            EXPECT_EQ(stepped.port_reads, batched.port_reads);
            if (c.boot) {
                EXPECT_EQ(0, std::memcmp(&stepped.ram[c.pc], program(seed, c.timer_wait).data(),
                                         program(seed, c.timer_wait).size()))
                    << "the upload did not arrive";
                EXPECT_GT(stepped.port_reads, 1000u) << "no long port wait";
            }
            ASSERT_EQ(stepped.events.size(), batched.events.size());
            for (size_t i = 0; i < stepped.events.size(); i++)
                ASSERT_EQ(0, std::memcmp(&stepped.events[i], &batched.events[i], sizeof(AudioStatsEvent)))
                    << "event " << i;
        }
    }
    audio_stats_reset_for_tests();
}

} // namespace
