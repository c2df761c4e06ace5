// Voices of the S-DSP: the Gaussian table, BRR decoding, envelopes, key
// events, pitch, noise, volumes and the per-voice registers.
#include "snes/apu/dsp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/apu/audio_stats.h"

namespace {

// A DSP over its own 64 KB RAM, reset as the APU would.
struct Dsp {
    std::vector<uint8_t> ram = std::vector<uint8_t>(65536, 0);
    DspState* d = nullptr;
    Dsp() {
        d = dsp_create(ram.data());
        dsp_reset(d);
    }
    ~Dsp() { dsp_free(d); }
    Dsp(const Dsp&) = delete;
    Dsp& operator=(const Dsp&) = delete;

    void w(uint8_t reg, uint8_t value) { dsp_write(d, reg, value); }
    void step(int n = 1) {
        for (int i = 0; i < n; i++) dsp_step(d);
    }
    DspVoice& voice(int v) { return d->st.voice[v]; }

    // Directory entry for a source number.
    void dir_entry(uint16_t dir, uint8_t srcn, uint16_t start, uint16_t loop) {
        uint16_t e = (uint16_t)(dir + 4 * srcn);
        ram[e] = (uint8_t)start;
        ram[(uint16_t)(e + 1)] = (uint8_t)(start >> 8);
        ram[(uint16_t)(e + 2)] = (uint8_t)loop;
        ram[(uint16_t)(e + 3)] = (uint8_t)(loop >> 8);
    }
    // A 9-byte block whose 16 nibbles are all the same.
    void const_block(uint16_t at, uint8_t header, int nibble) {
        ram[at] = header;
        uint8_t n = (uint8_t)(nibble & 15);
        for (int i = 1; i <= 8; i++) ram[(uint16_t)(at + i)] = (uint8_t)(n << 4 | n);
    }
    // Leaves the power-on soft reset, mute and echo writes behind: one step
    // with the soft reset still on (voices go to release), then FLG = $20.
    // The next step is a key-event sample.
    void power_up() {
        step();
        w(0x6C, 0x20);
    }
    // Voice v plays a looping block of constant nibbles at source 0, with
    // direct GAIN $7F (level 2032) and full left volume.
    void constant_voice(int v, int nibble, uint16_t pitch = 0x1000) {
        w(0x5D, 0x02); // directory at $0200
        dir_entry(0x0200, 0, 0x0300, 0x0300);
        const_block(0x0300, 0xC3, nibble); // shift 12, filter 0, end + loop
        const uint8_t base = (uint8_t)(v << 4);
        w(base + 0, 127);
        w(base + 1, 127);
        w(base + 2, (uint8_t)pitch);
        w(base + 3, (uint8_t)(pitch >> 8));
        w(base + 4, 0);
        w(base + 5, 0x00); // GAIN in use
        w(base + 7, 0x7F); // direct GAIN level 2032
    }
};

class DspTest : public ::testing::Test {
protected:
    void SetUp() override { audio_stats_reset_for_tests(); }
};

TEST_F(DspTest, GaussianTableHasItsProperties) {
    const uint16_t* g = dsp_gauss_table();
    for (int k = 0; k < 16; k++) EXPECT_EQ(g[k], 0) << k;
    EXPECT_EQ(g[16], 1);
    EXPECT_EQ(g[255], 370);
    EXPECT_EQ(g[256], 374);
    EXPECT_EQ(g[510], 1305);
    EXPECT_EQ(g[511], 1305);
    for (int k = 1; k < 512; k++) EXPECT_LE(g[k - 1], g[k]) << k;
    for (int f = 0; f < 256; f++) {
        int sum = g[255 - f] + g[511 - f] + g[256 + f] + g[f];
        EXPECT_TRUE(sum == 2048 || sum == 2049) << f << " " << sum;
    }
}

TEST_F(DspTest, ResetStateAndRegisterReadBack) {
    Dsp x;
    EXPECT_EQ(dsp_read(x.d, 0x7C), 0xFF);
    EXPECT_EQ(dsp_read(x.d, 0x6C), 0x00);
    EXPECT_EQ(x.d->st.soft_reset, 1);
    EXPECT_EQ(x.d->st.mute, 1);
    EXPECT_EQ(x.d->st.echo_write, 0);
    EXPECT_EQ(x.d->st.noise, -16384);
    EXPECT_EQ(x.d->st.echo_length, 1);
    EXPECT_EQ(x.d->st.echo_left, 1);

    // Writes are kept in the register file; ENDX reads 0 whatever is written;
    // reads take the register & $7F; $80-$FF change nothing.
    x.w(0x7C, 0x55);
    EXPECT_EQ(dsp_read(x.d, 0x7C), 0x00);
    x.w(0x6C, 0x3F);
    EXPECT_EQ(dsp_read(x.d, 0x6C), 0x3F);
    EXPECT_EQ(dsp_read(x.d, 0xEC), 0x3F);
    uint8_t before[128];
    std::memcpy(before, x.d->st.regs, 128);
    x.w(0x8C, 0x12);
    EXPECT_EQ(std::memcmp(before, x.d->st.regs, 128), 0);

    // The decoded register fields.
    x.w(0x12, 0xCD);
    x.w(0x13, 0xFF);
    EXPECT_EQ(x.voice(1).pitch, 0x3FCD);
    x.w(0x12, 0x01);
    EXPECT_EQ(x.voice(1).pitch, 0x3F01);
    x.w(0x15, 0x3A); // ADSR: attack 10, decay 3
    EXPECT_EQ(x.voice(1).gain_in_use, 1);
    EXPECT_EQ(x.voice(1).period[kDspPeriodAttack], dsp_rate_table()[21]);
    EXPECT_EQ(x.voice(1).period[kDspPeriodDecay], dsp_rate_table()[22]);
    x.w(0x16, 0x65); // SL 3, SR 5
    EXPECT_EQ(x.voice(1).sustain_level, 4 * 256);
    EXPECT_EQ(x.voice(1).period[kDspPeriodSustain], dsp_rate_table()[5]);
    x.w(0x17, 0xB4); // GAIN curve 1, rate 20
    EXPECT_EQ(x.voice(1).gain_direct, 0);
    EXPECT_EQ(x.voice(1).gain_curve, 1);
    EXPECT_EQ(x.voice(1).period[kDspPeriodGain], 24);
    x.w(0x7D, 0x00);
    EXPECT_EQ(x.d->st.echo_length, 1);
    x.w(0x7D, 0x13);
    EXPECT_EQ(x.d->st.echo_length, 3 * 512);
    x.w(0x5D, 0x12);
    EXPECT_EQ(x.d->st.dir_base, 0x1200);

    // Silent until FLG clears soft reset and mute.
    dsp_reset(x.d);
    x.constant_voice(0, 7);
    x.w(0x0C, 127);
    x.w(0x4C, 0x01);
    x.step(64);
    for (uint32_t i = 0; i < dsp_output_available(x.d); i++) {
        int16_t l, r;
        dsp_output_peek(x.d, i, &l, &r);
        ASSERT_EQ(l, 0);
    }
    x.w(0x6C, 0x20);
    x.w(0x4C, 0x01);
    x.step(64);
    int16_t l, r;
    dsp_output_peek(x.d, dsp_output_available(x.d) - 1, &l, &r);
    EXPECT_GT(l, 10000);
}

struct BrrCase {
    const char* name;
    uint8_t header;
    uint8_t first_byte; // nibbles of samples 0 and 1
    int16_t p1, p2;
    int16_t s0, s1;
};

TEST_F(DspTest, BrrBlocksPerFilterAndShift) {
    const BrrCase cases[] = {
        {"filter 0 shift 0", 0x00, 0x7F, 0, 0, 3, -1},
        {"filter 0 shift 0 (-8, 1)", 0x00, 0x81, 0, 0, -4, 0},
        {"filter 0 shift 12", 0xC0, 0x78, 0, 0, 14336, -16384},
        {"filter 0 shift 4", 0x40, 0x1F, 0, 0, 8, -8},
        {"shift 13: negative -2048, else 0", 0xD0, 0x7F, 0, 0, 0, -2048},
        {"shift 15: -8 is -2048 too", 0xF0, 0x81, 0, 0, -2048, 0},
        // s = n + p1 - 63 for p1 = 1000, then the second sample filters the first.
        {"filter 1", 0x04, 0x10, 1000, 500, 937, 937 - 59},
        // s = n + 2000 - 94 - 500 + 31
        {"filter 2", 0x08, 0x00, 1000, 500, 1437, 2874 + (-4311 >> 5) - 1000 + (1000 >> 4)},
        // s = n + 2000 - 204 - 500 + 93
        {"filter 3", 0x0C, 0x00, 1000, 500, 1389, 2778 + (-18057 >> 6) - 1000 + (3000 >> 4)},
        // 29695 fits 16 bits but not 15: bit 14 becomes the sign.
        {"15-bit wrap", 0xC4, 0x70, 16383, 0, 29695 - 32768, -3073 + 192},
        // 59836 clamps to 32767, which wraps to -1 in 15 bits.
        {"clamp then wrap", 0xC8, 0x70, 16000, -16000, -1, -2 + 0 - 16000 + 1000},
    };
    for (const BrrCase& c : cases) {
        Dsp x;
        DspVoice& vo = x.voice(2);
        vo.brr_addr = 0x1000;
        vo.hist1 = c.p1;
        vo.hist2 = c.p2;
        vo.samples[16] = 11;
        vo.samples[17] = 22;
        vo.samples[18] = 33;
        x.ram[0x1000] = c.header;
        x.ram[0x1001] = c.first_byte;
        dsp_decode_brr_block(x.d, 2);
        EXPECT_EQ(vo.samples[0], 11) << c.name;
        EXPECT_EQ(vo.samples[2], 33) << c.name;
        EXPECT_EQ(vo.samples[3], c.s0) << c.name;
        EXPECT_EQ(vo.samples[4], c.s1) << c.name;
        EXPECT_EQ(vo.hist1, vo.samples[18]) << c.name;
        EXPECT_EQ(vo.hist2, vo.samples[17]) << c.name;
        EXPECT_EQ(vo.brr_addr, 0x1009) << c.name;
        EXPECT_EQ(vo.end_loop, c.header & 3) << c.name;
    }
}

TEST_F(DspTest, BrrEndLoopEndxAndAddressWrap) {
    Dsp x;
    x.w(0x5D, 0xFF); // directory at $FF00; source $40 wraps to $0000
    x.dir_entry(0xFF00, 0x40, 0xFFFF, 0x2000);
    EXPECT_EQ(x.ram[0x0000], 0xFF);
    x.w(0x7C, 0); // clear ENDX
    DspVoice& vo = x.voice(5);
    x.w(0x54, 0x40);
    vo.brr_addr = 0xFFFF; // header at $FFFF, data at $0000-$0007
    x.ram[0xFFFF] = 0xC1; // shift 12, end without loop
    dsp_decode_brr_block(x.d, 5);
    EXPECT_EQ(vo.brr_addr, 0x0008);
    EXPECT_EQ(vo.samples[3], -1 * 2048); // $FF: nibbles -1
    EXPECT_EQ(vo.end_loop, 1);
    EXPECT_EQ(dsp_read(x.d, 0x7C), 0x00); // flag seen only at the next block

    vo.env_mode = kDspEnvSustain;
    vo.level = 900;
    x.ram[0x2000] = 0x02; // loop flag only
    dsp_decode_brr_block(x.d, 5);
    EXPECT_EQ(vo.brr_addr, 0x2009); // went to the loop address
    EXPECT_EQ(dsp_read(x.d, 0x7C), 0x20);
    EXPECT_EQ(vo.env_mode, kDspEnvRelease); // end without loop silences
    EXPECT_EQ(vo.level, 0);

    // End with loop: back to the loop address, the envelope plays on.
    x.w(0x7C, 0);
    vo.end_loop = 3;
    vo.env_mode = kDspEnvSustain;
    vo.level = 900;
    dsp_decode_brr_block(x.d, 5);
    EXPECT_EQ(vo.brr_addr, 0x2009);
    EXPECT_EQ(dsp_read(x.d, 0x7C), 0x20);
    EXPECT_EQ(vo.level, 900);
}

struct EnvCase {
    const char* name;
    uint8_t mode;
    bool gain;
    uint8_t curve;
    uint16_t attack_period;
    uint16_t sustain_level;
    uint16_t level_in;
    uint16_t level_out;
    uint8_t mode_out;
};

TEST_F(DspTest, EnvelopeStepPerMode) {
    const EnvCase cases[] = {
        {"release -8", kDspEnvRelease, false, 0, 0, 0, 100, 92, kDspEnvRelease},
        {"release floor", kDspEnvRelease, true, 2, 0, 0, 5, 0, kDspEnvRelease},
        {"gain linear down", kDspEnvSustain, true, 0, 0, 0, 100, 68, kDspEnvSustain},
        {"gain linear down floor", kDspEnvSustain, true, 0, 0, 0, 20, 0, kDspEnvSustain},
        {"gain exp down", kDspEnvSustain, true, 1, 0, 0, 2047, 2039, kDspEnvSustain},
        {"gain exp down 256", kDspEnvSustain, true, 1, 0, 0, 256, 255, kDspEnvSustain},
        {"gain exp down 0", kDspEnvSustain, true, 1, 0, 0, 0, 0, kDspEnvSustain},
        {"gain linear up cap", kDspEnvSustain, true, 2, 0, 0, 2030, 2047, kDspEnvSustain},
        {"gain bent below 1536", kDspEnvSustain, true, 3, 0, 0, 1535, 1567, kDspEnvSustain},
        {"gain bent from 1536", kDspEnvSustain, true, 3, 0, 0, 1536, 1544, kDspEnvSustain},
        {"gain ends attack", kDspEnvAttack, true, 2, 0, 0, 1990, 2022, kDspEnvDecay},
        {"attack +32", kDspEnvAttack, false, 0, 3, 0, 1952, 1984, kDspEnvAttack},
        {"attack ends at 2016", kDspEnvAttack, false, 0, 3, 0, 1984, 2016, kDspEnvDecay},
        {"attack rate 15", kDspEnvAttack, false, 0, 1, 0, 1500, 2047, kDspEnvDecay},
        {"decay to sustain", kDspEnvDecay, false, 0, 0, 1024, 1030, 1025, kDspEnvDecay},
        {"decay crosses boundary", kDspEnvDecay, false, 0, 0, 1024, 1026, 1021, kDspEnvSustain},
        {"sustain exp", kDspEnvSustain, false, 0, 0, 2048, 1, 0, kDspEnvSustain},
    };
    for (const EnvCase& c : cases) {
        Dsp x;
        DspVoice& vo = x.voice(3);
        vo.env_mode = c.mode;
        vo.gain_curve = c.curve;
        vo.period[kDspPeriodAttack] = c.attack_period;
        vo.sustain_level = c.sustain_level;
        vo.level = c.level_in;
        dsp_envelope_step(x.d, 3, c.gain && c.mode != kDspEnvRelease);
        EXPECT_EQ(vo.level, c.level_out) << c.name;
        EXPECT_EQ(vo.env_mode, c.mode_out) << c.name;
    }
}

// Levels of voice 0 on the samples from its key-on on.
std::vector<int> trace_levels(Dsp& x, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; i++) {
        x.step();
        out.push_back(x.voice(0).level);
    }
    return out;
}

