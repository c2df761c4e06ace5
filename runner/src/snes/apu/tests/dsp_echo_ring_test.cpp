// The S-DSP's echo unit, output ring and saved state block.
#include "snes/apu/dsp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/apu/audio_stats.h"
#include "util/state_stream.h"
#include "util/state_stream_bytes.h"

namespace {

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
    void put16(uint16_t at, int value) {
        ram[at] = (uint8_t)value;
        ram[(uint16_t)(at + 1)] = (uint8_t)(value >> 8);
    }
    int get16(uint16_t at) const { return (int16_t)(ram[at] | ram[(uint16_t)(at + 1)] << 8); }
    // Steps once and returns the left channel of the new pair.
    int step_left() {
        dsp_step(d);
        int16_t l, r;
        dsp_output_peek(d, dsp_output_available(d) - 1, &l, &r);
        return l;
    }
    // Echo set-up that turns the word at the echo buffer into the output:
    // only the newest FIR tap (C7 = 64, so the FIR sum is the halved word
    // with bit 0 cleared) at echo volume -128, which negates it.
    void echo_passthrough() {
        w(0x6C, 0x20); // no soft reset, no mute, echo writes off
        w(0x6D, 0x40); // ESA $4000, EDL 0: one stereo sample
        w(0x7F, 64);
        w(0x2C, 0x80);
        w(0x3C, 0x80);
    }
};

class DspEchoTest : public ::testing::Test {
protected:
    void SetUp() override { audio_stats_reset_for_tests(); }
};

TEST_F(DspEchoTest, FirImpulseResponseWithEdl1) {
    Dsp x;
    const int8_t c[8] = {-10, 20, -30, 40, -50, 60, -70, 127};
    x.w(0x6C, 0x20);
    x.w(0x6D, 0x40);
    x.w(0x7D, 0x01); // 512 stereo samples, from the next wrap on
    for (int k = 0; k < 8; k++) x.w((uint8_t)(k << 4 | 0x0F), (uint8_t)c[k]);
    x.w(0x2C, 127);
    x.w(0x3C, 0x80);
    dsp_step(x.d); // the power-on one-sample buffer wraps here
    EXPECT_EQ(x.d->st.echo_left, 512);
    EXPECT_EQ(x.d->st.echo_pos, 0);

    x.put16(0x4000, 16384);  // left impulse
    x.put16(0x4002, -16384); // right impulse
    // The newest sample meets C7 first and the oldest tap C0 last; each FIR
    // sum is (8192 x C) >> 6 = 128 x C.
    for (int s = 0; s < 9; s++) {
        dsp_step(x.d);
        int16_t l, r;
        dsp_output_peek(x.d, dsp_output_available(x.d) - 1, &l, &r);
        const int tap = s < 8 ? 128 * c[7 - s] : 0;
        EXPECT_EQ(l, (tap * 127) >> 7) << s;
        EXPECT_EQ(r, (-tap * -128) >> 7) << s;
    }
    EXPECT_EQ(x.d->st.echo_pos, 9);

    // A new EDL waits for the current buffer to wrap.
    x.w(0x7D, 0x02);
    for (int s = 9; s < 511; s++) dsp_step(x.d);
    EXPECT_EQ(x.d->st.echo_pos, 511);
    dsp_step(x.d);
    EXPECT_EQ(x.d->st.echo_pos, 0);
    EXPECT_EQ(x.d->st.echo_left, 1024);
}

TEST_F(DspEchoTest, FeedbackReturnsAfterTheEchoLength) {
    Dsp x;
    x.w(0x6C, 0x00); // echo writes on
    x.w(0x6D, 0x40);
    x.w(0x7D, 0x01);
    x.w(0x7F, 64); // C7 only: the FIR sum is the halved newest sample
    x.w(0x0D, 64); // EFB: half of the FIR sum goes back
    x.w(0x2C, 127);
    dsp_step(x.d);
    x.put16(0x4000, 16384);
    EXPECT_EQ(x.step_left(), (8192 * 127) >> 7);
    EXPECT_EQ(x.get16(0x4000), (8192 * 64) >> 7); // feedback replaced the sample
    for (int s = 1; s < 512; s++) ASSERT_EQ(x.step_left(), 0) << s;
    EXPECT_EQ(x.step_left(), (2048 * 127) >> 7);
    EXPECT_EQ(x.get16(0x4000), (2048 * 64) >> 7);
}

