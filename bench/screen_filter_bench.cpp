// Screen filter: one 1368 x 896 picture (1.2 Mpx) per iteration, into a
// separate buffer as the frame loop runs it; and the table build of a
// selection.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "screen_filter.h"

namespace {

void BM_ScreenFilterFrame(benchmark::State& state) {
    const size_t n = 1368u * 896u;
    std::vector<uint32_t> src(n), dst(n);
    uint32_t s = 1;
    for (auto& p : src) {
        s = s * 1664525u + 1013904223u;
        p = s;
    }
    screen_filter_select((int)state.range(0));
    for (auto _ : state) {
        screen_filter_apply(src.data(), dst.data(), n);
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["Mpx/s"] = benchmark::Counter((double)state.iterations() * (double)n / 1e6, benchmark::Counter::kIsRate);
    screen_filter_select(0);
}
BENCHMARK(BM_ScreenFilterFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScreenFilterBuildTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(screen_filter_build_table(1));
}
BENCHMARK(BM_ScreenFilterBuildTable)->Unit(benchmark::kMillisecond);

}  // namespace
