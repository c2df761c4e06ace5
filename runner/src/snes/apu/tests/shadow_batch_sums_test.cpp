// The dry sums and the interpolation audit of a batch of recorded voices,
// with the widest vectors the processor has against SSE2 alone, on batches
// filled directly: samples over the whole 16-bit range (beyond what the
// decoder gives, so that the S-DSP's sum of three terms wraps and the
// audit's differences no longer fit 16 bits), noise voices, one to three
// voices and every batch length.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/apu/audio_stats.h"
#include "dsp_test_rng.h"
#include "snes/apu/shadow_mixer.h"
#include "snes/apu/shadow_wide.h"

namespace {

using dsp_test::Rng;

struct FlushView {
    AudioStatsBlock stats;
    std::vector<uint8_t> shadow;
};

// Samples near full scale where wide, else over the decoder's range.
FlushView flush_batch(uint32_t seed, uint32_t n, int slots, bool wide, bool noise, bool sse2_only) {
    audio_stats_reset_for_tests();
    shadow_wide_use_sse2_only_for_tests(sse2_only);
    ShadowMixer* shadow = shadow_create();
    shadow->armed = 0;
    shadow->one_by_one = 0;
    Rng rng{seed};
    ShadowBatch& b = shadow->batch;
    shadow_batch_open(shadow);
    b.limit = kShadowDecimation;
    b.count = n;
    b.active = slots == 1 ? 0x0004 : slots == 2 ? 0x0104 : 0x1104;
    for (int k = 0; k < kShadowSparseVoices; k++) {
        for (int j = 0; j < kShadowDecimation; j++) {
            int16_t s[4];
            for (int16_t& v : s)
                v = wide ? (int16_t)(rng.next() % 4 == 0 ? rng.range(-32768, 32767)
                                                         : (rng.next() & 1 ? 32767 - rng.range(0, 99)
                                                                           : -32768 + rng.range(0, 99)))
                         : (int16_t)rng.range(-16384, 16383);
            std::memcpy(&b.samples[k][j], s, 8);
            b.pos[k][j] = (uint8_t)rng.next();
            b.level[k][j] = (uint16_t)rng.range(0, 0x7FF);
            b.vol[k][j] = (uint16_t)rng.next();
            b.noise_on[k][j] = noise && rng.next() % 5 == 0;
        }
    }
    for (int j = 0; j < kShadowDecimation; j++) {
        b.noise[j] = (int16_t)rng.range(-16384, 16383);
        b.mix[j][0] = rng.range(-32768, 32767);
        b.mix[j][1] = rng.range(-32768, 32767);
        b.mvol[j][0] = (int8_t)rng.next();
        b.mvol[j][1] = (int8_t)rng.next();
    }
    shadow_flush(shadow);
    FlushView out;
    audio_stats_snapshot(&out.stats);
    const auto* p = reinterpret_cast<const uint8_t*>(shadow);
    out.shadow.assign(p, p + offsetof(ShadowMixer, one_by_one));
    shadow_free(shadow);
    shadow_wide_use_sse2_only_for_tests(false);
    return out;
}

TEST(ShadowBatchSums, WideVectorsMatchSse2OnFilledBatches) {
    Rng rng{0x5a11ce5u};
    for (uint32_t n = 1; n <= (uint32_t)kShadowDecimation; n++) {
        for (int slots = 1; slots <= kShadowSparseVoices; slots++) {
            for (int mode = 0; mode < 4; mode++) {
                const bool wide = mode & 1, noise = mode & 2;
                const uint32_t seed = rng.next() | 1;
                const FlushView sse2 = flush_batch(seed, n, slots, wide, noise, true);
                const FlushView best = flush_batch(seed, n, slots, wide, noise, false);
                ASSERT_EQ(0, std::memcmp(&sse2.stats, &best.stats, sizeof(AudioStatsBlock)))
                    << "n " << n << " slots " << slots << " mode " << mode;
                ASSERT_EQ(sse2.shadow, best.shadow) << "n " << n << " slots " << slots << " mode " << mode;
            }
        }
    }
    audio_stats_reset_for_tests();
}

} // namespace
