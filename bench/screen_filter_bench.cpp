// Screen filter: one 1368 x 896 picture (1.2 Mpx) per iteration, into a
// separate buffer as the frame loop runs it; and the table build of a
// selection.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "present/screen_filter.h"

namespace {

// Arg 0: raw (a copy); 1: crt on random pixels (every look-up a likely cache
// miss in the 128 KiB table); 2: crt on a 4x enlarged console-like picture of
// 256 colours in 4 x 4 blocks.
void BM_ScreenFilterFrame(benchmark::State& state) {
    const size_t w = 1368, h = 896, n = w * h;
    std::vector<uint32_t> src(n), dst(n);
    uint32_t s = 1;
    uint32_t palette[256];
    for (auto& c : palette) {
        s = s * 1664525u + 1013904223u;
        c = s;
    }
    for (size_t i = 0; i < n; i++) {
        s = s * 1664525u + 1013904223u;
        size_t x = i % w, y = i / w;
        src[i] = state.range(0) == 2 ? palette[((x / 4) * 7 + (y / 4) * 13) & 255] : s;
    }
    screen_filter_select(state.range(0) ? 1 : 0);
    for (auto _ : state) {
        screen_filter_apply(src.data(), dst.data(), n);
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["Mpx/s"] = benchmark::Counter((double)state.iterations() * (double)n / 1e6, benchmark::Counter::kIsRate);
    screen_filter_select(0);
}
BENCHMARK(BM_ScreenFilterFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ScreenFilterBuildTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(screen_filter_build_table(1));
}
BENCHMARK(BM_ScreenFilterBuildTable)->Unit(benchmark::kMillisecond);

}  // namespace
