// Frame statistics and the timing hand-off to the pacing log.
#pragma once

#include <cstdint>

#include "app/frame_timing.h"
#include "present/pacing.h"   // PacingStallTest

struct FrameClock {
    double ticks_per_second;
    double ticks_per_frame;
    double work_total;
    double work_max;
    uint64_t reanchors;
    uint64_t frames;
    double active_time;
    uint64_t intervals;
    double interval_min;
    double interval_max;
    uint64_t long_intervals;
    uint64_t present_waits;
    double present_wait_total;
    double present_wait_max;
    double last_present;      // time of the previous paced present; 0 = none since the last re-anchor
};

extern FrameClock g_frame_clock;

double host_clock_now();
double host_clock_ticks();   // ticks per second
// The counter's time base as the fraction numerator / denominator
// nanoseconds per tick: 1,000,000,000 over the frequency's low 32 bits, or
// 1 / 1 when the system reports a frequency of 0.
void host_clock_ratio(uint32_t* numerator, uint32_t* denominator);
void host_clock_ratio_for(uint64_t frequency, uint32_t* numerator, uint32_t* denominator);
// Ticks per second from the ratio: 1,000,000,000 x denominator / numerator.
double host_clock_ticks_from_ratio(uint32_t numerator, uint32_t denominator);
void frame_clock_init(FrameClock* clock);
void frame_clock_reanchor(FrameClock* clock, double now);
void frame_clock_note_work(FrameClock* clock, double work_ticks);
// One paced present at time now: counts the frame and the interval since the
// previous present (none across a re-anchor). An interval longer than one
// and a half frame periods counts as long. frame_timing_submit calls it for
// g_frame_clock.
void frame_clock_note_present(FrameClock* clock, double now);
// Time spent handing one frame to the presenter (its wait included).
void frame_clock_note_present_wait(FrameClock* clock, double wait_ticks);
void frame_work_report(const FrameClock* clock, const FrameWorkBreakdown* breakdown,
                       double work_ticks);
void frame_clock_summary(const FrameClock* clock);
// Fills g_frame_timing and presents the frame with paced_submit set; notes
// the present and its wait in g_frame_clock.
void frame_timing_submit(const FrameWorkBreakdown* breakdown, double framegen_ticks);
void pacing_test_stall_init(PacingStallTest* record);
// Sleeps once per run, at the stall frame, and marks the record stalled.
void pacing_test_stall_frame(PacingStallTest* record, long host_frame);

// Test seam: the sleep of the stall test (null restores SDL_Delay).
using FrameStatsSleeper = void (*)(uint32_t milliseconds);
void frame_stats_set_sleeper_for_test(FrameStatsSleeper sleeper);
