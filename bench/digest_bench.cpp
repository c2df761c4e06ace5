/*
 * Measures the throughput of two SHA-256 functions and a CRC-32 over identical 4 MiB pseudo-random
 * buffers, so the reported byte rates compare directly.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "util/digest.h"

namespace {

// Fills n bytes from a generator with a fixed seed, so equal sizes give equal contents; callers
// build the buffer before their timed loop to keep this cost out of the result.
std::vector<uint8_t> make_image(size_t n) {
    std::vector<uint8_t> v(n);
    uint32_t x = 0x12345678;
    for (auto& b : v) {
        x = x * 1664525u + 1013904223u;
        b = (uint8_t)(x >> 24);
    }
    return v;
}

void BM_Sha256_4MiB(benchmark::State& state) {
    const auto image = make_image(4u << 20);
    uint8_t out[32];
    for (auto _ : state) {
        sha256(image.data(), image.size(), out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)image.size());
}
BENCHMARK(BM_Sha256_4MiB)->Unit(benchmark::kMillisecond);

void BM_Sha256Portable_4MiB(benchmark::State& state) {
    const auto image = make_image(4u << 20);
    uint8_t out[32];
    for (auto _ : state) {
        sha256_portable(image.data(), image.size(), out);
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)image.size());
}
BENCHMARK(BM_Sha256Portable_4MiB)->Unit(benchmark::kMillisecond);

void BM_Crc32_4MiB(benchmark::State& state) {
    const auto image = make_image(4u << 20);
    // The checksum is used nowhere else, so without DoNotOptimize the compiler could drop the work
    // being timed.
    for (auto _ : state) benchmark::DoNotOptimize(crc32(image.data(), image.size()));
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)image.size());
}
BENCHMARK(BM_Crc32_4MiB)->Unit(benchmark::kMillisecond);

} // namespace
