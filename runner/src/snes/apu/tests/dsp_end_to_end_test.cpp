// One emulated second of a sampled tone, driven the way the sound CPU drives
// the S-DSP, captured through the audio statistics' WAV writer.
#include "snes/apu/dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "snes/apu/audio_stats.h"
#include "dsp_test_tone.h"
#include "tests/support/scratch_folder.h"

namespace {
using namespace dsp_test;

constexpr int kPairsPerFrame = 534;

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

    for (const auto& wr : kToneRegisterWrites) dsp_write(dsp, wr[0], wr[1]);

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

TEST(DspEndToEnd, OneSecondOfASampledToneIsCapturedAndRepeatable) {
    audio_stats_reset_for_tests();
    const ScratchFolder scratch("dsp_e2e_");
    ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
    const std::string a = scratch.path + "/a.wav";
    const std::string b = scratch.path + "/b.wav";
    play_one_second(a);
    play_one_second(b);
    const std::vector<uint8_t> wav = read_file(a);
    ASSERT_EQ(wav.size(), 44u + 4u * kSampleRate);
    EXPECT_EQ(read_file(b), wav) << "two runs differ";

    const ToneReport tone = analyse_tone_wav(wav);
    EXPECT_TRUE(tone.channels_equal);
    EXPECT_GT(tone.peak, 4000) << "capture is silent";
    // 32-sample period at pitch $1800: 1500 cycles per emulated second.
    EXPECT_NEAR(tone.frequency, 1500.0, 15.0);
}

} // namespace
