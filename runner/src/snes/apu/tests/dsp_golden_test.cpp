// Golden runs of the sound processor: a rich scene (eight voices over all
// four BRR filters and every shift range, pitch modulation, noise, ADSR and
// every GAIN mode, key-on/key-off traffic, soft reset, mute, echo with a
// clamping FIR and feedback, echo length and base changes) played for about
// three emulated seconds. Every produced pair, the per-sample ENVX/OUTX/ENDX
// bytes, the final state and the audit statistics are hashed and pinned, so
// any change to the S-DSP, the SPC700 or their interleave that alters a
// single bit of output or state fails here.
//
// The scene is played twice: written straight into the S-DSP from a script,
// and uploaded as a table that an SPC700 driver plays through $F2/$F3 on
// timer ticks, the APU run frame by frame as the runtime runs it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "snes/apu/apu.h"
#include "snes/apu/audio_stats.h"
#include "util/digest.h"
#include "snes/apu/dsp.h"
#include "snes/apu/shadow_mixer.h"
#include "util/state_stream.h"

namespace {

constexpr int kPairsPerFrame = 534;
constexpr int kSamplesPerTick = 128; // timer 0 at target 32: 250 Hz

// One scene event: wait `ticks` timer ticks (of 128 samples), then write.
struct SceneWrite {
    uint8_t ticks;
    uint8_t reg;
    uint8_t value;
};

// Eight sources at $1000 + $200 x s, directory at $0200.
void build_sources(uint8_t* ram) {
    uint32_t seed = 0x13579BDFu;
    auto next = [&]() {
        seed = seed * 1664525u + 1013904223u;
        return (uint8_t)(seed >> 24);
    };
    // Per source: blocks, first shift, loop block (-1: ends without loop).
    struct Src {
        int blocks;
        int shift0;
        int loop_block;
    };
    const Src srcs[8] = {{6, 4, 2}, {3, 12, 0}, {4, 13, 1}, {5, 9, 0},
                         {4, 11, 3}, {3, 14, 0}, {4, 7, -1}, {2, 12, 0}};
    for (int s = 0; s < 8; s++) {
        const uint16_t start = (uint16_t)(0x1000 + 0x200 * s);
        const Src& src = srcs[s];
        for (int b = 0; b < src.blocks; b++) {
            uint8_t* block = &ram[start + 9 * b];
            const int filter = (s + b) & 3;
            const int shift = (src.shift0 + 3 * b) & 15;
            const bool last = b == src.blocks - 1;
            const int flags = last ? (src.loop_block >= 0 ? 3 : 1) : 0;
            block[0] = (uint8_t)(shift << 4 | filter << 2 | flags);
            for (int i = 1; i <= 8; i++) block[i] = next();
        }
        const uint16_t loop = (uint16_t)(start + 9 * (src.loop_block >= 0 ? src.loop_block : 0));
        ram[0x0200 + 4 * s + 0] = (uint8_t)start;
        ram[0x0200 + 4 * s + 1] = (uint8_t)(start >> 8);
        ram[0x0200 + 4 * s + 2] = (uint8_t)loop;
        ram[0x0200 + 4 * s + 3] = (uint8_t)(loop >> 8);
    }
}

std::vector<SceneWrite> build_scene() {
    std::vector<SceneWrite> w;
    auto at = [&](int ticks, int reg, int value) {
        w.push_back({(uint8_t)ticks, (uint8_t)reg, (uint8_t)value});
    };
    auto now = [&](int reg, int value) { at(0, reg, value); };
    now(0x5D, 0x02); // DIR $0200
    now(0x6D, 0xC0); // ESA $C000
    now(0x7D, 0x03); // EDL 3
    const int8_t fir[8] = {0x7F, 0x40, -0x30, 0x20, 0x10, -0x08, 0x30, 0x7F};
    for (int k = 0; k < 8; k++) now(k << 4 | 0x0F, (uint8_t)fir[k]);
    now(0x0D, 0x50);  // EFB
    now(0x2C, 0x28);  // EVOLL
    now(0x3C, 0xD8);  // EVOLR (negative)
    now(0x0C, 0x70);  // MVOLL
    now(0x1C, 0x70);  // MVOLR
    now(0x4D, 0x5A);  // EON
    now(0x3D, 0x04);  // NON: voice 2
    now(0x2D, 0x93);  // PMON: 0 (ignored), 1, 4, 7
    // Per voice: VOLL, VOLR, pitch, SRCN, ADSR1, ADSR2, GAIN.
    const int voices[8][8] = {
        {0x3C, 0x28, 0x1000, 0, 0xC7, 0x6A, 0x00, 0},
        {0xCE, 0x46, 0x0C00, 1, 0x00, 0x00, 0xDC, 0}, // GAIN linear increase
        {0x1E, 0x1E, 0x0800, 2, 0x00, 0x00, 0x50, 0}, // direct GAIN, noise
        {0x30, 0xD0, 0x1400, 3, 0x00, 0x00, 0x7F, 0}, // direct, later exp decrease
        {0x40, 0x20, 0x0900, 4, 0x00, 0x00, 0xF8, 0}, // bent increase
        {0x20, 0x40, 0x1E00, 5, 0x00, 0x00, 0x60, 0}, // direct, later linear decrease
        {0x50, 0x50, 0x2000, 6, 0xFF, 0xE0, 0x00, 0}, // attack 15, ends without loop
        {0x28, 0xD8, 0x3FFF, 7, 0x9A, 0x3F, 0x00, 0}, // top pitch, modulated
    };
    for (int v = 0; v < 8; v++) {
        const int b = v << 4;
        now(b + 0, voices[v][0]);
        now(b + 1, voices[v][1]);
        now(b + 2, voices[v][2] & 0xFF);
        now(b + 3, voices[v][2] >> 8);
        now(b + 4, voices[v][3]);
        now(b + 5, voices[v][4]);
        now(b + 6, voices[v][5]);
        now(b + 7, voices[v][6]);
    }
    now(0x6C, 0x1C); // FLG: run, echo writes on, noise rate 28
    now(0x5C, 0x00);
    now(0x4C, 0xFF);
    // A third of a second in: voice 3 released, GAIN curves switched.
    at(80, 0x5C, 0x08);
    now(0x37, 0xBC);  // voice 3: exponential decrease
    now(0x57, 0x9A);  // voice 5: linear decrease
    at(10, 0x5C, 0x00);
    now(0x4C, 0x08);  // voice 3 keyed on again
    now(0x4C, 0x20);  // a key-on that the next write cancels
    now(0x4C, 0x00);
    at(15, 0x6C, 0x12); // another noise rate
    now(0x3D, 0x84);    // noise on voices 2 and 7
    now(0x2D, 0x06);    // modulation on voices 1 and 2
    at(20, 0x0C, 0x80); // master volume -128
    now(0x1C, 0x80);
    now(0x00, 0x80);    // voice 0 left volume -128
    now(0x02, 0x00);    // pitch 0 on voice 0: the counter stands
    now(0x03, 0x00);
    at(10, 0x7D, 0x00); // EDL 0 from the next wrap: one 4-byte sample
    now(0x6D, 0xFF);    // ESA $FF00
    at(20, 0x6C, 0x52); // mute
    at(5, 0x6C, 0x12);  // unmute
    now(0x02, 0x80);    // voice 0 pitch back
    now(0x03, 0x0B);
    at(10, 0x6C, 0x92); // soft reset
    now(0x4C, 0x01);    // a key-on that the soft reset uses up
    at(3, 0x6C, 0x32);  // run, echo writes off
    now(0x6D, 0xA0);
    now(0x7D, 0x02);
    now(0x4C, 0xFF);
    at(20, 0x7C, 0x00); // ENDX cleared
    now(0x2D, 0x00);    // no modulation from here on
    now(0x0D, 0x90);    // EFB negative
    now(0x05, 0x8F);    // voice 0: attack 15 from now on
    now(0x16, 0x1F);    // voice 1: sustain rate 31
    now(0x6C, 0x1E);    // echo writes on again
    at(40, 0x5C, 0xF0); // voices 4-7 released
    at(30, 0x5C, 0x00);
    now(0x4C, 0xF0);
    now(0x27, 0xA4);    // voice 2: linear decrease via GAIN (not direct)
    now(0x25, 0x00);
    now(0x3D, 0x00);    // noise off
    at(60, 0x47, 0x00); // voice 4 direct 0
    now(0x67, 0xFF);    // voice 6 GAIN bent increase, rate 31 (ignored under ADSR)
    now(0x65, 0x3F);    // voice 6 switches to GAIN
    at(60, 0x0C, 0x7F);
    now(0x1C, 0x81);
    now(0x3D, 0x41);    // noise on voices 0 and 6
    now(0x4C, 0x41);
    at(40, 0x5C, 0x01); // voice 0 held off while keyed on again
    now(0x4C, 0x01);
    at(20, 0x5C, 0x00); // its key-on now acted on
    at(200, 0x5C, 0xFF); // everything released
    at(60, 0x5C, 0x00);
    return w;
}

constexpr int kSceneSamples = 3 * 32000;

// What a run leaves to compare: one byte stream for the produced pairs and
// the per-sample register bytes, the final state, and the audit statistics.
struct Trace {
    std::vector<uint8_t> stream;
    void pair(int16_t l, int16_t r) {
        stream.push_back((uint8_t)l);
        stream.push_back((uint8_t)(l >> 8));
        stream.push_back((uint8_t)r);
        stream.push_back((uint8_t)(r >> 8));
    }
    void regs(const DspState* dsp) {
        for (int v = 0; v < 8; v++) {
            stream.push_back(dsp_read(dsp, (uint8_t)(v << 4 | 8)));
            stream.push_back(dsp_read(dsp, (uint8_t)(v << 4 | 9)));
        }
        stream.push_back(dsp_read(dsp, 0x7C));
    }
};

std::string hex_digest(const void* data, size_t n) {
    uint8_t d[32];
    sha256(data, n, d);
    char hex[65];
    sha256_hex(d, hex);
    return hex;
}

// The audit fields of the statistics (counts, sums, largest differences).
std::string audit_digest() {
    AudioStatsBlock b;
    audio_stats_snapshot(&b);
    std::vector<uint8_t> bytes;
    auto add = [&](const void* p, size_t n) {
        const uint8_t* q = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), q, q + n);
    };
    add(&b.produced, sizeof b.produced);
    add(&b.dsp_writes, sizeof b.dsp_writes);
    add(&b.mix_count, offsetof(AudioStatsBlock, echo_max) + sizeof b.echo_max -
                          offsetof(AudioStatsBlock, mix_count));
    return hex_digest(bytes.data(), bytes.size());
}