TEST_F(DspEchoTest, ImpulseResponseWithEdl0) {
    Dsp x;
    x.w(0x6C, 0x00);
    x.w(0x6D, 0x40); // EDL stays 0: the buffer is the one sample at $4000
    x.w(0x7F, 64);
    x.w(0x0D, 64);
    x.w(0x2C, 127);
    x.put16(0x4000, 16384);
    // Every sample reads what the previous one wrote: a quarter each time.
    const int expect[] = {8128, 2032, 508, 127, 31, 7, 1, 0};
    for (int e : expect) EXPECT_EQ(x.step_left(), e);
    EXPECT_EQ(x.d->st.echo_pos, 0);

    // Voices with EON feed the buffer with their main-mix amounts, bit 0
    // cleared; ESA changes take effect on the next sample.
    Dsp y;
    y.w(0x6C, 0x00);
    y.w(0x6D, 0x50);
    y.w(0x4D, 0x01);
    y.w(0x00, 0x7F);
    y.w(0x01, 0x40);
    y.d->st.voice[0].gain_in_use = 1;
    y.d->st.voice[0].gain_direct = 1;
    y.d->st.voice[0].gain_level = 2032;
    y.d->st.voice[0].noise_on = 1; // plays the noise value, -16384 at first
    dsp_step(y.d);
    const int out = y.d->st.voice[0].output;
    ASSERT_EQ(out, (-16384 * 2032) >> 11);
    EXPECT_EQ(y.get16(0x5000), ((out * 127) >> 6) & ~1);
    EXPECT_EQ(y.get16(0x5002), ((out * 64) >> 6) & ~1);
    y.w(0x6D, 0x60);
    dsp_step(y.d);
    EXPECT_NE(y.get16(0x6000), 0);
}

TEST_F(DspEchoTest, OutputRingFullPeekConsumeTrim) {
    Dsp x;
    x.echo_passthrough();
    auto produce = [&](uint32_t n) {
        for (uint32_t i = 0; i < n; i++) {
            const int word = 4 * (int)(x.d->st.ring_write & 4095);
            x.put16(0x4000, word);
            x.put16(0x4002, word);
            dsp_step(x.d);
        }
    };
    // Pair n of a fresh ring has left -2 x (n & 4095).
    auto left_of = [](uint32_t n) { return -2 * (int)(n & 4095); };

    produce(kDspRingPairs + 10);
    EXPECT_EQ(dsp_output_available(x.d), kDspRingPairs);
    int16_t l, r;
    dsp_output_peek(x.d, 0, &l, &r);
    EXPECT_EQ(l, left_of(0));
    dsp_output_peek(x.d, 5000, &l, &r);
    EXPECT_EQ(l, left_of(5000));
    EXPECT_EQ(r, left_of(5000));
    dsp_output_peek(x.d, kDspRingPairs - 1, &l, &r);
    EXPECT_EQ(l, left_of(kDspRingPairs - 1));
    AudioStatsBlock s;
    audio_stats_snapshot(&s);
    EXPECT_EQ(s.dropped, 10u);
    EXPECT_EQ(s.drop_runs, 1u);
    EXPECT_EQ(s.occupancy, kDspRingPairs);

    dsp_output_consume(x.d, 0); // nothing happens
    audio_stats_snapshot(&s);
    EXPECT_EQ(s.consume_calls, 0u);
    dsp_output_consume(x.d, 100);
    EXPECT_EQ(dsp_output_available(x.d), kDspRingPairs - 100);
    dsp_output_peek(x.d, 0, &l, &r);
    EXPECT_EQ(l, left_of(100));
    audio_stats_snapshot(&s);
    EXPECT_EQ(s.consumed, 100u);
    EXPECT_EQ(s.occupancy, kDspRingPairs - 100);

    int16_t out[2 * 8];
    EXPECT_EQ(dsp_output_read(x.d, out, 0), 0);
    EXPECT_EQ(dsp_output_read(x.d, out, -3), 0);
    EXPECT_EQ(dsp_output_read(x.d, out, 8), 8);
    for (int j = 0; j < 8; j++) {
        EXPECT_EQ(out[2 * j], left_of(100 + j));
        EXPECT_EQ(out[2 * j + 1], left_of(100 + j));
    }
    EXPECT_EQ(dsp_output_available(x.d), kDspRingPairs - 108);

    EXPECT_EQ(dsp_output_trim(x.d, 1000), kDspRingPairs - 108 - 1000);
    dsp_output_peek(x.d, 0, &l, &r);
    EXPECT_EQ(l, left_of(kDspRingPairs - 1000));
    EXPECT_EQ(dsp_output_trim(x.d, 5000), 0u);
    EXPECT_EQ(dsp_output_trim(x.d, 0), 1000u);
    EXPECT_EQ(dsp_output_available(x.d), 0u);
    dsp_output_consume(x.d, 50); // reduced to the occupancy: nothing
    audio_stats_snapshot(&s);
    EXPECT_EQ(s.consume_calls, 2u);

    // The counts wrap at 32 bits; slots follow count & 8191.
    x.d->st.ring_write = x.d->st.ring_read = 0xFFFFFFF0u;
    produce(40);
    EXPECT_EQ(dsp_output_available(x.d), 40u);
    EXPECT_EQ(dsp_output_read(x.d, out, 8), 8);
    EXPECT_EQ(out[0], left_of(0xFFFFFFF0u));
    EXPECT_EQ(dsp_output_available(x.d), 32u);
}