TEST_F(DspTest, EnvelopeTracesThroughTheSampleStep) {
    struct Trace {
        const char* name;
        uint8_t adsr1, adsr2, gain;
        std::vector<int> levels;
    };
    const Trace traces[] = {
        // Attack 15 (+1024), decay 7 (every 2nd sample), SL 7, SR 0 (never).
        {"adsr", 0xFF, 0xE0, 0x00, {1024, 2047, 2047, 2039, 2039, 2039}},
        // Attack 14: +32 every third sample.
        {"slow attack", 0x8E, 0xE0, 0x00, {0, 0, 32, 32, 32, 64, 64}},
        // GAIN linear increase, rate 31: +32 every sample.
        {"gain up", 0x00, 0x00, 0xDF, {32, 64, 96, 128}},
        // GAIN bent increase, rate 30: every second sample.
        {"gain bent", 0x00, 0x00, 0xFE, {0, 32, 32, 64}},
        // Direct GAIN: the level at once, every sample.
        {"direct", 0x00, 0x00, 0x40, {1024, 1024, 1024}},
    };
    for (const Trace& t : traces) {
        Dsp x;
        x.constant_voice(0, 3);
        x.w(0x05, t.adsr1);
        x.w(0x06, t.adsr2);
        x.w(0x07, t.gain);
        x.power_up();
        x.w(0x4C, 0x01);
        EXPECT_EQ(trace_levels(x, (int)t.levels.size()), t.levels) << t.name;
    }

    // Release on KOFF: -8 on every sample from the next key-event sample on.
    Dsp x;
    x.constant_voice(0, 3);
    x.w(0x07, 0xDF);
    x.power_up();
    x.w(0x4C, 0x01);
    x.step(10);
    EXPECT_EQ(x.voice(0).level, 320);
    EXPECT_EQ(x.d->st.key_phase, 1);
    x.w(0x5C, 0x01);
    EXPECT_EQ(trace_levels(x, 4), (std::vector<int>{312, 304, 296, 288}));
    EXPECT_EQ(x.voice(0).env_mode, kDspEnvRelease);
}

