// S-DSP sample generation: eight voices playing looped BRR samples through
// all four filters, echo on with feedback and echo writes, the host draining
// the output ring once per console frame. One iteration is one emulated
// second (32,000 pairs); "x_realtime" is emulated seconds per wall-clock
// second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "snes/apu/apu.h"
#include "snes/apu/dsp.h"
#include "snes/apu/shadow_mixer.h"

namespace {

constexpr int kPairsPerSecond = 32000;
constexpr int kPairsPerFrame = 534;

// Eight looping samples of four blocks each, one per voice, with varied
// filters, shifts and nibbles from a fixed pseudo-random sequence.
void build_samples(uint8_t* ram) {
    uint32_t seed = 0x2468ACE1u;
    auto next = [&]() {
        seed = seed * 1103515245u + 12345u;
        return (uint8_t)(seed >> 16);
    };
    for (int s = 0; s < 8; s++) {
        const uint16_t start = (uint16_t)(0x1000 + 0x100 * s);
        for (int b = 0; b < 4; b++) {
            uint8_t* block = &ram[start + 9 * b];
            const int filter = (s + b) & 3;
            const int shift = 8 + (b & 3);
            block[0] = (uint8_t)(shift << 4 | filter << 2 | (b == 3 ? 3 : 0));
            for (int i = 1; i <= 8; i++) block[i] = next();
        }
        // Directory at $0200.
        ram[0x0200 + 4 * s + 0] = (uint8_t)start;
        ram[0x0200 + 4 * s + 1] = (uint8_t)(start >> 8);
        ram[0x0200 + 4 * s + 2] = (uint8_t)start;
        ram[0x0200 + 4 * s + 3] = (uint8_t)(start >> 8);
    }
}

void start_song(DspState* dsp) {
    auto w = [&](int reg, int value) { dsp_write(dsp, (uint8_t)reg, (uint8_t)value); };
    w(0x5D, 0x02);
    for (int v = 0; v < 8; v++) {
        const int base = v << 4;
        const int pitch = 0x0800 + 0x0300 * v;
        w(base + 0, 0x30 + 4 * v);
        w(base + 1, 0x50 - 4 * v);
        w(base + 2, pitch & 0xFF);
        w(base + 3, pitch >> 8);
        w(base + 4, v);
        w(base + 5, 0x8F | (v & 7) << 4); // ADSR, fast attack
        w(base + 6, 0xE0 | (v & 3));      // SL 7, slow sustain
        w(base + 7, 0x00);
    }
    // A low-pass FIR.
    const int8_t fir[8] = {0x0C, 0x21, 0x2B, 0x2B, 0x13, -2, -13, -9};
    for (int k = 0; k < 8; k++) w(k << 4 | 0x0F, (uint8_t)fir[k]);
    w(0x0C, 0x60);
    w(0x1C, 0x60);
    w(0x2C, 0x30);
    w(0x3C, 0x30);
    w(0x0D, 0x40);   // EFB
    w(0x6D, 0x80);   // ESA $8000
    w(0x7D, 0x04);   // EDL 4: 2048 stereo samples
    w(0x2D, 0x00);
    w(0x3D, 0x00);
    w(0x4D, 0xFF);   // echo on every voice
    w(0x6C, 0x00);   // run, echo writes on
    w(0x5C, 0x00);
    w(0x4C, 0xFF);   // key on all eight
}

// Steps the S-DSP one emulated second per iteration, the host draining the
// output ring after each console frame (the second's last, shorter one
// included); with runs, each frame's samples as one dsp_run (as the APU
// gives them while the sound CPU waits) instead of one dsp_step each.
void run_dsp_seconds(benchmark::State& state, DspState* dsp, bool runs = false) {
    std::vector<int16_t> host(2 * kPairsPerFrame);
    for (auto _ : state) {
        for (int i = 0; i < kPairsPerSecond; i += kPairsPerFrame) {
            const int n = kPairsPerSecond - i < kPairsPerFrame ? kPairsPerSecond - i : kPairsPerFrame;
            if (runs)
                dsp_run(dsp, (uint32_t)n);
            else
                for (int k = 0; k < n; k++) dsp_step(dsp);
            dsp_output_read(dsp, host.data(), n);
        }
        benchmark::DoNotOptimize(host.data());
    }
    state.SetItemsProcessed((int64_t)state.iterations() * kPairsPerSecond);
    state.counters["x_realtime"] =
        benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}

// The three scenes below, each run one sample at a time (BM_DspStep_*) and
// with each frame's samples as one run (BM_DspRun_*).
enum class Scene { kEightVoices, kOneVoice, kIdle };

// A scene: the eight voices with echo; one voice sounding, as in a single
// note of music (voice 0 playing with echo, voices 1-7 never keyed on),
// with the shadow mixer (measuring and auditing, unarmed, as a run without
// KESTRUN_AUDIO_SHADOW has it) or without, which gives the mixer's share;
// or the floor, the S-DSP as it stands after a reset, no voice sounding.
void run_scene(benchmark::State& state, Scene scene, bool runs, bool with_shadow = true) {
    std::vector<uint8_t> ram(65536, 0);
    if (scene != Scene::kIdle) build_samples(ram.data());
    DspState* dsp = dsp_create(ram.data());
    if (!with_shadow && dsp->shadow) {
        shadow_free(dsp->shadow);
        dsp->shadow = nullptr;
    }
    dsp_reset(dsp);
    if (scene != Scene::kIdle) start_song(dsp);
    if (scene == Scene::kOneVoice) dsp_write(dsp, 0x4C, 0x01); // key on voice 0 alone
    run_dsp_seconds(state, dsp, runs);
    dsp_free(dsp);
}

void BM_DspStep_8VoicesEcho(benchmark::State& state) { run_scene(state, Scene::kEightVoices, false); }
BENCHMARK(BM_DspStep_8VoicesEcho)->Unit(benchmark::kMillisecond);

void BM_DspStep_OneVoiceEcho(benchmark::State& state, bool with_shadow) {
    run_scene(state, Scene::kOneVoice, false, with_shadow);
}
BENCHMARK_CAPTURE(BM_DspStep_OneVoiceEcho, shadow, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DspStep_OneVoiceEcho, no_shadow, false)->Unit(benchmark::kMillisecond);

void BM_DspStep_Idle(benchmark::State& state) { run_scene(state, Scene::kIdle, false); }
BENCHMARK(BM_DspStep_Idle)->Unit(benchmark::kMillisecond);

void BM_DspRun_8VoicesEcho(benchmark::State& state) { run_scene(state, Scene::kEightVoices, true); }
BENCHMARK(BM_DspRun_8VoicesEcho)->Unit(benchmark::kMillisecond);

void BM_DspRun_OneVoiceEcho(benchmark::State& state) { run_scene(state, Scene::kOneVoice, true); }
BENCHMARK(BM_DspRun_OneVoiceEcho)->Unit(benchmark::kMillisecond);

void BM_DspRun_Idle(benchmark::State& state) { run_scene(state, Scene::kIdle, true); }
BENCHMARK(BM_DspRun_Idle)->Unit(benchmark::kMillisecond);

// How the S-DSP's shadow mixer is set up for a run.
enum class Shadow { kNone, kUnarmed, kArmed };

// The whole sound processor: the SPC700 running a driver-like loop that
// polls a timer, and the S-DSP playing the same eight voices with echo, with
// no shadow mixer, with the mixer measuring and auditing only (unarmed), and
// with the mixer allowed to replace the dry mix (armed). The armed run starts
// from the state the mixer reaches on this song after calibration (gain 2,
// locked), so that its pair is the one that is used; "locked" tells whether
// it still was at the end.
void BM_Apu_8VoicesEcho(benchmark::State& state, Shadow mode) {
    ApuState* apu = apu_create();
    apu_reset(apu);
    apu->boot_mapped = 0;
    build_samples(apu->ram);
    // $0300: MOV A,$FD / ADC A,$00 / MOV $00,A / BRA $0300; timer 0 running.
    const uint8_t loop[] = {0xE4, 0xFD, 0x84, 0x00, 0xC4, 0x00, 0x2F, 0xF8};
    for (size_t i = 0; i < sizeof loop; i++) apu->ram[0x0300 + i] = loop[i];
    apu->spc->pc = 0x0300;
    apu_write(apu, 0xFA, 0x20);
    apu_write(apu, 0xF1, 0x01);
    start_song(apu->dsp);
    ShadowMixer* shadow = apu->dsp->shadow;
    if (mode == Shadow::kNone && shadow) {
        shadow_free(shadow);
        apu->dsp->shadow = shadow = nullptr;
    } else if (shadow) {
        shadow->armed = mode == Shadow::kArmed ? 1 : 0;
        if (mode == Shadow::kArmed) {
            shadow->gain = 2.0f;
            shadow->calibrated = 1;
            shadow->locked = 1;
        }
    }
    if (mode != Shadow::kNone && !shadow) {
        state.SkipWithError("no shadow mixer");
        apu_free(apu);
        return;
    }
    // The runtime brings the APU to each frame's end through the guest-time
    // synchronisation and drains one frame of output.
    std::vector<int16_t> host(2 * 8192);
    uint64_t guest = 0;
    constexpr uint64_t kCyclesPerSecond = 32ull * kPairsPerSecond;
    for (auto _ : state) {
        const uint64_t second_end = guest + kCyclesPerSecond;
        while (guest < second_end) {
            guest += 32 * kPairsPerFrame;
            if (guest > second_end) guest = second_end;
            apu_run_to_guest_time(apu, guest, 0x100000);
            dsp_output_read(apu->dsp, host.data(), (int)dsp_output_available(apu->dsp));
        }
        benchmark::DoNotOptimize(host.data());
    }
    state.SetItemsProcessed((int64_t)state.iterations() * kPairsPerSecond);
    state.counters["x_realtime"] =
        benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
    if (shadow) {
        state.counters["locked"] = shadow_locked(shadow) ? 1 : 0;
        state.counters["gain"] = shadow_gain(shadow);
    }
    apu_free(apu);
}
BENCHMARK_CAPTURE(BM_Apu_8VoicesEcho, no_shadow, Shadow::kNone)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Apu_8VoicesEcho, shadow_unarmed, Shadow::kUnarmed)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Apu_8VoicesEcho, shadow_armed, Shadow::kArmed)
    ->Unit(benchmark::kMillisecond);

} // namespace
