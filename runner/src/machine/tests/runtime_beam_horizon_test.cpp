// The beam's horizon, up to which the interpreter bridge leaves the beam
// behind: bringing the beam up to any clock short of the horizon in one
// advance leaves it as bringing it up instruction by instruction (with the
// catch-up at every line end that the bridge once made) does, and past the
// horizon the first thing to watch (the auto-joypad read, the timer IRQ) has
// happened or starts on the next step.
#include "snes/system/console.h"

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
    int far = 0, joypad = 0, irq = 0;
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
            // line with the auto-joypad read enabled, or at the IRQ's
            // position: the next advance starts the read or fires the IRQ.
            ConsoleState at = start;
            console_advance_clock(&at, horizon);
            EXPECT_EQ(at.irq_flag, 0) << "case " << i;
            EXPECT_EQ(console_beam_horizon(&at), at.clock_anchor) << "case " << i;
            const bool read_starts = at.auto_joypad_enable && at.vpos == kVblankLine && at.hpos == 0;
            const uint32_t irq_at = at.h_irq_enable ? at.htime * kClocksPerDot : 0;
            const bool irq_line = !at.v_irq_enable || at.vpos == at.vtime;
            const bool irq_fires = (at.h_irq_enable || at.v_irq_enable) && irq_line && at.hpos == irq_at;
            EXPECT_TRUE(read_starts || irq_fires) << "case " << i << " at " << at.vpos << ":" << at.hpos;
            console_advance_clock(&at, horizon + 8);
            if (read_starts) {
                EXPECT_GT(at.auto_joypad_busy, 0) << "case " << i;
                joypad++;
            }
            if (irq_fires) {
                EXPECT_EQ(at.irq_flag, 1) << "case " << i;
                irq++;
            }
        }
    }
    EXPECT_GT(far, 100);
    EXPECT_GT(joypad, 100);
    EXPECT_GT(irq, 100);
}

// The horizon is the IRQ's position when that comes first: H alone on every
// line, V alone at the start of its line, both together at HTIME on VTIME;
// positions that do not exist leave only the auto-joypad read to watch.
TEST(BeamHorizon, StopsAtTheTimerIrqPosition) {
    struct Case {
        uint8_t h_irq, v_irq;
        uint16_t htime, vtime, hpos, vpos;
        uint8_t joypad;
        uint64_t ahead; // clocks from the anchor to the horizon; UINT64_MAX: none
    };
    const uint64_t line = kClocksPerLine;
    const Case cases[] = {
        {1, 0, 100, 0, 0, 10, 0, 400},                      // H later in this line
        {1, 0, 100, 0, 400, 10, 0, 0},                      // H here: the next advance fires
        {1, 0, 100, 0, 401, 10, 0, line - 401 + 400},       // H on the next line
        {1, 0, 340, 0, 1363, 261, 0, 1 + 1360},             // across the frame's end
        {1, 0, 341, 0, 0, 10, 0, UINT64_MAX},               // past the line: never
        {1, 0, 341, 0, 0, 10, 1, (225 - 10) * line},        // then the auto-joypad read
        {0, 1, 0, 20, 5, 10, 0, line - 5 + 9 * line},       // V at the start of line 20
        {0, 1, 0, 10, 0, 10, 0, 0},                         // V here
        {0, 1, 0, 10, 1, 10, 0, line - 1 + 261 * line},     // V passed: the next frame
        {0, 1, 0, 262, 0, 10, 0, UINT64_MAX},               // a line the frame lacks
        {1, 1, 50, 12, 300, 10, 0, line - 300 + line + 200}, // both: HTIME on VTIME
        {1, 1, 50, 10, 100, 10, 0, 100},
        {1, 1, 50, 240, 0, 10, 1, (225 - 10) * line},       // the read comes first
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const Case& k = cases[i];
        ConsoleState c{};
        c.clock_anchor = 1000;
        c.h_irq_enable = k.h_irq;
        c.v_irq_enable = k.v_irq;
        c.htime = k.htime;
        c.vtime = k.vtime;
        c.hpos = k.hpos;
        c.vpos = k.vpos;
        c.auto_joypad_enable = k.joypad;
        const uint64_t want = k.ahead == UINT64_MAX ? UINT64_MAX : c.clock_anchor + k.ahead;
        EXPECT_EQ(console_beam_horizon(&c), want) << "case " << i;
    }
}

} // namespace