TEST_F(DspTest, KeyOnLatencyAndKeyEvents) {
    // KON acts on the next key-event sample: every other sample.
    for (int phase_steps = 0; phase_steps < 2; phase_steps++) {
        Dsp x;
        x.constant_voice(0, 3);
        x.w(0x05, 0x8F); // attack 15: 1024 on the key-on sample
        x.power_up();
        x.step(1 + phase_steps); // even count: the next step is not a key event
        x.w(0x4C, 0x01);
        x.step();
        if (phase_steps == 0) {
            EXPECT_EQ(dsp_read(x.d, 0x08), 0) << "no key event on this sample";
            x.step();
        }
        EXPECT_EQ(dsp_read(x.d, 0x08), 1024 >> 4);
        EXPECT_EQ(x.voice(0).env_mode, kDspEnvAttack);
    }

    // A KON bit cleared before the key-event sample cancels the key-on.
    {
        Dsp x;
        x.constant_voice(0, 3);
        x.w(0x05, 0x8F);
        x.power_up();
        x.w(0x4C, 0x01);
        x.w(0x4C, 0x00);
        x.step(4);
        EXPECT_EQ(x.voice(0).level, 0);
        EXPECT_EQ(x.voice(0).env_mode, kDspEnvRelease);
    }

    // A key-on acted on during soft reset is used up.
    {
        Dsp x;
        x.constant_voice(0, 3);
        x.w(0x05, 0x8F);
        x.w(0x4C, 0x01);
        x.step(2);
        EXPECT_EQ(x.voice(0).kon_pending, 0);
        x.w(0x6C, 0x20);
        x.step(4);
        EXPECT_EQ(x.voice(0).level, 0);
        EXPECT_EQ(x.voice(0).env_mode, kDspEnvRelease);
    }

    // KOFF held: forced to release, the pending key-on waits until KOFF clears.
    {
        Dsp x;
        x.constant_voice(0, 3);
        x.w(0x05, 0x8F);
        x.power_up();
        x.w(0x5C, 0x01);
        x.w(0x4C, 0x01);
        x.step(6);
        EXPECT_EQ(x.voice(0).level, 0);
        EXPECT_EQ(x.voice(0).kon_pending, 1);
        x.w(0x5C, 0x00);
        x.step(2);
        EXPECT_EQ(x.voice(0).kon_pending, 0);
        EXPECT_GT(x.voice(0).level, 0);
    }
}