enum class Mixer { kNone, kUnarmed, kArmed };

void set_mixer(DspState* dsp, Mixer mode) {
    if (mode == Mixer::kNone) {
        shadow_free(dsp->shadow);
        dsp->shadow = nullptr;
        return;
    }
    ASSERT_NE(dsp->shadow, nullptr);
    shadow_reset(dsp->shadow);
    dsp->shadow->armed = mode == Mixer::kArmed ? 1 : 0;
    if (mode == Mixer::kArmed) {
        // As the mixer stands after calibration: its pair is the one used.
        dsp->shadow->gain = 2.0f;
        dsp->shadow->calibrated = 1;
        dsp->shadow->locked = 1;
    }
}

struct Result {
    std::string stream;
    std::string state;
    std::string audits;
};

// The scene written straight into the S-DSP, one pair at a time, the host
// draining one frame of pairs after every 534.
Result run_dsp_scene(Mixer mode) {
    audio_stats_reset_for_tests();
    std::vector<uint8_t> ram(65536, 0);
    build_sources(ram.data());
    DspState* dsp = dsp_create(ram.data());
    dsp_reset(dsp);
    set_mixer(dsp, mode);
    const std::vector<SceneWrite> scene = build_scene();
    Trace t;
    size_t next = 0;
    int wait = scene[0].ticks * kSamplesPerTick;
    int16_t host[2 * kPairsPerFrame];
    for (int i = 0; i < kSceneSamples; i++) {
        while (next < scene.size() && wait == 0) {
            dsp_write(dsp, scene[next].reg, scene[next].value);
            next++;
            if (next < scene.size()) wait = scene[next].ticks * kSamplesPerTick;
        }
        if (wait > 0) wait--;
        dsp_step(dsp);
        t.regs(dsp);
        if ((i + 1) % kPairsPerFrame == 0) {
            const int n = dsp_output_read(dsp, host, kPairsPerFrame);
            for (int k = 0; k < n; k++) t.pair(host[2 * k], host[2 * k + 1]);
        }
    }
    Result r;
    r.stream = hex_digest(t.stream.data(), t.stream.size());
    r.state = hex_digest(&dsp->st, sizeof dsp->st);
    r.audits = audit_digest();
    dsp_free(dsp);
    return r;
}

