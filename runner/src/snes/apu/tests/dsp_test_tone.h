// A looping BRR tone, its dominant frequency and file reading, shared by the
// sound end-to-end tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace dsp_test {

constexpr int kSampleRate = 32000; // pairs per emulated second

inline std::vector<uint8_t> read_file(const std::string& path) {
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
inline void put_sine_sample(std::vector<uint8_t>& ram, uint16_t at) {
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

// Frequency (in cycles per emulated second) with the most energy, scanned in
// 2 Hz steps with the Goertzel recurrence.
inline double dominant_frequency(const std::vector<double>& x) {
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

// S-DSP register writes, in the order a sound driver makes them through
// $F2/$F3, that play source 0 (directory at $0200) on voice 0 at pitch $1800.
inline constexpr uint8_t kToneRegisterWrites[][2] = {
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

struct ToneReport {
    int peak;            // largest left-channel magnitude
    bool channels_equal; // left equals right in every pair
    double frequency;    // dominant frequency of the last quarter second
};

// Analyses a 16-bit stereo WAV file of one emulated second.
inline ToneReport analyse_tone_wav(const std::vector<uint8_t>& wav) {
    ToneReport r{0, true, 0};
    std::vector<double> left;
    for (size_t i = 44; i + 3 < wav.size(); i += 4) {
        const int l = (int16_t)(wav[i] | wav[i + 1] << 8);
        const int rr = (int16_t)(wav[i + 2] | wav[i + 3] << 8);
        if (l != rr) r.channels_equal = false;
        if (std::abs(l) > r.peak) r.peak = std::abs(l);
        left.push_back(l);
    }
    if (left.size() >= 8000) r.frequency = dominant_frequency(std::vector<double>(left.end() - 8000, left.end()));
    return r;
}

} // namespace dsp_test
