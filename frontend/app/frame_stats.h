// Frame statistics and the timing hand-off to the pacing log.
#pragma once

#include <cstdint>

#include "app/frame_timing.h"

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
};

struct PacingStallTest {
    int frame;
    int milliseconds;
    int stalled;
};

extern FrameClock g_frame_clock;
extern PacingStallTest g_pacing_stall;

double host_clock_now();
double host_clock_ticks();   // ticks per second
void frame_clock_init(FrameClock* clock);
void frame_clock_reanchor(FrameClock* clock, double now);
void frame_clock_note_work(FrameClock* clock, double work_ticks);
void frame_work_report(const FrameClock* clock, const FrameWorkBreakdown* breakdown,
                       double work_ticks);
void frame_clock_summary(const FrameClock* clock);
void frame_timing_submit(const FrameWorkBreakdown* breakdown, double framegen_ticks);
void pacing_test_stall_init(PacingStallTest* record);
void pacing_test_stall_frame(PacingStallTest* record, long host_frame);
