// The beam's horizon, up to which the interpreter bridge leaves the beam
// behind: bringing the beam up to any clock short of the horizon in one
// advance leaves it as bringing it up instruction by instruction (with the
// catch-up at every line end that the bridge once made) does, and past the
// horizon the first thing to watch has happened or starts on the next step.
#include "snes/console.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Beam {
    uint64_t clock_anchor;
    uint16_t hpos, vpos, auto_joypad_busy;
    uint8_t irq_flag, in_vblank;
};

Beam get(const ConsoleState* c) {
    return Beam{c->clock_anchor, c->hpos, c->vpos, c->auto_joypad_busy, c->irq_flag, c->in_vblank};
}

bool same(const Beam& a, const Beam& b) {
    return a.clock_anchor == b.clock_anchor && a.hpos == b.hpos && a.vpos == b.vpos &&
           a.auto_joypad_busy == b.auto_joypad_busy && a.irq_flag == b.irq_flag && a.in_vblank == b.in_vblank;
}

TEST(BeamHorizon, LeavingTheBeamBehindUpToItChangesNothing) {
    uint32_t seed = 777;
    auto next = [&](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const uint16_t vpos_picks[] = {0, 100, 223, 224, 225, 226, 261};
    int far = 0, joypad = 0;
    for (int i = 0; i < 3000; ++i) {
        ConsoleState start{};
        start.clock_anchor = 500000 + next(1000);
        start.hpos = static_cast<uint16_t>(next(4) == 0 ? 0 : next(kClocksPerLine));
        start.vpos = next(2) ? vpos_picks[next(7)] : static_cast<uint16_t>(next(kLinesPerFrame));
        start.auto_joypad_enable = next(2);
        start.auto_joypad_busy = static_cast<uint16_t>(next(4) == 0 ? next(kAutoJoypadClocks + 1) : 0);
        start.h_irq_enable = next(6) == 0;
        start.v_irq_enable = next(6) == 0;
        start.htime = static_cast<uint16_t>(next(340));
        start.vtime = static_cast<uint16_t>(next(262));
        start.in_vblank = start.vpos >= kVblankLine;
        const uint64_t horizon = console_beam_horizon(&start);
        ASSERT_GE(horizon, start.clock_anchor) << "case " << i;
        if (horizon == start.clock_anchor) continue; // watched: brought up at every step
        // A clock short of the horizon (up to three frames on when there is none).
        const uint64_t span = horizon == UINT64_MAX ? 3ull * kClocksPerFrame : horizon - start.clock_anchor;
        const uint64_t target = start.clock_anchor + (next(3) == 0 ? span - 1 : next(static_cast<uint32_t>(span)));
        far += horizon == UINT64_MAX || span > kClocksPerLine;
        ConsoleState lazy = start, stepwise = start;
        console_advance_clock(&lazy, target);
        // Instruction by instruction, caught up at every line end as well.
        uint64_t clock = start.clock_anchor;
        while (clock < target) {
            uint64_t step = 6 + next(60);
            const uint64_t line_end = clock + (kClocksPerLine - stepwise.hpos);
            if (clock + step > line_end) step = line_end - clock;
            if (clock + step > target) step = target - clock;
            clock += step;
            console_advance_clock(&stepwise, clock);
        }
        ASSERT_TRUE(same(get(&lazy), get(&stepwise)))
            << "case " << i << " hpos " << start.hpos << " vpos " << start.vpos << " target +"
            << target - start.clock_anchor;
        // Nothing to watch has started on the way.
        EXPECT_EQ(lazy.irq_flag, start.irq_flag) << "case " << i;
        EXPECT_EQ(lazy.auto_joypad_busy, 0) << "case " << i;
        if (horizon != UINT64_MAX) {
            // At the horizon the beam stands at the first dot of the vblank
            // line with the auto-joypad read enabled: the next advance starts it.
            ConsoleState at = start;
            console_advance_clock(&at, horizon);
            EXPECT_EQ(at.vpos, kVblankLine) << "case " << i;
            EXPECT_EQ(at.hpos, 0) << "case " << i;
            EXPECT_EQ(console_beam_horizon(&at), at.clock_anchor) << "case " << i;
            console_advance_clock(&at, horizon + 8);
            EXPECT_GT(at.auto_joypad_busy, 0) << "case " << i;
            joypad++;
        }
    }
    EXPECT_GT(far, 100);
    EXPECT_GT(joypad, 100);
}

} // namespace
