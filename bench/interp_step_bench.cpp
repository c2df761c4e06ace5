// The CPU-heavy cartridge's main loop (tools/tests/data/busy_cart.s: 16-bit
// arithmetic over a WRAM table, two writes a pass) in a scheduler run of the
// interpreter bridge on the bus of translated code, without the console's
// beam and APU work that BM_RunnerCpuSteps also charges to its steps: the
// interpreter's own time per step in the runner's loop, with its bookkeeping
// (BM_InterpBusyLoopRun), against the bare interpreter over the bus
// callbacks running the same loop (BM_InterpBusyLoopBare). With the game's
// listing linked in, BM_InterpBusyLoopRunGameHooks runs the scheduler run
// with the game's pre-opcode hook table loaded: a hook at every host-call
// and mend site of the listings and at the four widescreen sites the game
// host registers (hooks that do nothing, none of them on the loop's own
// addresses), so that the figure includes what the hook table costs the
// steps that have no hook.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "bus.h"
#include "interp/interp65816.h"
#include "interp/interp_bridge.h"
#include "interp/interp_hooks.h"
#if defined(QVR1_BENCH_GAME_SITES)
#include "listing_image.h"
#endif
#include "recomp_cpu.h"
#include "interp/scheduler.h"

namespace {

const uint8_t kBusyLoop[] = {
    0xC2, 0x30,       // rep #$30
    0xA2, 0x00, 0x00, // busy: ldx #$0000
    0xBD, 0x00, 0x01, // pass: lda $0100,x
    0x18,             // clc
    0x69, 0x34, 0x12, // adc #$1234
    0x5D, 0x02, 0x01, // eor $0102,x
    0x9D, 0x00, 0x01, // sta $0100,x
    0x0A,             // asl a
    0x7E, 0x04, 0x01, // ror $0104,x
    0xE8,             // inx
    0xE8,             // inx
    0xE0, 0x00, 0x04, // cpx #$0400
    0xD0, 0xE8,       // bne pass
    0xE6, 0x08,       // inc $08
    0x80, 0xE1,       // bra busy
};
constexpr uint32_t kStart = 0x7E8000;

std::vector<uint8_t> g_busy_wram(0x20000);

void busy_setup() {
    std::memset(g_busy_wram.data(), 0, g_busy_wram.size());
    std::memcpy(g_busy_wram.data() + (kStart & 0xFFFF), kBusyLoop, sizeof kBusyLoop);
    cpu_state_init(&g_cpu, g_busy_wram.data());
    g_cpu.flag_e = 0;
    g_cpu.flag_i = 1;
    g_cpu.s = 0x01FF;
    g_cpu.db = 0x00;
    g_cpu.pb = 0x7E;
    bus_reset();
    scheduler_reset();
    interp_bridge_reset();
}

uint8_t busy_read(void* user, uint32_t a) {
    return bus_read8(static_cast<RecompCpu*>(user), static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a));
}
void busy_write(void* user, uint32_t a, uint8_t v) {
    bus_write8(static_cast<RecompCpu*>(user), static_cast<uint8_t>(a >> 16), static_cast<uint16_t>(a), v);
}

int64_t no_hook(RecompCpu*, uint32_t) { return 0; }

void busy_loop_run(benchmark::State& state, bool game_hooks) {
    busy_setup();
    if (game_hooks) {
#if defined(QVR1_BENCH_GAME_SITES)
        for (uint32_t i = 0; i < g_listing_host_site_count; ++i)
            if (g_listing_host_sites[i].len) interp_add_pre_opcode_hook(g_listing_host_sites[i].addr24, no_hook);
#endif
        for (uint32_t site : {0x809EC4u, 0x809ED6u, 0x80C56Eu, 0x80C57Du}) interp_add_pre_opcode_hook(site, no_hook);
        state.counters["hooks"] = g_interp_hooks.count;
    }
    uint32_t pc = kStart;
    uint64_t steps = 0;
    for (auto _ : state) {
        const uint64_t before = interp_step_count();
        lle_set_deadline(g_cpu.master_clock + 1000000);
        interp_run_from_host(&g_cpu, pc);
        pc = lle_resume_pc();
        steps += interp_step_count() - before;
    }
    lle_set_deadline(0);
    state.counters["time/step"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The steps of one scheduler run (the same in every run): an instruction
    // count of the whole process divided by the runs and this gives the
    // host instructions a step.
    state.counters["steps/run"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    interp_bridge_reset();
}

void BM_InterpBusyLoopRun(benchmark::State& state) { busy_loop_run(state, false); }
void BM_InterpBusyLoopRunGameHooks(benchmark::State& state) { busy_loop_run(state, true); }

void BM_InterpBusyLoopBare(benchmark::State& state) {
    busy_setup();
    Interp65816* c = interp_create(&g_cpu, busy_read, busy_write);
    recomp_to_interp_state(&g_cpu, c);
    c->pc = static_cast<uint16_t>(kStart);
    constexpr int kBatch = 4096;
    for (auto _ : state)
        for (int i = 0; i < kBatch; ++i) interp_step(c);
    benchmark::DoNotOptimize(c->a);
    state.counters["time/step"] = benchmark::Counter(static_cast<double>(state.iterations()) * kBatch,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    interp_free(c);
}

} // namespace

BENCHMARK(BM_InterpBusyLoopRun);
BENCHMARK(BM_InterpBusyLoopRunGameHooks);
BENCHMARK(BM_InterpBusyLoopBare);
