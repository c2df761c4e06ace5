// The whole sound path: a sound program and a BRR sample uploaded through
// the boot program, the sound CPU keying on a voice through $F2/$F3, and one
// emulated second of S-DSP output captured as a WAV file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "snes/apu/apu.h"
#include "apu_test_upload.h"
#include "snes/apu/audio_stats.h"
#include "dsp_test_tone.h"
#include "tests/support/scratch_folder.h"

namespace {
using namespace apu_test;
using namespace dsp_test;

constexpr int kCyclesPerSample = 32;
constexpr int kPairsPerFrame = 534;

// Sound CPU program: every register write as MOV $F2,#reg / MOV $F3,#value,
// then an endless loop.
std::vector<uint8_t> key_on_program() {
    std::vector<uint8_t> code;
    for (const auto& wr : kToneRegisterWrites) {
        code.insert(code.end(), {0x8F, wr[0], 0xF2, 0x8F, wr[1], 0xF3});
    }
    code.insert(code.end(), {0x2F, 0xFE}); // BRA *
    return code;
}

void play_one_second(const std::string& path) {
    ApuState* apu = apu_create();
    apu_reset(apu);

    std::vector<uint8_t> sample(0x0400 + 18, 0);
    put_sine_sample(sample, 0x0400);
    MainCpu cpu{apu, false};
    const std::vector<Block> blocks = {
        {0x0200, {0x00, 0x04, 0x00, 0x04}},                        // directory: start and loop $0400
        {0x0400, std::vector<uint8_t>(sample.begin() + 0x0400, sample.end())},
        {0x0300, key_on_program()},
    };
    ASSERT_TRUE(upload(cpu, blocks, 0x0300));

    uint64_t first = 0;
    audio_stats_totals(&first, nullptr);
    std::vector<int16_t> host(2 * kPairsPerFrame);
    for (int i = 1; i <= kSampleRate; i++) {
        for (int c = 0; c < kCyclesPerSample; c++) apu_step(apu);
        if (i % kPairsPerFrame == 0) dsp_output_read(apu->dsp, host.data(), kPairsPerFrame);
    }
    apu_free(apu);

    uint64_t fw = 0, cw = 0;
    ASSERT_EQ(audio_stats_write_wav(path.c_str(), (int64_t)first, kSampleRate, &fw, &cw), 0);
    EXPECT_EQ(cw, (uint64_t)kSampleRate);
}

TEST(ApuSoundEndToEnd, UploadedProgramPlaysASampleAtItsPitch) {
    audio_stats_reset_for_tests();
    const ScratchFolder scratch("apu_e2e_");
    ASSERT_FALSE(scratch.path.empty()) << "no folder of the test's own under " << scratch_base();
    const std::string a = scratch.path + "/a.wav";
    const std::string b = scratch.path + "/b.wav";
    play_one_second(a);
    audio_stats_reset_for_tests();
    play_one_second(b);
    const std::vector<uint8_t> wav = read_file(a);
    ASSERT_EQ(wav.size(), 44u + 4u * kSampleRate);
    EXPECT_EQ(read_file(b), wav) << "two runs differ";

    const ToneReport tone = analyse_tone_wav(wav);
    EXPECT_TRUE(tone.channels_equal);
    EXPECT_GT(tone.peak, 4000) << "capture is silent";
    EXPECT_NEAR(tone.frequency, 1500.0, 15.0); // 1 % of the expected pitch
}

} // namespace
