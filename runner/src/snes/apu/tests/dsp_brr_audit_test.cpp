// The BRR audit of a block decoded from a history within 15 bits is counted
// as sixteen equal samples without running the reference decoder; with the
// reference decoder run on every block (the path it replaces) the audio
// statistics must be the same to the bit. Random blocks of every filter and
// shift (13-15 included), looping and ending, are decoded one after another
// by two voices, with the filter history now and then set to values outside
// 15 bits as a loaded state may hold them, which take the full audit either
// way.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/apu/audio_stats.h"
#include "snes/apu/dsp.h"
#include "dsp_test_rng.h"

namespace {

using dsp_test::Rng;

struct DecodeRun {
    AudioStatsBlock stats;
    std::vector<int16_t> samples;
};

DecodeRun decode_all(bool full) {
    dsp_use_full_brr_audits_for_tests(full);
    std::vector<uint8_t> ram(65536, 0);
    Rng rng{0xB1234567u};
    for (int i = 0x1000; i < 0xF000; i++) ram[i] = (uint8_t)rng.next();
    DspState* dsp = dsp_create(ram.data());
    dsp_reset(dsp);
    audio_stats_reset_for_tests();
    DecodeRun run{};
    for (int step = 0; step < 3000; step++) {
        const int v = step & 1;
        DspVoice& vo = dsp->st.voice[v];
        vo.brr_addr = (uint16_t)(0x1000 + 9 * rng.range(0, 6000));
        vo.end_loop = 0;
        if (rng.range(0, 7) == 0) {
            vo.hist1 = (int16_t)rng.next();
            vo.hist2 = (int16_t)rng.next();
        } else if (rng.range(0, 3) == 0) {
            vo.hist1 = (int16_t)(rng.range(-16384, 16383));
            vo.hist2 = (int16_t)(rng.range(-16384, 16383));
        }
        dsp_decode_brr_block(dsp, v);
        run.samples.insert(run.samples.end(), vo.samples + 3, vo.samples + 19);
    }
    audio_stats_snapshot(&run.stats);
    dsp_free(dsp);
    dsp_use_full_brr_audits_for_tests(false);
    return run;
}

TEST(DspBrrAudit, InRangeShortcutMatchesReferenceDecoder) {
    const DecodeRun full = decode_all(true);
    const DecodeRun fast = decode_all(false);
    EXPECT_EQ(full.samples, fast.samples);
    EXPECT_EQ(full.stats.brr_count, fast.stats.brr_count);
    EXPECT_EQ(full.stats.brr_mismatch, fast.stats.brr_mismatch);
    EXPECT_EQ(std::memcmp(&full.stats.brr_sq_sum, &fast.stats.brr_sq_sum, sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(&full.stats.brr_max, &fast.stats.brr_max, sizeof(double)), 0);
    EXPECT_EQ(full.stats.brr_mismatch_addr, fast.stats.brr_mismatch_addr);
    EXPECT_EQ(full.stats.brr_mismatch_index, fast.stats.brr_mismatch_index);
    EXPECT_EQ(full.stats.brr_mismatch_dsp, fast.stats.brr_mismatch_dsp);
    EXPECT_EQ(full.stats.brr_mismatch_shadow, fast.stats.brr_mismatch_shadow);
    // Every block's sixteen samples were audited.
    EXPECT_EQ(fast.stats.brr_count, 3000u * 16u);
    audio_stats_reset_for_tests();
}

} // namespace
