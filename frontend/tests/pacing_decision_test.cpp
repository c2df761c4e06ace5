// The pacing decision for each display rate, back end and vertical-sync
// availability, and the small rules it is made of.
#include <gtest/gtest.h>

#include "present/pacing.h"

namespace {

struct RateRow {
    double hz;
    int locked;
    int divisor;
    double target;
    int even_multiple;  // pairs possible under Direct3D
};

const RateRow kRates[] = {
    {50.0, 0, 0, kPacingConsoleHz, 0},
    {59.94, 1, 1, 59.94, 0},
    {60.0, 1, 1, 60.0, 0},
    {120.0, 1, 2, 60.0, 1},
    {144.0, 0, 0, kPacingConsoleHz, 0},  // 144 / 2 = 72 Hz is no game rate
    {180.0, 1, 3, 60.0, 0},              // odd divisor: no pairs
    {0.0, 0, 0, kPacingConsoleHz, 0},    // not measured
};

TEST(PacingDecision, EveryRateWithEveryBackEnd) {
    for (const RateRow& row : kRates) {
        for (int d3d = 0; d3d <= 1; ++d3d) {
            for (int vsync = 0; vsync <= 1; ++vsync) {
                SCOPED_TRACE(testing::Message() << row.hz << " Hz d3d=" << d3d << " vsync=" << vsync);
                const PacingDecision d = pacing_decide(row.hz, 0, d3d, vsync, 0, 0);
                EXPECT_EQ(d.refresh_locked, row.locked);
                EXPECT_EQ(d.divisor, row.divisor);
                EXPECT_DOUBLE_EQ(d.target_hz, row.target);
                int mode = kPacingTimer;
                if (row.locked) mode = d3d ? kPacingWaitable : vsync ? kPacingDwmFlush : kPacingTimer;
                EXPECT_EQ(d.mode, mode);
                EXPECT_EQ(d.pairs_available, row.even_multiple && d3d);
                // Waitable presents wait one game frame of refreshes; the other
                // modes let the wait alone set the rhythm.
                EXPECT_EQ(d.sync_interval, mode == kPacingWaitable ? row.divisor : 0);
            }
        }
    }
}

TEST(PacingDecision, InBetweenFramesAndForcing) {
    // 120 Hz under Direct3D with frame generation: each frame of a pair waits
    // one refresh.
    PacingDecision d = pacing_decide(120.0, 0, 1, 0, 1, 0);
    EXPECT_EQ(d.mode, kPacingWaitable);
    EXPECT_EQ(d.pairs_available, 1);
    EXPECT_EQ(d.sync_interval, 2);
    EXPECT_EQ(d.sync_interval_paired, 1);

    // Forced at 60 Hz: no pairs, so the timer takes over.
    d = pacing_decide(60.0, 0, 1, 1, 1, 1);
    EXPECT_EQ(d.mode, kPacingTimer);
    EXPECT_EQ(d.pairs_available, 0);
    EXPECT_EQ(d.refresh_locked, 1);

    // Forced where pairs exist keeps the waitable mode.
    d = pacing_decide(120.0, 0, 1, 0, 1, 1);
    EXPECT_EQ(d.mode, kPacingWaitable);

    // Forcing without frame generation on changes nothing.
    d = pacing_decide(60.0, 0, 0, 1, 0, 1);
    EXPECT_EQ(d.mode, kPacingDwmFlush);
}

TEST(PacingDecision, OverrideRateWinsOverTheDisplay) {
    const PacingDecision d = pacing_decide(120.0, 75.0, 1, 1, 0, 0);
    EXPECT_EQ(d.refresh_locked, 0);
    EXPECT_EQ(d.divisor, 0);
    EXPECT_EQ(d.mode, kPacingTimer);
    EXPECT_DOUBLE_EQ(d.target_hz, 75.0);
    EXPECT_EQ(d.pairs_available, 0);
}

TEST(PacingDecision, OverrideText) {
    const struct {
        const char* text;
        double rate;
    } cases[] = {
        {"75", 75.0}, {"30", 30.0}, {"240", 240.0}, {"59.94", 59.94}, {"300", 0.0},
        {"20", 0.0},  {"75x", 0.0}, {"", 0.0},      {"nan", 0.0},     {"inf", 0.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(pacing_parse_override_hz(c.text), c.rate) << c.text;
    EXPECT_DOUBLE_EQ(pacing_parse_override_hz(nullptr), 0.0);
}

TEST(PacingDecision, SyncIntervalAndFlushCount) {
    const struct {
        int divisor, halve, sync, flush;
    } cases[] = {
        {0, 0, 1, 1}, {-3, 1, 1, 1}, {1, 1, 1, 1}, {2, 0, 2, 2},
        {2, 1, 1, 1}, {3, 1, 3, 3},  {4, 1, 2, 2}, {6, 1, 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sync_interval_for(c.divisor, c.halve), c.sync) << c.divisor << "/" << c.halve;
        EXPECT_EQ(flush_count_for(c.divisor, c.halve), c.flush) << c.divisor << "/" << c.halve;
    }
}

TEST(PacingDecision, ModeNames) {
    EXPECT_STREQ(pacing_mode_name(kPacingTimer), "timer");
    EXPECT_STREQ(pacing_mode_name(kPacingWaitable), "waitable");
    EXPECT_STREQ(pacing_mode_name(kPacingDwmFlush), "dwmflush");
    EXPECT_STREQ(pacing_mode_name(7), "timer");
}

}  // namespace
