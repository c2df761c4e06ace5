#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "util/env.h"
#include "snes/msu1/msu1.h"

namespace {

// msu1_init announces itself on stdout; keep that out of the benchmark table.
void msu1_init_quiet() {
    std::fflush(stdout);
    const int saved = dup(1);
    const int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) {
        dup2(null_fd, 1);
        close(null_fd);
    }
    msu1_init();
    std::fflush(stdout);
    if (saved >= 0) {
        dup2(saved, 1);
        close(saved);
    }
}

// Stereo frames mixed per second at 48,000 Hz output from a generated
// one-second track that loops; each iteration mixes one call of range(0)
// frames, as the audio render does per host frame.
void BM_Msu1Mix48k(benchmark::State& state) {
    char tmpl[] = "/tmp/msu1_bench_XXXXXX";
    if (!mkdtemp(tmpl)) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::string dir = tmpl;
    const std::string base = dir + "/pack";

    std::vector<uint8_t> bytes = {'M', 'S', 'U', '1', 0, 0, 0, 0};
    for (int k = 0; k < 44100; ++k) {
        const int16_t l = (int16_t)(12000 * std::sin(k * 0.0627));
        const int16_t r = (int16_t)(12000 * std::cos(k * 0.0311));
        for (int16_t s : {l, r}) {
            bytes.push_back((uint8_t)(uint16_t)s);
            bytes.push_back((uint8_t)((uint16_t)s >> 8));
        }
    }
    if (FILE* f = std::fopen((base + "-1.pcm").c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    env_set("KESTRUN_MSU1", base.c_str());
    msu1_init_quiet();
    audio_set_rate(48000);
    msu1_write(0x2004, 1);
    msu1_write(0x2005, 0);
    msu1_write(0x2006, 200);
    msu1_write(0x2007, 3); // play with repeat

    const int frames = (int)state.range(0);
    std::vector<int16_t> out((size_t)frames * 2, 0);
    for (auto _ : state) {
        msu1_mix(out.data(), frames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    if (!msu1_state()->playing) state.SkipWithError("track stopped");
    state.SetItemsProcessed((int64_t)state.iterations() * frames);

    env_set("KESTRUN_MSU1", nullptr);
    msu1_init_quiet();
    audio_set_rate(32040);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Msu1Mix48k)->Arg(800)->Arg(4096);

} // namespace