// A small SPC700 driver: plays the scene table at $2000 (ticks, register,
// value per entry; $FF ends it and starts it over) through $F2/$F3, waiting
// on timer 0.
void put_driver(uint8_t* ram) {
    std::vector<uint8_t> c;
    auto emit = [&](std::initializer_list<int> bytes) {
        for (int b : bytes) c.push_back((uint8_t)b);
    };
    const int org = 0x0400;
    auto here = [&]() { return org + (int)c.size(); };
    auto rel = [&](int target) { return (uint8_t)(target - (here() + 1)); };
    const int restart = here();
    emit({0x8F, 0x00, 0x00});         // MOV $00,#$00
    emit({0x8F, 0x20, 0x01});         // MOV $01,#$20
    emit({0x8F, 0x20, 0xFA});         // MOV $FA,#$20
    emit({0x8F, 0x01, 0xF1});         // MOV $F1,#$01: timer 0, boot program off
    const int next = here();
    emit({0x8D, 0x00});               // MOV Y,#0
    emit({0xF7, 0x00});               // MOV A,[$00]+Y
    emit({0x68, 0xFF});               // CMP A,#$FF
    c.push_back(0xF0);                // BEQ restart
    c.push_back(rel(restart));
    emit({0x68, 0x00});               // CMP A,#0
    c.push_back(0xF0);                // BEQ nowait
    const size_t nowait_fix = c.size();
    c.push_back(0);
    emit({0xC4, 0x02});               // MOV $02,A
    const int wait = here();
    emit({0xE4, 0xFD});               // MOV A,$FD
    c.push_back(0xF0);                // BEQ wait
    c.push_back(rel(wait));
    emit({0x6E, 0x02});               // DBNZ $02,wait
    c.push_back(rel(wait));
    c[nowait_fix] = (uint8_t)(here() - (org + (int)nowait_fix + 1));
    emit({0x3A, 0x00});               // INCW $00
    emit({0xF7, 0x00});               // MOV A,[$00]+Y
    emit({0xC4, 0xF2});               // MOV $F2,A
    emit({0x3A, 0x00});               // INCW $00
    emit({0xF7, 0x00});               // MOV A,[$00]+Y
    emit({0xC4, 0xF3});               // MOV $F3,A
    emit({0x3A, 0x00});               // INCW $00
    c.push_back(0x2F);                // BRA next
    c.push_back(rel(next));
    std::memcpy(ram + org, c.data(), c.size());
}

