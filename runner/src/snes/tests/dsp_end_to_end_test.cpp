// One emulated second of a sampled tone, driven the way the sound CPU drives
// the S-DSP, captured through the audio statistics' WAV writer.
#include "dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "audio_stats.h"

namespace {

constexpr int kSampleRate = 32000; // pairs per emulated second
constexpr int kPairsPerFrame = 534;

std::vector<uint8_t> read_file(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back((uint8_t)c);
    std::fclose(f);
    return bytes;
}

// A 32-sample sine period as two BRR blocks (shift 11, filter 0), the second
// with end and loop flags, looping to the first.
void put_sine_sample(std::vector<uint8_t>& ram, uint16_t at) {
    int nib[32];
    for (int n = 0; n < 32; n++) nib[n] = (int)std::lround(7.0 * std::sin(2.0 * M_PI * n / 32.0));
    for (int b = 0; b < 2; b++) {
        uint8_t* block = &ram[at + 9 * b];
        block[0] = b == 0 ? 0xB0 : 0xB3;
        for (int i = 0; i < 8; i++) {
            const int hi = nib[16 * b + 2 * i], lo = nib[16 * b + 2 * i + 1];
            block[1 + i] = (uint8_t)((hi & 15) << 4 | (lo & 15));
        }
    }
}

// Runs one emulated second and writes its capture to path.
void play_one_second(const std::string& path) {
    std::vector<uint8_t> ram(65536, 0);
    put_sine_sample(ram, 0x0400);
    // Directory at $0200, source 0 starts and loops at $0400.
    ram[0x0200] = 0x00;
    ram[0x0201] = 0x04;
    ram[0x0202] = 0x00;
    ram[0x0203] = 0x04;

    DspState* dsp = dsp_create(ram.data());
    ASSERT_NE(dsp, nullptr);
    dsp_reset(dsp);
    uint64_t first = 0;
    audio_stats_totals(&first, nullptr);

    // Register writes in the order a sound driver makes them through $F2/$F3.
    const uint8_t writes[][2] = {
        {0x5D, 0x02},                                // DIR
        {0x00, 0x40}, {0x01, 0x40},                  // VOL
        {0x02, 0x00}, {0x03, 0x18},                  // pitch $1800: 1.5 x
        {0x04, 0x00},                                // SRCN
        {0x05, 0xFF}, {0x06, 0xE0},                  // ADSR: fast attack, SL 7
        {0x0C, 0x7F}, {0x1C, 0x7F},                  // MVOL
        {0x2C, 0x00}, {0x3C, 0x00}, {0x4D, 0x00},    // no echo
        {0x6C, 0x20},                                // FLG: run, echo writes off
        {0x5C, 0x00}, {0x4C, 0x01},                  // KOFF off, KON voice 0
    };
    for (const auto& wr : writes) dsp_write(dsp, wr[0], wr[1]);

    std::vector<int16_t> host(2 * kPairsPerFrame);
    for (int i = 1; i <= kSampleRate; i++) {
        dsp_step(dsp);
        if (i % kPairsPerFrame == 0) dsp_output_read(dsp, host.data(), kPairsPerFrame);
    }
    dsp_free(dsp);

    uint64_t fw = 0, cw = 0;
    ASSERT_EQ(audio_stats_write_wav(path.c_str(), (int64_t)first, kSampleRate, &fw, &cw), 0);
    EXPECT_EQ(fw, first);
    EXPECT_EQ(cw, (uint64_t)kSampleRate);
}

// Frequency (in cycles per emulated second) with the most energy, scanned in
// 2 Hz steps with the Goertzel recurrence.
double dominant_frequency(const std::vector<double>& x) {
    double best_f = 0, best_p = -1;
    for (double f = 50; f <= 8000; f += 2) {
        const double coeff = 2.0 * std::cos(2.0 * M_PI * f / kSampleRate);
        double s1 = 0, s2 = 0;
        for (double v : x) {
            const double s0 = v + coeff * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double p = s1 * s1 + s2 * s2 - coeff * s1 * s2;
        if (p > best_p) {
            best_p = p;
            best_f = f;
        }
    }
    return best_f;
}

TEST(DspEndToEnd, OneSecondOfASampledToneIsCapturedAndRepeatable) {
    audio_stats_reset_for_tests();
    const std::string a = ::testing::TempDir() + "dsp_e2e_a.wav";
    const std::string b = ::testing::TempDir() + "dsp_e2e_b.wav";
    play_one_second(a);
    play_one_second(b);
    const std::vector<uint8_t> wav = read_file(a);
    ASSERT_EQ(wav.size(), 44u + 4u * kSampleRate);
    EXPECT_EQ(read_file(b), wav) << "two runs differ";

    std::vector<double> left;
    int peak = 0;
    for (size_t i = 44; i + 3 < wav.size(); i += 4) {
        const int l = (int16_t)(wav[i] | wav[i + 1] << 8);
        const int r = (int16_t)(wav[i + 2] | wav[i + 3] << 8);
        EXPECT_EQ(l, r);
        peak = std::max(peak, std::abs(l));
        left.push_back(l);
    }
    EXPECT_GT(peak, 4000) << "capture is silent";
    // 32-sample period at pitch $1800: 1500 cycles per emulated second.
    const std::vector<double> tail(left.end() - 8000, left.end());
    const double f = dominant_frequency(tail);
    EXPECT_NEAR(f, 1500.0, 15.0);
    std::remove(a.c_str());
    std::remove(b.c_str());
}

} // namespace
