// Frame pacing: when the frame loop may run and present the next frame.
#pragma once

#include <cstdint>
#include <cstdio>

struct HostSettings;
struct FrameTimingRecord;
struct PacingLogRing;
struct PresentStatsSample;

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
double qpc_now();             // performance counter in ticks

// Pacing modes. On this platform "dwmflush" is served by the swap's vertical
// sync (swap interval = divisor), and "waitable" needs a Direct3D back end.
enum PacingMode { kPacingTimer = 0, kPacingWaitable = 1, kPacingDwmFlush = 2 };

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

int sync_interval_for(int divisor, int halve);
int flush_count_for(int divisor, int halve);
int pacing_sync_interval(int inbetween);

// Thread priority: no multimedia scheduler here, so the text is always the
// neutral "above-normal" and the handle stays null.
const char* thread_boost_priority(void** task);
void thread_revert_priority(void* task);
void process_disable_power_throttling();

// Device loss of the Direct3D back end: clears the pairs, and waitable mode
// becomes dwmflush when the vertical sync stand-in is available, else timer.
void pacing_note_device_loss();

// Milliseconds of counter ticks.
double pacing_ticks_to_ms(double ticks);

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
    const char* thread_priority;  // "mmcss-games" or "above-normal"
    void* task;
    FILE* log_file;
    PacingLogRing* log;
    unsigned long main_tid;
};

extern PacingState g_pacing;

// Seam between pacing and the presenter. Defaults call the presenter; tests
// install their own to stand in for a back end.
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

// Clears the pacing record and restores the presenter hooks (tests).
void pacing_reset_for_test();