Result run_apu_scene(Mixer mode) {
    audio_stats_reset_for_tests();
    ApuState* apu = apu_create();
    apu_reset(apu);
    build_sources(apu->ram);
    put_driver(apu->ram);
    const std::vector<SceneWrite> scene = build_scene();
    size_t at = 0x2000;
    for (const SceneWrite& w : scene) {
        apu->ram[at++] = w.ticks;
        apu->ram[at++] = w.reg;
        apu->ram[at++] = w.value;
    }
    apu->ram[at] = 0xFF;
    // Jump the boot program to the driver, as the runtime's upload does.
    EXPECT_TRUE(apu_wait_ipl_ready(apu, 0, 0, 0x100000));
    EXPECT_TRUE(apu_ipl_execute(apu, 0x0400, 0x100000));
    set_mixer(apu->dsp, mode);
    Trace t;
    std::vector<int16_t> host(2 * 8192);
    const uint64_t frames = kSceneSamples / kPairsPerFrame;
    for (uint64_t f = 1; f <= frames; f++) {
        // A port write in every frame, as a game's driver traffic would make.
        apu_port_enqueue(apu, (uint8_t)(f & 3), (uint8_t)f, (f - 1) * kApuCyclesPerFrame + 5000);
        EXPECT_TRUE(apu_run_to_guest_time(apu, f * kApuCyclesPerFrame, 0x100000));
        const int n = dsp_output_read(apu->dsp, host.data(), (int)dsp_output_available(apu->dsp));
        for (int k = 0; k < n; k++) t.pair(host[2 * k], host[2 * k + 1]);
        t.regs(apu->dsp);
    }
    std::vector<uint8_t> image(kApuStateBytes + kDspStateBytes + kSpcStateBytes);
    StateStreamMem out;
    state_stream_mem_init(&out, image.data(), image.size(), true);
    apu_save_state(apu, &out.base);
    EXPECT_FALSE(state_stream_failed(&out.base));
    Result r;
    r.stream = hex_digest(t.stream.data(), t.stream.size());
    r.state = hex_digest(image.data(), image.size());
    r.audits = audit_digest();
    apu_free(apu);
    return r;
}

