// Frame pacing: when the frame loop may run and present the next frame.
#pragma once

#include <cstdint>
#include <cstdio>

#include "present/pacing_state.h"

struct HostSettings;
struct FrameTimingRecord;

void pacing_init();
void pacing_shutdown();
int pacing_waits_at_submit();
void pacing_wait(int submitted);
double pacing_mark_loop_start();
void pacing_resync();
void present_submit(const void* pixels, const void* mid_pixels, int width, int height,
                    int display_width, const HostSettings* settings, int paced,
                    unsigned long frame_number, const FrameTimingRecord* timing);
// Presents refused because the calling thread was already presenting
// (each would have waited on present_lock for good).
int present_nested_refusals();
double pacing_refresh_hz();   // 60 before pacing_init
const char* pacing_mode_name(int mode);
const char* pacing_mode_name_current();
int pacing_divisor();

// The frame rate of a display that refreshes at no multiple of about 60 Hz:
// the console's own rate.
constexpr double kPacingConsoleHz = 60.098811862;

// What pacing does on a display of a given rate. Pure: no clock, no window.
struct PacingDecision {
    int refresh_locked;        // rate is an integer multiple of 59.5..60.5 Hz
    int divisor;               // that multiple, 0 when not locked
    double target_hz;          // game frames per second
    int mode;                  // PacingMode
    int pairs_available;       // in-between frames can be presented in pairs
    int sync_interval;         // sync interval of a real frame (no in-between)
    int sync_interval_paired;  // sync interval of each frame of a pair
};

// display_hz <= 0: not measured. override_hz > 0 (QVR1_PRESENT_HZ accepted)
// wins over the display. framegen_on/forced are the frame-generation
// switches in force (forced without pairs falls back to the timer).
PacingDecision pacing_decide(double display_hz, double override_hz, int d3d_active,
                             int vsync_available, int framegen_on, int framegen_forced);

// QVR1_PRESENT_HZ rule: the whole text is one number within 30..240.
// Returns the rate, or 0 when the text is absent or not accepted.
double pacing_parse_override_hz(const char* text);

int flush_count_for(int divisor, int halve);
int pacing_sync_interval(int inbetween);

// Device loss of the Direct3D back end: clears the pairs, and waitable mode
// becomes dwmflush when the vertical sync stand-in is available, else timer.
void pacing_note_device_loss();

// Pacing log records (the ring is present/pacing_log.h): the header line,
// written once by pacing_init after the ring exists, and the per-present
// bookkeeping of the pacing record with, when a log is open, one record line.
void pacing_log_write_header(PacingLogRing* ring);
void pacing_log_frame(long frame_number, const FrameTimingRecord* timing);

// The pacing stall test (QVR1_PACING_TEST_STALL_*): the frame it sleeps at
// and for how long, reported in the log's header (app/frame_stats.h runs it).
struct PacingStallTest {
    int frame;
    int milliseconds;
    int stalled;
};
extern PacingStallTest g_pacing_stall;

// Clears the pacing record and restores the presenter hooks (tests).
void pacing_reset_for_test();
