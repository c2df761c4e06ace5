// Interpreter steps per second inside a scheduler run of the interpreter
// bridge (bus callbacks with time accounting, spin detector, the look clock
// of events, beam and IRQ, step counts credited in runs, hook test, clock
// charge per step) against the bare
// interpreter running the same loop, on flat memory and over the bus of
// translated code without any bookkeeping. BM_BridgeBookkeeping measures the
// scheduler run and the bare interpreter over the bus side by side and
// reports what the bookkeeping costs relative to the bare rate.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bus.h"
#include "interp/interp65816.h"
#include "interp/interp_bridge.h"
#include "interp/interp_hooks.h"
#include "recomp_cpu.h"
#include "interp/scheduler.h"

// Stand-ins for the runtime's neighbours this build does not link yet; the
// loop below never reaches them.
#define WEAK __attribute__((weak))
struct PpuState;
WEAK uint8_t apu_sync_out_port(int) { return 0; }
WEAK uint32_t apu_sync_output_read_count() { return 0; }
WEAK void apu_sync_note_pace(int, double) {}
WEAK void ppu_vram_write_word(PpuState*, uint16_t) {}

namespace {

// A loop mixing loads, stores, arithmetic, read-modify-write, stack and
// branches in 8- and 16-bit widths; every access stays in WRAM. x changes on
// every pass, so the scheduler's spin rule never stops it.
const uint8_t kProgram[] = {
    0xC2, 0x30,             // rep #$30
    0xA5, 0x10,             // lda $10
    0x18,                   // clc
    0x69, 0x03, 0x00,       // adc #$0003
    0x9F, 0x00, 0x20, 0x7E, // sta $7E2000,x
    0xE2, 0x20,             // sep #$20
    0xB9, 0x00, 0x20,       // lda $2000,y
    0x49, 0x5A,             // eor #$5A
    0x85, 0x20,             // sta $20
    0xE6, 0x21,             // inc $21
    0xC2, 0x20,             // rep #$20
    0xA5, 0x10,             // lda $10
    0x0A,                   // asl a
    0x85, 0x10,             // sta $10
    0xE8,                   // inx
    0xE8,                   // inx
    0xE0, 0x00, 0x01,       // cpx #$0100
    0xD0, 0x03,             // bne +3
    0xA2, 0x00, 0x00,       // ldx #$0000
    0x88,                   // dey
    0x10, 0x03,             // bpl +3
    0xA0, 0x40, 0x00,       // ldy #$0040
    0x48,                   // pha
    0x68,                   // pla
    0x80, 0xCE,             // bra (start)
};
constexpr uint32_t kStart = 0x7E8000;
constexpr int kBatch = 4096;

std::vector<uint8_t> g_wram(0x20000);

void load_program() {
    std::memset(g_wram.data(), 0, g_wram.size());
    std::memcpy(g_wram.data() + (kStart & 0xFFFF), kProgram, sizeof kProgram);
}

void init_cpu() {
    cpu_state_init(&g_cpu, g_wram.data());
    g_cpu.flag_e = 0;
    g_cpu.flag_i = 1;
    g_cpu.s = 0x01FF;
    g_cpu.db = 0x7E;
    g_cpu.pb = 0x7E;
}

uint8_t flat_read(void* user, uint32_t a) { return static_cast<uint8_t*>(user)[a & 0x1FFFF]; }
void flat_write(void* user, uint32_t a, uint8_t v) { static_cast<uint8_t*>(user)[a & 0x1FFFF] = v; }
uint8_t bus_cb_read(void* user, uint32_t a) {
    return bus_read8(static_cast<RecompCpu*>(user), static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a));
}
void bus_cb_write(void* user, uint32_t a, uint8_t v) {
    bus_write8(static_cast<RecompCpu*>(user), static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a), v);
}