TEST_F(DspTest, KeyOnKeepsThePitchCounter) {
    Dsp x;
    x.constant_voice(0, 7);
    x.power_up();
    x.voice(0).counter = 0x3000; // 13 samples of $1000 before the next wrap
    x.w(0x4C, 0x01);
    x.step(); // key-on sample: counter $4000, no block yet
    EXPECT_EQ(x.voice(0).brr_addr, 0x0300);
    EXPECT_EQ(x.voice(0).counter, 0x4000);
    x.step(11); // counter $F000
    EXPECT_EQ(x.voice(0).brr_addr, 0x0300);
    EXPECT_EQ(x.voice(0).samples[18], 0);
    x.step(); // wraps: first block decoded
    EXPECT_EQ(x.voice(0).brr_addr, 0x0309);
    EXPECT_EQ(x.voice(0).samples[18], 14336);
    EXPECT_EQ(x.voice(0).counter, 0x0000);
}

TEST_F(DspTest, KeyOnSampleUsesTheSamplesBeforeTheyAreCleared) {
    Dsp x;
    x.constant_voice(0, 7); // direct GAIN: level 2032 from the key-on sample on
    x.power_up();
    x.w(0x4C, 0x01);
    x.step(40);
    const int playing = x.voice(0).output;
    ASSERT_EQ(playing, (14343 * 2032) >> 11);
    if (x.d->st.key_phase == 0) x.step();
    x.w(0x4C, 0x01); // key on again while playing
    x.step();
    EXPECT_EQ(x.voice(0).output, playing); // interpolated from the old samples
    EXPECT_EQ(x.voice(0).samples[18], 0);
    x.step();
    EXPECT_EQ(x.voice(0).output, 0); // the cleared samples until the next block
}