TEST_F(DspEchoTest, StateBlockRoundTripAtItsOffsets) {
    Dsp x;
    x.w(0x6C, 0x25);
    x.w(0x5D, 0x12);
    x.w(0x32, 0x34); // voice 3 pitch low
    x.w(0x33, 0x12);
    x.w(0x7D, 0x02);
    x.w(0x6D, 0x70);
    x.w(0x2F, 0x9C); // C2
    x.w(0x0C, 0x80);
    x.w(0x4C, 0x08);
    for (int i = 0; i < 300; i++) dsp_step(x.d);
    dsp_output_consume(x.d, 7);

    std::vector<uint8_t> image = state_stream_bytes([&x](StateStream* s) { dsp_save_state(x.d, s); });
    ASSERT_EQ(image.size(), kDspStateBytes);
    auto u16 = [&](size_t o) { return (unsigned)(image[o] | image[o + 1] << 8); };
    auto u32 = [&](size_t o) { return (uint32_t)u16(o) | (uint32_t)u16(o + 2) << 16; };
    EXPECT_EQ(image[0x6C], 0x25);
    EXPECT_EQ(image[0x7C], 0xFF); // ENDX: no block of these voices ended
    EXPECT_EQ(u16(0x080 + 86 * 3 + 0), 0x1234u);
    EXPECT_EQ(u16(0x330), 0x1200u);
    EXPECT_EQ(image[0x332], x.d->st.key_phase);
    EXPECT_EQ(image[0x333], 0); // mute off
    EXPECT_EQ(image[0x334], 0); // soft reset off
    EXPECT_EQ(image[0x335], 0x80);
    EXPECT_EQ(u16(0x33A), dsp_rate_table()[5]);
    EXPECT_EQ(image[0x33E], 0); // echo writes off (FLG bit 5)
    EXPECT_EQ(u16(0x342), 0x7000u);
    EXPECT_EQ(u16(0x344), 1024u);
    EXPECT_EQ(image[0x34B + 2], 0x9C);
    EXPECT_EQ(u32(0x8374), 300u);
    EXPECT_EQ(u32(0x8378), 7u);
    EXPECT_EQ(image[0x080 + 86 * 3 + 66], x.d->st.voice[3].env_mode);

    Dsp y;
    StateStreamMem in;
    state_stream_mem_init(&in, image.data(), image.size(), false);
    dsp_save_state(y.d, &in.base);
    ASSERT_FALSE(state_stream_failed(&in.base));
    EXPECT_EQ(std::memcmp(&x.d->st, &y.d->st, kDspStateBytes), 0);
    std::memcpy(y.ram.data(), x.ram.data(), y.ram.size());
    for (int i = 0; i < 500; i++) {
        dsp_step(x.d);
        dsp_step(y.d);
    }
    EXPECT_EQ(std::memcmp(&x.d->st, &y.d->st, kDspStateBytes), 0);
}

