// SuperFX: GSU steps per second on a plotting loop, the master clocks of GSU
// time the run loop works off per second (against 21,477,272 per second of
// real time; the counter "realtime_x" is the headroom), and the time of one
// widescreen replay of a full-screen plotting program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "snes/coproc/superfx/superfx.h"

namespace {

constexpr double kMasterClocksPerSecond = 21477272.0;

struct Fixture {
    std::vector<uint8_t> rom = std::vector<uint8_t>(0x20000, 0);
    std::vector<uint8_t> ram = std::vector<uint8_t>(0x20000, 0);
    GsuState* g;
    Fixture() {
        // Plots a 256 x 192 screen at 4 bitplanes with colour
        // (((x ^ y) >> 3) & 3) | 1 for x from [$F000] to [$F002], then stops;
        // the loop runs from the code cache.
        const uint8_t program[] = {
            0x02,                   // 8000 cache
            0xA2, 0x00,             // 8001 ibt r2, #0
            0x3D, 0xF1, 0x00, 0xF0, // 8003 row: lm r1, ($F000)
            0x3D, 0xF3, 0x02, 0xF0, // 8007 lm r3, ($F002)
            0xB1, 0x3D, 0xC2,       // 800B pixel: from r1; xor r2
            0x03, 0x03, 0x03,       // 800E lsr x3
            0x3E, 0x73, 0x3E, 0xC1, // 8011 and #3; or #1
            0x4E, 0x4C,             // 8015 color; plot
            0xB3, 0x3F, 0x61,       // 8017 from r3; cmp r1
            0x0D, 0xEF,             // 801A bcs pixel
            0x01,                   // 801C nop
            0xD2,                   // 801D inc r2
            0xF0, 0xC0, 0x00,       // 801E iwt r0, #192
            0xB2, 0x3F, 0x60,       // 8021 from r2; cmp r0
            0x0C, 0xDD,             // 8024 bcc row ($8003 - $8026)
            0x01,                   // 8026 nop
            0x00, 0x01,             // 8027 stop
        };
        for (size_t i = 0; i < sizeof program; ++i) rom[i] = program[i];
        ram[0xF000] = 0; // the bounds lie past the bitmap's 24 KiB
        ram[0xF002] = 255;
        g = gsu_create(rom.data(), (uint32_t)rom.size(), ram.data(), (uint32_t)ram.size());
        gsu_write_register(g, 0x303A, 0x21); // 4 bitplanes, 192 lines
        gsu_write_register(g, 0x3037, 0x80); // no interrupt
    }
    ~Fixture() { gsu_free(g); }
    void start() {
        gsu_write_register(g, 0x301E, 0x00);
        gsu_write_register(g, 0x301F, 0x80);
    }
};

// One full screen per iteration; counters give steps and GSU master clocks
// per second of host time.
void BM_SuperFxPlotScreen(benchmark::State& state) {
    Fixture f;
    gsu_write_register(f.g, 0x3039, (uint8_t)state.range(0));
    uint64_t steps = 0, clocks = 0;
    for (auto _ : state) {
        f.start();
        while (f.g->sfr & kGsuSfrGo) {
            const int64_t before = f.g->owed;
            gsu_step(f.g);
            clocks += (uint64_t)(before - f.g->owed);
            ++steps;
        }
    }
    state.counters["steps_per_s"] = benchmark::Counter((double)steps, benchmark::Counter::kIsRate);
    state.counters["gsu_clocks_per_s"] = benchmark::Counter((double)clocks, benchmark::Counter::kIsRate);
    state.counters["realtime_x"] =
        benchmark::Counter((double)clocks / kMasterClocksPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SuperFxPlotScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The run loop as the cartridge drives it: one console frame of master
// clocks per call.
void BM_SuperFxRunLoopFrames(benchmark::State& state) {
    Fixture f;
    gsu_write_register(f.g, 0x3039, (uint8_t)state.range(0));
    uint64_t clock = 0;
    for (auto _ : state) {
        if (!(f.g->sfr & kGsuSfrGo)) f.start();
        clock += 357368;
        gsu_run(f.g, clock);
    }
    state.counters["gsu_clocks_per_s"] =
        benchmark::Counter((double)state.iterations() * 357368, benchmark::Counter::kIsRate);
    state.counters["realtime_x"] =
        benchmark::Counter((double)state.iterations() * 357368 / kMasterClocksPerSecond, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SuperFxRunLoopFrames)->Arg(0)->Arg(1);

// One widescreen replay of the full-screen program: margin 40, 192 rows.
void BM_SuperFxWidescreenReplay(benchmark::State& state) {
    Fixture f;
    gsu_write_register(f.g, 0x3039, 1);
    gsu_ws_set_mode(f.g, 1);
    gsu_ws_configure(f.g, 40, 0, 0x8000, 0xF000, 0xF002, 192);
    f.start();
    while (f.g->sfr & kGsuSfrGo) gsu_step(f.g);
    for (auto _ : state) {
        std::fill(f.g->ws_back_colour, f.g->ws_back_colour + kGsuWsPlaneBytes, 0);
        benchmark::DoNotOptimize(gsu_ws_replay(f.g));
    }
}
BENCHMARK(BM_SuperFxWidescreenReplay)->Unit(benchmark::kMillisecond);

} // namespace