TEST_F(DspTest, PitchZeroNeverDecodes) {
    Dsp x;
    x.constant_voice(0, 7, 0x0000);
    x.power_up();
    x.w(0x7C, 0);
    x.w(0x4C, 0x01);
    x.step(2000);
    EXPECT_EQ(x.voice(0).counter, 0);
    EXPECT_EQ(x.voice(0).brr_addr, 0x0300);
    EXPECT_EQ(x.voice(0).samples[18], 0);
    EXPECT_EQ(x.voice(0).output, 0);
    EXPECT_EQ(dsp_read(x.d, 0x7C), 0);
}

TEST_F(DspTest, PitchModulation) {
    Dsp x;
    x.constant_voice(0, 7, 0x1000);
    x.constant_voice(1, 7, 0x1000);
    x.w(0x2D, 0x03); // PMON on voices 0 and 1; voice 0 ignores it
    x.power_up();
    x.w(0x4C, 0x03);
    x.step(64);
    const int out0 = x.voice(0).output;
    ASSERT_GT(out0, 14000);
    const int factor = (out0 >> 4) + 1024;
    uint16_t c0 = x.voice(0).counter, c1 = x.voice(1).counter;
    x.step();
    EXPECT_EQ((uint16_t)(x.voice(0).counter - c0), 0x1000);
    EXPECT_EQ((uint16_t)(x.voice(1).counter - c1), (0x1000 * factor) >> 10);
    EXPECT_GT((0x1000 * factor) >> 10, 0x1C00);

    // The product is limited to $3FFF.
    x.w(0x12, 0xFF);
    x.w(0x13, 0x3F);
    c1 = x.voice(1).counter;
    x.step();
    EXPECT_EQ((uint16_t)(x.voice(1).counter - c1), 0x3FFF);
}

