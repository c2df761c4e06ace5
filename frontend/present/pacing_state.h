// The pacing record and its seams, shared by the pacing (present/pacing.h)
// and the display thread it hands in-between frames to
// (present/framegen.h): the modes, the record, the presenter hooks both
// present through, the counter clock and the thread priority.
#pragma once

#include <cstdint>
#include <cstdio>

#include "thread_priority.h"

struct HostSettings;
struct PacingLogRing;
struct PresentStatsSample;

// Pacing modes. On this platform "dwmflush" is served by the swap's vertical
// sync (swap interval = divisor), and "waitable" needs a Direct3D back end.
enum PacingMode { kPacingTimer = 0, kPacingWaitable = 1, kPacingDwmFlush = 2 };

struct PacingState {
    int64_t frequency;
    int mode;
    int refresh_locked;
    int divisor;
    int timer_fallback;
    int timer_resolution_raised;  // never on this platform
    int initialised;
    int vsync;                    // the swap waits for vertical sync (dwmflush stand-in)
    int presented_since_wait;     // a present happened since the last pacing_wait
    double target_hz;
    double display_hz;
    double frame_ticks;
    double half_frame_ticks;
    double deadline;
    // Times in ticks, 0 = none.
    double frame_start;
    double loop_start;
    double wait_start;
    double wake_time;
    double previous_wake;
    double submit_time;
    double previous_submit;
    double previous_record_time;
    double last_record_end;
    // Per-frame measurements, milliseconds.
    double work_ms;
    double wait_ms;
    double late_ms;
    double gap_ms;
    double wake_interval_ms;
    double submit_interval_ms;
    double submit_error_ms;
    double stats_ms;
    double previous_log_ms;
    double present_interval_ms;
    double present_ms;
    // In-between frame results.
    int wait_timeout;
    int mid_presented;
    double mid_present_start;
    double mid_submit_error_ms;
    double mid_present_ms;
    double real_to_mid_ms;
    long mid_after_frame;
    // Interpreter counter snapshots.
    uint64_t interp_steps;
    uint32_t interp_entries;
    uint64_t interp_banks[256];
    uint32_t overruns;
    uint32_t mid_skips;
    const char* clock_source;     // "hardware", "override", "dwm" or "display"
    const char* thread_priority;  // "mmcss-games", "above-normal" or "normal"
    void* task;
    FILE* log_file;
    PacingLogRing* log;
    unsigned long main_tid;
};

extern PacingState g_pacing;

// Seam between pacing and the presenter. Defaults call the presenter
// (present/presenter.h); tests install their own to stand in for a back end.
struct PacingPresentHooks {
    void (*present)(const void* pixels, int width, int height, int display_width,
                    const HostSettings* settings, int sync_interval);
    int (*d3d_active)();
    int (*backend_active)();        // a back end (Direct3D or OpenGL) is active
    void (*device_loss)();
    double (*display_hz)();         // measured display rate, 0 when unknown
    int (*enable_vsync)(int interval);  // 1 when the swap now waits that many refreshes
    int (*wait_frame_latency)(int milliseconds);  // 1 signalled, 0 timed out; may be null
    // The pacing log's view of the back end; each may be null.
    void (*frame_statistics)(PresentStatsSample* sample);
    const char* (*error_text)();
    unsigned (*max_frame_latency)();
};
// Null restores the presenter's functions.
void pacing_set_present_hooks(const PacingPresentHooks* hooks);
const PacingPresentHooks* pacing_present_hooks();

double qpc_now();             // performance counter in ticks
// Milliseconds of counter ticks.
double pacing_ticks_to_ms(double ticks);

// Sync interval of a present at a divisor; halve: one frame of a pair.
int sync_interval_for(int divisor, int halve);

// Thread priority: no multimedia scheduler here; the calling thread runs a
// few nice steps above the process's base value (as far as the user's limit
// allows; thread_priority.h). The text is "above-normal" only when the raise
// took effect, else "normal" (and the handle stays null, the thread at the
// base); reverting puts the base back and is called on the thread that was
// raised. Only the main and the display thread are raised this way.
const char* thread_boost_priority(void** task);
void thread_revert_priority(void* task);
void process_disable_power_throttling();