TEST(SoundGolden, SceneWrittenIntoTheDspIsBitExact) {
    const Result unarmed = run_dsp_scene(Mixer::kUnarmed);
    EXPECT_EQ(unarmed.stream, "0d5a90090a353da8815a248cc50a0c2fe57761b2d023559c861679aafdf68039");
    EXPECT_EQ(unarmed.state, "b654e1146977a0bd50d4549e88f4107551b88d3687600e8c09b3b8c8be706fab");
    EXPECT_EQ(unarmed.audits, "5797dbb13e3d3717077dc190cdc7c82a86a868ff5e4d25fad8af4c2640a344c8");
    // Without a mixer the output and the state are the same; only the mix
    // and interpolation audits are missing.
    const Result none = run_dsp_scene(Mixer::kNone);
    EXPECT_EQ(none.stream, unarmed.stream);
    EXPECT_EQ(none.state, unarmed.state);
    EXPECT_EQ(none.audits, "383c1e29f19f5464858c403343fd3e46d937849063f4b4cd5689ce56a8eca597");
    // The armed, locked mixer's dry mix replaces the integer one.
    const Result armed = run_dsp_scene(Mixer::kArmed);
    EXPECT_EQ(armed.stream, "a35e97a836a053181ec19efe195b78a79d8265f32b255a2936a89dfd8abb59aa");
    EXPECT_EQ(armed.audits, "418f25110350a5a37a44e7523f4fc10d042f84af976b5986a24d30d15199a20e");
}

TEST(SoundGolden, SceneDrivenBySoundCpuIsBitExact) {
    const Result unarmed = run_apu_scene(Mixer::kUnarmed);
    EXPECT_EQ(unarmed.stream, "3673c641a79296158699b3a88cd04c0a4918706b72d635bbdf5492884088a72e");
    EXPECT_EQ(unarmed.state, "f3d8d2720a8c55303e33f018d12b374afcda37852b8ef33463d8a53bbcec41f6");
    EXPECT_EQ(unarmed.audits, "83257b65e94f9774ca13ed3f2476439a5126919165692d24a9558450c9163e5a");
    const Result none = run_apu_scene(Mixer::kNone);
    EXPECT_EQ(none.stream, unarmed.stream);
    EXPECT_EQ(none.state, unarmed.state);
}

} // namespace