TEST_F(DspTest, NoiseSequenceAndRate) {
    Dsp x;
    // The first values shift the seed bit down; bit 0 ^ bit 1 feeds bit 14.
    const int16_t expect[] = {8192, 4096, 2048, 1024, 512, 256, 128, 64, 32, 16, 8, 4, 2,
                              -16383, 0x6000 - 0x8000};
    x.d->st.noise_period = 1;
    for (int16_t e : expect) {
        dsp_noise_step(x.d);
        ASSERT_EQ(x.d->st.noise, e);
    }
    // A maximal-length 15-bit sequence: back at the seed after 32767 steps.
    x.d->st.noise = -16384;
    int period = 0;
    do {
        dsp_noise_step(x.d);
        period++;
    } while (x.d->st.noise != -16384 && period < 40000);
    EXPECT_EQ(period, 32767);

    // Rate: FLG bits 0-4 pick the period; 28 is every 4th sample.
    Dsp y;
    y.w(0x6C, 0x20 | 28);
    std::vector<int> changes;
    int16_t last = y.d->st.noise;
    for (int i = 1; i <= 12; i++) {
        y.step();
        if (y.d->st.noise != last) changes.push_back(i);
        last = y.d->st.noise;
    }
    EXPECT_EQ(changes, (std::vector<int>{4, 8, 12}));

    // A noise voice plays the value left by the previous sample.
    y.constant_voice(0, 0);
    y.w(0x3D, 0x01);
    y.w(0x6C, 0x20 | 31);
    y.w(0x4C, 0x01);
    y.step(4);
    for (int i = 0; i < 8; i++) {
        const int before = y.d->st.noise;
        y.step();
        EXPECT_EQ(y.voice(0).output, (before * 2032) >> 11);
    }
}

