// The eight voices computed side by side against the same voices one at a
// time, from random states: ordinary ones and ones only a loaded state can
// hold (levels past 2047, samples and noise outside 15 bits, any envelope
// mode), with key events, soft reset and register writes between samples.
// Outputs, registers, the whole state and the audit statistics must agree to
// the bit, with and without a shadow mixer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "snes/apu/audio_stats.h"
#include "snes/apu/dsp.h"
#include "dsp_test_rng.h"
#include "snes/apu/shadow_mixer.h"
#include "util/state_stream.h"

namespace {

using dsp_test::Rng;

// A random state block; `wild` leaves every byte random (as a loaded state
// may), otherwise levels, samples and noise stay in their usual ranges.
std::vector<uint8_t> random_block(Rng& rng, bool wild) {
    DspBlock b;
    std::memset(&b, 0, sizeof b);
    auto* bytes = reinterpret_cast<uint8_t*>(&b);
    for (size_t i = 0; i < offsetof(DspBlock, ring); i++) bytes[i] = (uint8_t)rng.next();
    for (int v = 0; v < 8; v++) {
        DspVoice& vo = b.voice[v];
        vo.pmon = v == 0 ? vo.pmon : 0; // voice 0 ignores it; others would force one at a time
        if (!wild) {
            vo.pitch &= 0x3FFF;
            vo.level %= 2048;
            for (int16_t& x : vo.samples) x = (int16_t)rng.range(-16384, 16383);
            vo.hist1 = (int16_t)rng.range(-16384, 16383);
            vo.hist2 = (int16_t)rng.range(-16384, 16383);
            const uint8_t modes[] = {kDspEnvAttack, kDspEnvDecay, kDspEnvSustain, kDspEnvRelease};
            vo.env_mode = modes[rng.next() % 4];
            if (rng.next() % 4 == 0) vo.level = 0;
        }
    }
    if (!wild) b.noise = (int16_t)rng.range(-16384, 16383);
    b.echo_length = (uint16_t)(rng.range(1, 4) * 512);
    b.echo_left = (uint16_t)rng.range(1, b.echo_length);
    b.echo_pos = (uint16_t)rng.range(0, 1023);
    b.soft_reset = rng.next() % 8 == 0;
    b.ring_write = b.ring_read = 0;
    return std::vector<uint8_t>(bytes, bytes + sizeof b);
}

struct PathRun {
    std::vector<int16_t> out;
    std::vector<uint8_t> regs;
    std::vector<uint8_t> state;
    AudioStatsBlock stats;
};

PathRun run(const std::vector<uint8_t>& ram0, const std::vector<uint8_t>& block, uint32_t seed,
        bool scalar, bool shadow) {
    audio_stats_reset_for_tests();
    dsp_use_scalar_voices_for_tests(scalar);
    std::vector<uint8_t> ram = ram0;
    DspState* dsp = dsp_create(ram.data());
    if (!shadow) {
        shadow_free(dsp->shadow);
        dsp->shadow = nullptr;
    } else {
        dsp->shadow->armed = 0;
    }
    StateStreamMem in;
    state_stream_mem_init(&in, const_cast<uint8_t*>(block.data()), block.size(), false);
    dsp_save_state(dsp, &in.base);
    EXPECT_FALSE(state_stream_failed(&in.base));
    Rng rng{seed};
    PathRun r;
    for (int i = 0; i < 600; i++) {
        if (rng.next() % 16 == 0) {
            // Key events, flags, volumes, pitches, envelopes, without modulation.
            static const uint8_t regs[] = {0x4C, 0x5C, 0x6C, 0x3D, 0x4D, 0x0C, 0x1C, 0x7C};
            uint8_t reg = regs[rng.next() % sizeof regs];
            if (rng.next() % 2) reg = (uint8_t)((rng.next() % 8) << 4 | rng.range(0, 7));
            dsp_write(dsp, reg, (uint8_t)rng.next());
        }
        dsp_step(dsp);
        int16_t pair[2];
        dsp_output_read(dsp, pair, 1);
        r.out.push_back(pair[0]);
        r.out.push_back(pair[1]);
        for (int v = 0; v < 8; v++) {
            r.regs.push_back(dsp_read(dsp, (uint8_t)(v << 4 | 8)));
            r.regs.push_back(dsp_read(dsp, (uint8_t)(v << 4 | 9)));
        }
    }
    const auto* st = reinterpret_cast<const uint8_t*>(&dsp->st);
    r.state.assign(st, st + sizeof dsp->st);
    audio_stats_snapshot(&r.stats);
    dsp_free(dsp);
    dsp_use_scalar_voices_for_tests(false);
    return r;
}

TEST(DspVoicePaths, SideBySideMatchesOneAtATime) {
    Rng rng{20240607u};
    std::vector<uint8_t> ram(65536);
    for (uint8_t& b : ram) b = (uint8_t)rng.next();
    for (int round = 0; round < 24; round++) {
        const bool wild = round % 3 == 2;
        const bool shadow = round % 2 == 0;
        const std::vector<uint8_t> block = random_block(rng, wild);
        const uint32_t seed = rng.next() | 1;
        const PathRun fast = run(ram, block, seed, false, shadow);
        const PathRun slow = run(ram, block, seed, true, shadow);
        ASSERT_EQ(fast.out, slow.out) << "round " << round;
        ASSERT_EQ(fast.regs, slow.regs) << "round " << round;
        ASSERT_EQ(fast.state, slow.state) << "round " << round;
        EXPECT_EQ(0, std::memcmp(&fast.stats, &slow.stats, sizeof fast.stats)) << "round " << round;
    }
    audio_stats_reset_for_tests();
}

} // namespace