void bare(benchmark::State& state, bool over_bus) {
    load_program();
    init_cpu();
    bus_reset();
    Interp65816* c = over_bus ? interp_create(&g_cpu, bus_cb_read, bus_cb_write)
                              : interp_create(g_wram.data(), flat_read, flat_write);
    recomp_to_interp_state(&g_cpu, c);
    c->pb = static_cast<uint8_t>(kStart >> 16);
    c->pc = static_cast<uint16_t>(kStart);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) interp_step(c);
    }
    benchmark::DoNotOptimize(c->a);
    const double total = static_cast<double>(state.iterations()) * kBatch;
    state.counters["steps/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    // The total, for dividing an instruction count (callgrind) by it.
    state.counters["steps"] = total;
    interp_free(c);
}

void BM_BareInterpreterFlat(benchmark::State& state) { bare(state, false); }
void BM_BareInterpreterOverBus(benchmark::State& state) { bare(state, true); }

int64_t noop_hook(RecompCpu*, uint32_t) { return 0; }

// One scheduler run per iteration, ended by a deadline about 40,000 steps on.
void scheduler_run(benchmark::State& state, int hooks) {
    load_program();
    init_cpu();
    bus_reset();
    scheduler_reset();
    interp_bridge_reset();
    for (int i = 0; i < hooks; ++i) interp_add_pre_opcode_hook(0x809EC4 + 0x10 * static_cast<uint32_t>(i), noop_hook);
    uint32_t pc = kStart;
    uint64_t steps = 0;
    for (auto _ : state) {
        uint64_t before = interp_step_count();
        lle_set_deadline(g_cpu.master_clock + 1000000);
        interp_run_from_host(&g_cpu, pc);
        pc = lle_resume_pc();
        steps += interp_step_count() - before;
    }
    lle_set_deadline(0);
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["steps"] = static_cast<double>(steps);
    interp_bridge_reset();
}

// The two rates measured side by side: every iteration times a slice of
// bare interpreter steps over the bus and a scheduler run of about as many
// steps, so that both see the same machine (a shared machine's speed drifts
// over seconds, which apart runs of the two benchmarks above do not share).
// bookkeeping_% is what the bookkeeping costs relative to the bare rate:
// (bare rate / run rate - 1) x 100.
void BM_BridgeBookkeeping(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    load_program();
    init_cpu();
    bus_reset();
    scheduler_reset();
    interp_bridge_reset();
    Interp65816* c = interp_create(&g_cpu, bus_cb_read, bus_cb_write);
    recomp_to_interp_state(&g_cpu, c);
    c->pb = static_cast<uint8_t>(kStart >> 16);
    c->pc = static_cast<uint16_t>(kStart);
    constexpr int kSlice = 40000;
    uint32_t pc = kStart;
    double bare_s = 0, run_s = 0;
    uint64_t bare_steps = 0, run_steps = 0;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        for (int i = 0; i < kSlice; ++i) interp_step(c);
        const Clock::time_point t1 = Clock::now();
        const uint64_t before = interp_step_count();
        lle_set_deadline(g_cpu.master_clock + 1000000);
        interp_run_from_host(&g_cpu, pc);
        const Clock::time_point t2 = Clock::now();
        pc = lle_resume_pc();
        run_steps += interp_step_count() - before;
        bare_steps += kSlice;
        bare_s += std::chrono::duration<double>(t1 - t0).count();
        run_s += std::chrono::duration<double>(t2 - t1).count();
    }
    lle_set_deadline(0);
    benchmark::DoNotOptimize(c->a);
    interp_free(c);
    interp_bridge_reset();
    const double bare_rate = static_cast<double>(bare_steps) / bare_s;
    const double run_rate = static_cast<double>(run_steps) / run_s;
    state.counters["bare_steps/s"] = bare_rate;
    state.counters["run_steps/s"] = run_rate;
    state.counters["bookkeeping_%"] = (bare_rate / run_rate - 1.0) * 100.0;
}

void BM_SchedulerRunSteps(benchmark::State& state) { scheduler_run(state, 0); }
void BM_SchedulerRunStepsFourHooks(benchmark::State& state) { scheduler_run(state, 4); }

} // namespace

BENCHMARK(BM_BareInterpreterFlat);
BENCHMARK(BM_BareInterpreterOverBus);
BENCHMARK(BM_SchedulerRunSteps);
BENCHMARK(BM_SchedulerRunStepsFourHooks);
BENCHMARK(BM_BridgeBookkeeping);