TEST_F(DspTest, InterpolationOfConstantSamples) {
    Dsp x;
    DspVoice& vo = x.voice(4);
    for (int16_t& s : vo.samples) s = -14336;
    // Taps of position 0 sum to 2049: -14 x 2049 = -28686, halved.
    EXPECT_EQ(dsp_interpolate(x.d, 4, 0, 0), -14343);
    for (int f = 0; f < 256; f++) {
        int r = dsp_interpolate(x.d, 4, 5, f);
        EXPECT_TRUE(r == -14336 || r == -14343) << f;
    }
    // At -16384 the sum of the first three taps no longer fits 16 bits and
    // wraps before the fourth is added.
    for (int16_t& s : vo.samples) s = -16384;
    EXPECT_EQ(dsp_interpolate(x.d, 4, 0, 0), (int16_t)(-16 * 2049) >> 1);
    // Positive full scale wraps the same way: 5919 + 20878 + 5983 = 32780.
    for (int16_t& s : vo.samples) s = 16383;
    EXPECT_EQ(dsp_interpolate(x.d, 4, 0, 0), (int16_t)32780 >> 1);
}

TEST_F(DspTest, VolumeClampsAndEnvxOutx) {
    Dsp x;
    x.constant_voice(0, -7); // samples -14336
    x.constant_voice(1, -7);
    x.w(0x0C, 0x80); // MVOLL -128
    x.w(0x1C, 127);
    x.power_up();
    x.w(0x4C, 0x03);
    x.step(40);
    // Each voice: (-14343 x 2032) >> 11 = -14231; x 127 >> 6 = -28240; two
    // clamp at -32768, and -32768 x -128 >> 7 clamps to +32767.
    EXPECT_EQ(x.voice(0).output, -14231);
    int16_t l, r;
    dsp_output_peek(x.d, dsp_output_available(x.d) - 1, &l, &r);
    EXPECT_EQ(l, 32767);
    EXPECT_EQ(r, (-32768 * 127) >> 7);
    EXPECT_EQ(dsp_read(x.d, 0x08), 2032 >> 4);
    EXPECT_EQ(dsp_read(x.d, 0x09), (uint8_t)(-14231 >> 7));
    EXPECT_EQ(dsp_read(x.d, 0x19), 0x90);

    // Voice volume -128 on a positive voice; the per-voice sum clamps too.
    Dsp y;
    y.constant_voice(0, 7);
    y.constant_voice(1, 7);
    y.w(0x00, 0x80);
    y.w(0x10, 0x80);
    y.w(0x0C, 127);
    y.power_up();
    y.w(0x4C, 0x03);
    y.step(40);
    dsp_output_peek(y.d, dsp_output_available(y.d) - 1, &l, &r);
    EXPECT_EQ(l, (-32768 * 127) >> 7);
}

} // namespace