TEST_F(DspEchoTest, StateLoadSanitisesAndFailedLoadChangesNothing) {
    Dsp x;
    std::vector<uint8_t> image(kDspStateBytes);
    StateStreamMem out;
    state_stream_mem_init(&out, image.data(), image.size(), true);
    dsp_save_state(x.d, &out.base);

    image[0x34A] = 0xF9;               // FIR index
    image[0x8374] = 0x20;              // write count 20000 ($4E20)
    image[0x8375] = 0x4E;              // read count 0: occupancy 20000
    image[0x333] = 7;                  // mute
    image[0x080 + 86 * 2 + 78] = 0x40; // voice 2 key-on pending
    image[0x080 + 86 * 2 + 71] = 0xFE; // voice 2 GAIN curve
    image[0x344] = image[0x345] = 0;   // echo length 0
    image[0x346] = image[0x347] = 0;   // echo samples left 0

    Dsp y;
    StateStreamMem in;
    state_stream_mem_init(&in, image.data(), image.size(), false);
    dsp_save_state(y.d, &in.base);
    EXPECT_EQ(y.d->st.fir_index, 1);
    EXPECT_EQ(dsp_output_available(y.d), kDspRingPairs);
    EXPECT_EQ(y.d->st.ring_write, 20000u);
    EXPECT_EQ(y.d->st.mute, 1);
    EXPECT_EQ(y.d->st.voice[2].kon_pending, 1);
    EXPECT_EQ(y.d->st.voice[2].gain_curve, 2);
    EXPECT_EQ(y.d->st.echo_length, 1);
    EXPECT_EQ(y.d->st.echo_left, 1);
    for (int i = 0; i < 20; i++) dsp_step(y.d); // runs within its ranges

    // A short stream fails and leaves the record as it was.
    Dsp z;
    z.w(0x6C, 0x11);
    DspBlock before;
    std::memcpy(&before, &z.d->st, sizeof before);
    StateStreamMem shortin;
    state_stream_mem_init(&shortin, image.data(), image.size() - 1, false);
    dsp_save_state(z.d, &shortin.base);
    EXPECT_TRUE(state_stream_failed(&shortin.base));
    EXPECT_EQ(std::memcmp(&before, &z.d->st, sizeof before), 0);
}

// dsp_echo_may_write against the bytes the echo position goes on to write:
// the rest of the current pass (longer than EDL gives when EDL was lowered
// during it), then the whole buffer from its start, wrapping at the end of
// RAM; never with echo writes off.
TEST_F(DspEchoTest, EchoMayWriteTellsTheBytesTheEchoGoesOnToWrite) {
    struct Case {
        uint8_t flg, esa, edl_before, edl_after;
        int steps;
    };
    const Case cases[] = {
        {0x00, 0x40, 0x01, 0x01, 5},   // 2 KB at $4000
        {0x20, 0x40, 0x01, 0x01, 5},   // echo writes off
        {0x00, 0xFF, 0x01, 0x01, 100}, // wraps at the end of RAM
        {0x00, 0x80, 0x04, 0x01, 900}, // EDL lowered during a pass
        {0x00, 0x10, 0x00, 0x00, 3},   // EDL 0: four bytes
        {0x00, 0x00, 0x0F, 0x0F, 1},   // 30 KB at $0000
    };
    for (const Case& c : cases) {
        Dsp dsp;
        dsp.w(0x6C, c.flg);
        dsp.w(0x6D, c.esa);
        dsp.w(0x7D, c.edl_before);
        for (int k = 0; k < c.steps; k++) dsp_step(dsp.d);
        dsp.w(0x7D, c.edl_after);
        const DspBlock& st = dsp.d->st;
        std::vector<bool> written(65536, false);
        if (!(c.flg & 0x20)) {
            uint32_t pos = st.echo_pos, left = st.echo_left;
            for (int k = 0; k < 70000; k++) {
                for (int b = 0; b < 4; b++) written[(st.echo_base + 4 * pos + b) & 0xFFFF] = true;
                pos++;
                if (--left == 0) {
                    left = st.echo_length;
                    pos = 0;
                }
            }
        }
        for (uint32_t addr = 0; addr < 65536; addr += 61) {
            for (uint16_t len : {1, 2, 9}) {
                bool any = false;
                for (int b = 0; b < len; b++) any = any || written[(addr + b) & 0xFFFF];
                EXPECT_EQ(any, dsp_echo_may_write(dsp.d, (uint16_t)addr, len))
                    << "ESA " << (int)c.esa << " address " << addr << " length " << len;
            }
        }
    }
}

} // namespace
