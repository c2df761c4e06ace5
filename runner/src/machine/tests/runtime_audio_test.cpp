#include "runtime_fixture.h"

#include "snes/apu/apu_sync.h"
#include "snes/apu/apu.h"
#include "snes/system/console.h"
#include "snes/apu/dsp.h"

namespace {

struct AudioTest : RuntimeTest {
    DspState* dsp = nullptr;
    void SetUp() override {
        RuntimeTest::SetUp();
        boot({0x80, 0xFE});
        dsp = runtime_console()->apu->dsp;
        dsp->st.ring_read = dsp->st.ring_write = 0;
        g_resampler = ApuResampler{0.0, 0, 0, 0, 0, -1.0};
        g_audio_fade = AudioFadeState{};
    }
    void TearDown() override {
        audio_set_rate(32040);
        RuntimeTest::TearDown();
    }
    // Appends n pairs; pair k (counting from the ring's first) is (f(k), -f(k)).
    template <typename F>
    void fill(uint32_t n, F f) {
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t k = dsp->st.ring_write - dsp->st.ring_read;
            int16_t v = static_cast<int16_t>(f(k));
            dsp->st.ring[dsp->st.ring_write & kDspRingMask][0] = v;
            dsp->st.ring[dsp->st.ring_write & kDspRingMask][1] = static_cast<int16_t>(-v);
            dsp->st.ring_write++;
        }
    }
    std::vector<int16_t> render(int n) {
        std::vector<int16_t> out(2 * static_cast<size_t>(n), 0x5555);
        audio_render(out.data(), n);
        return out;
    }
};

} // namespace

TEST_F(AudioTest, AtTheTargetFillTheStepIsTheRateRatio) {
    fill(2136, [](uint32_t k) { return 10 * k; });
    std::vector<int16_t> out = render(100); // 32040 Hz: one pair per pair
    for (int i = 0; i < 100; ++i) ASSERT_EQ(out[2 * i], 10 * i) << i;
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[3], -10);
    EXPECT_EQ(dsp->st.ring_read, 100u);

    g_resampler = ApuResampler{0.0, 0, 0, 0, 0, -1.0};
    dsp->st.ring_read = 0; // 2136 pairs again
    audio_set_rate(64080);
    out = render(100); // half steps, interpolated
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 5);
    EXPECT_EQ(out[4], 10);
    EXPECT_EQ(dsp->st.ring_read, 50u);
}

TEST_F(AudioTest, AFullRingCapsTheRatio) {
    fill(8000, [](uint32_t) { return 0; });
    render(200); // step 1.005: 201 pairs consumed
    const double consumed = dsp->st.ring_read + g_resampler.position;
    EXPECT_NEAR(consumed, 201.0, 1e-6);
}

TEST_F(AudioTest, UnderrunFadesOutThenInOver64Pairs) {
    fill(10, [](uint32_t) { return 6400; });
    std::vector<int16_t> out = render(100);
    // Nine pairs made (two are needed for each interpolation), then the last
    // pair fades to 0 over 64 pairs, then silence.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(out[2 * i], 6400) << i;
    for (int j = 0; j < 64; ++j) ASSERT_EQ(out[2 * (9 + j)], 6400 * (64 - j) / 64) << j;
    for (int i = 73; i < 100; ++i) ASSERT_EQ(out[2 * i], 0) << i;
    EXPECT_EQ(out[2 * 9 + 1], -6400);
    // The next pairs made fade in from 0.
    fill(2000, [](uint32_t) { return 6400; });
    out = render(70);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(out[2 * i], 6400 * i / 64) << i;
    EXPECT_EQ(out[2 * 64], 6400);
}

TEST_F(AudioTest, ResumeFadesFromTheHeldSampleOver128Frames) {
    fill(2136, [](uint32_t) { return 0; });
    g_audio_fade.last_left = 12800;
    g_audio_fade.last_right = -12800;
    audio_set_paused(1);
    audio_set_paused(0);
    EXPECT_EQ(g_audio_fade.steps, 128);
    EXPECT_EQ(g_audio_fade.hold, 30);
    std::vector<int16_t> out = render(130);
    EXPECT_EQ(out[0], 127 * 12800 / 128); // 127/128 held, 1/128 live (0)
    EXPECT_EQ(out[1], -127 * 12800 / 128);
    EXPECT_EQ(out[2 * 127], 0); // the 128th frame is all live
    EXPECT_EQ(g_audio_fade.steps, 0);

    // A resume with the hold pending trims a grown ring to 1068 pairs and
    // restarts the fade; with nothing to drop the hold counts down.
    fill(3000, [](uint32_t) { return 0; });
    audio_set_paused(0);
    EXPECT_EQ(dsp_output_available(dsp), 1068u);
    EXPECT_EQ(g_audio_fade.steps, 128);
    EXPECT_EQ(g_audio_fade.hold, 30);
    audio_set_paused(0);
    EXPECT_EQ(g_audio_fade.hold, 29);
    // Pausing clears hold and fade.
    audio_set_paused(1);
    EXPECT_EQ(g_audio_fade.hold, 0);
    EXPECT_EQ(g_audio_fade.steps, 0);
}

TEST(AudioRate, OutsideTheRangeKeepsTheRate) {
    audio_set_rate(48000);
    audio_set_rate(7999);
    EXPECT_EQ(audio_output_rate(), 48000.0);
    audio_set_rate(192001);
    EXPECT_EQ(audio_output_rate(), 48000.0);
    audio_set_rate(8000);
    EXPECT_EQ(audio_output_rate(), 8000.0);
    audio_set_rate(192000);
    EXPECT_EQ(audio_output_rate(), 192000.0);
    audio_set_rate(32040);
}
