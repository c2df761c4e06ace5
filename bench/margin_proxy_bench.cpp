// One speculative run of a margin proxy's main routine: the WRAM copy, the
// PPU and DMA record copies, the routine (a stand-in that moves the actor),
// the WRAM compare and the rollback. A frame with all eight kinds updating
// costs eight of these.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "dispatch.h"
#include "margin_proxy_internal.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "runtime_state.h"
#include "synthetic_image.h"
#include "diag/tier2_journal.h"

namespace {

int stand_in_init(RecompCpu* cpu) {
    cpu->wram[0x0D45 + cpu->x] = 38;
    cpu->wram[0x0D45 + cpu->x + 1] = 0;
    cpu->s = (uint16_t)(cpu->s + 3);
    return 0;
}

int stand_in_main(RecompCpu* cpu) {
    cpu->wram[0x0B19 + 50] += 1;
    cpu->s = (uint16_t)(cpu->s + 3);
    return 0;
}

const RecompTableEntry kTable[] = {
    {0xB58052, 0, {stand_in_init, stand_in_init, stand_in_init, stand_in_init}, 0},
    {0xBF8087, 0, {stand_in_main, stand_in_main, stand_in_main, stand_in_main}, 0},
};
const GameHooks kHooks = {"proxybench", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {}};

void BM_MarginProxyUpdateRun(benchmark::State& state) {
    SyntheticImage spec;
    spec.map = SyntheticMap::kHirom;
    spec.size = 0x400000;
    spec.bytes.push_back({0x3D8000 + 2 * 10, {0x00, 0x90}});
    spec.bytes.push_back({0x3D9000 + 8 * 4, {1, 0, 0xF0, 0x05, 175, 0, 0x49, 0x93}});
    std::vector<uint8_t> rom = synthetic_image(spec);
    // The manifest and journal go where the runner sends them (the null
    // device unless a capture is asked for): a run leaves no file behind.
    tier2_apply_run_defaults();
    runtime_set_game_hooks(&kHooks);
    runtime_set_dispatch_table(kTable, 2);
    if (!recomp_runtime_init(rom.data(), (uint32_t)rom.size())) {
        state.SkipWithError("no runtime");
        return;
    }
    g_cpu.wram = runtime_wram();
    g_cpu.s = 0x01F0;
    if (!proxy_spec_initialise(&g_cpu, 0)) state.SkipWithError("initialise failed");
    for (auto _ : state) {
        ++g_runtime_frame.frame_counter;
        if (!proxy_spec_update(&g_cpu, 0)) state.SkipWithError("update failed");
    }
    runtime_shutdown();
    runtime_set_dispatch_table(nullptr, 0);
    runtime_set_game_hooks(nullptr);
}

} // namespace

BENCHMARK(BM_MarginProxyUpdateRun)->Unit(benchmark::kMicrosecond);
