// Frame pacing: measures the display, chooses how to wait for each frame
// (the timer, or the swap's vertical sync standing in for the compositor
// flush), and runs every paced present: wait, present under present_lock,
// pacing-log record, in-between hand-over. The record it keeps, the hooks it
// presents through and its clock are present/pacing_state.h, shared with the
// display thread below it.
#include "present/pacing.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "app/frame_timing.h"
#include "util/env.h"
#include "util/output_file.h"
#include "framegen_capture.h"
#include "framegen_classify.h"
#include "interp/interp_bridge.h"
#include "present/framegen.h"
#include "present/pacing_log.h"
#include "present/presenter.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Chooses a waiting method once and then carries each frame through it. pacing_init reads the
// display rate and the environment, lets pacing_decide pick a mode and stores the result in
// g_pacing, which the other functions share. present_submit then takes a frame through the wait
// (if the mode waits at submit), the timestamps, the locked present, the log record and the
// in-between hand-over. Until pacing_init has finished, and after pacing_shutdown, frames are
// presented without waiting or logging. Times are counter ticks held as doubles, where 0 in a
// previous-time field means there is nothing to measure from.
static inline void cpu_pause() { _mm_pause(); }
#else
// Without a pause hint the final spin in pacing_sleep_until simply rereads the clock.
static inline void cpu_pause() {}
#endif

// Within this code the stall settings are only reported, in the log header.
PacingStallTest g_pacing_stall;

// The presenter seam (present/pacing_state.h).
static const PacingPresentHooks& hooks() { return *pacing_present_hooks(); }
// A missing hook counts as inactive, which steers the callers to the paths that need no Direct3D.
static int d3d_active() { return hooks().d3d_active ? hooks().d3d_active() : 0; }

// ---------------------------------------------------------------------------
// Waiting

// Sleeps to 1 ms before the target, then spins the rest.
static void pacing_sleep_until(double target) {
    // The clock is read again after each sleep, so an early or late wake corrects itself. With 5.6
    // ms left the delay is 4 ms; with 1.6 ms left the value 0.6 truncates to 0 and the loop spins
    // instead. In effect it sleeps only while at least 2 ms remain.
    for (;;) {
        const double remaining = target - qpc_now();
        if (remaining <= 0) return;
        const double ms = pacing_ticks_to_ms(remaining);
        if (ms > 1.25) {
            const Uint32 delay = static_cast<Uint32>(ms - 1.0);
            if (delay > 0) {
                SDL_Delay(delay);
                continue;
            }
        }
        cpu_pause();
    }
}

// ---------------------------------------------------------------------------
// Decision

int flush_count_for(int divisor, int halve) {
    // The divisor is 0 while pacing is not locked to the refresh, and is treated as 1.
    if (divisor < 1) divisor = 1;
    // Only an even count splits into two equal halves: 2 becomes 1 and 4 becomes 2, while 3 stays
    // 3.
    if (halve && divisor > 1 && divisor % 2 == 0) divisor -= divisor / 2;
    return divisor;
}

// Returns 0.0 for no override. The whole text must be a number, so "59.94" is accepted and "60Hz"
// is not.
double pacing_parse_override_hz(const char* text) {
    if (!text || !*text) return 0.0;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0') return 0.0;
    // Written as a negated range so that NaN, which strtod can produce, fails it too.
    if (!(value >= 30.0 && value <= 240.0)) return 0.0;
    return value;
}

// Depends only on its arguments and changes no state, so pacing_init can still adjust the result
// before storing it.
PacingDecision pacing_decide(double display_hz, double override_hz, int d3d, int vsync_available,
                             int framegen_on, int framegen_forced) {
    PacingDecision d{};
    if (override_hz > 0) {
        d.target_hz = override_hz;
    } else if (display_hz > 0) {
        // Rounds to the nearest whole number of refreshes per game frame. 120 Hz gives 2 and 60 Hz
        // per frame; 144 Hz also gives 2 but 72 per frame, which the band below rejects. Under 30
        // Hz n is 0, hence the guard on the division.
        const int n = static_cast<int>(display_hz / 60.0 + 0.5);
        const double per_frame = n > 0 ? display_hz / n : 0.0;
        if (per_frame >= 59.5 && per_frame <= 60.5) {
            d.refresh_locked = 1;
            d.divisor = n;
            d.target_hz = per_frame;
        }
    }
    // No usable refresh and no override, so the timer runs at the console's rate.
    if (!d.refresh_locked && override_hz <= 0) d.target_hz = kPacingConsoleHz;

    // Waiting on the display makes sense only when a frame spans a whole number of refreshes.
    // Otherwise, and with any override, the clock decides.
    if (d.refresh_locked)
        d.mode = d3d ? kPacingWaitable : vsync_available ? kPacingDwmFlush : kPacingTimer;
    else
        d.mode = kPacingTimer;

    // An in-between picture needs the frame's refreshes to split evenly, as at 120 Hz with divisor
    // 2, and a Direct3D back end to show it.
    d.pairs_available = d.refresh_locked && d.divisor >= 2 && d.divisor % 2 == 0 && d3d;
    // Forced frame generation without even refreshes has no display beat to follow, so it is timed
    // by the clock.
    if (framegen_on && framegen_forced && !d.pairs_available) d.mode = kPacingTimer;

    const int pairs_active = framegen_on && (d.pairs_available || framegen_forced);
    // In the other modes both intervals stay 0 from the initialiser.
    if (d.mode == kPacingWaitable) {
        d.sync_interval = sync_interval_for(d.divisor, 0);
        d.sync_interval_paired = sync_interval_for(d.divisor, pairs_active);
    }
    return d;
}

// Returns 0 outside waitable mode. Swap-based pacing gets its interval through the enable_vsync
// hook instead.
int pacing_sync_interval(int inbetween) {
    if (g_pacing.mode != kPacingWaitable) return 0;
    return sync_interval_for(g_pacing.divisor, inbetween && framegen_pairs_active());
}

// ---------------------------------------------------------------------------

const char* pacing_mode_name(int mode) {
    if (mode == kPacingWaitable) return "waitable";
    if (mode == kPacingDwmFlush) return "dwmflush";
    return "timer";
}

const char* pacing_mode_name_current() { return pacing_mode_name(g_pacing.mode); }

int pacing_divisor() { return g_pacing.divisor; }

// Before initialisation target_hz is not set, so callers get a nominal 60.
double pacing_refresh_hz() { return g_pacing.initialised ? g_pacing.target_hz : 60.0; }

// When this is true present_submit waits between the frame's work and its present. When it is
// false present_submit does not wait, and the time of the frame's work is counted from the last
// wake.
int pacing_waits_at_submit() {
    return g_pacing.mode == kPacingTimer || framegen_pairs_active();
}

// Records the counters as a baseline, so the first log record shows growth since initialisation
// and not the running totals.
static void take_interp_snapshots() {
    g_pacing.interp_steps = interp_step_count();
    g_pacing.interp_entries = interp_bounce_count();
    const uint64_t* banks = interp_bank_histogram();
    if (banks)
        std::memcpy(g_pacing.interp_banks, banks, sizeof g_pacing.interp_banks);
    else
        std::memset(g_pacing.interp_banks, 0, sizeof g_pacing.interp_banks);
}

// What the presenter calls back at its shutdown and after a device loss.
static const PresenterClients kPacingClients = {
    display_thread_stop, display_thread_cancel, pacing_shutdown,
    pacing_note_device_loss, pacing_resync, pacing_mode_name_current,
};

void pacing_init() {
    presenter_set_clients(&kPacingClients);
    // Clears everything, including an initialised flag from an earlier run, so the fields must be
    // filled after this line.
    std::memset(&g_pacing, 0, sizeof g_pacing);
    g_pacing.frequency = static_cast<int64_t>(SDL_GetPerformanceFrequency());
    g_pacing.clock_source = "hardware";

    process_disable_power_throttling();
    g_pacing.thread_priority = thread_boost_priority(&g_pacing.task);
    g_pacing.main_tid = SDL_ThreadID();

    const double override_hz = pacing_parse_override_hz(env_value("QVR1_PRESENT_HZ"));
    // With an override the display is not queried, and display_hz stays 0 in the log.
    if (override_hz > 0) {
        g_pacing.clock_source = "override";
    } else {
        const double rate = hooks().display_hz ? hooks().display_hz() : 0.0;
        // A rate of 1 or less is taken as unknown.
        if (rate > 1.0) {
            g_pacing.display_hz = rate;
            g_pacing.clock_source = "display";
        }
    }

    const char* framegen_text = env_value("QVR1_FRAMEGEN");
    if (framegen_text && *framegen_text) {
        // Any text not starting with 0 switches frame generation on, so "force" both enables and
        // forces it.
        framegen_set_enabled(framegen_text[0] != '0');
        framegen_set_forced(strcasecmp(framegen_text, "force") == 0);
    }

    // The vertical-sync stand-in for the compositor flush is available when
    // the swap accepts a swap interval.
    const int d3d = d3d_active();
    int vsync_available = 0;
    // The probe leaves the swap interval at 1 when it succeeds, which is why the lines after the
    // decision either keep it, raise it or turn it off.
    if (override_hz <= 0 && !d3d && hooks().enable_vsync) vsync_available = hooks().enable_vsync(1);

    PacingDecision d = pacing_decide(g_pacing.display_hz, override_hz, d3d, vsync_available,
                                     framegen_enabled(), framegen_forced());
    // At 120 Hz with divisor 2 one swap has to cover two refreshes. The hook needs no null check
    // because this mode is chosen only after the probe through it succeeded.
    if (d.mode == kPacingDwmFlush && d.divisor > 1 && !hooks().enable_vsync(d.divisor)) {
        d.mode = kPacingTimer;  // the swap cannot wait a whole game frame
    }
    g_pacing.vsync = d.mode == kPacingDwmFlush;
    // Undoes the probe when another mode won. Left on, the swap would add its own wait on top of
    // the timer's.
    if (vsync_available && !g_pacing.vsync) hooks().enable_vsync(0);

    g_pacing.refresh_locked = d.refresh_locked;
    g_pacing.divisor = d.divisor;
    g_pacing.target_hz = d.target_hz;
    g_pacing.mode = d.mode;
    // The display was measured but its rate did not fit, so the source is no longer reported as
    // the display.
    if (!d.refresh_locked && override_hz <= 0) g_pacing.clock_source = "hardware";
    framegen_set_pairs_available(d.pairs_available);
    framegen_set_capture(framegen_enabled() != 0);

    // For example, a 10 MHz counter at 60 Hz gives about 166667 ticks per frame.
    g_pacing.frame_ticks = static_cast<double>(g_pacing.frequency) / g_pacing.target_hz;
    g_pacing.half_frame_ticks = g_pacing.frame_ticks * 0.5;
    const double now = qpc_now();
    // With the deadline at the present moment, the first timer wait ends one frame from here.
    g_pacing.frame_start = g_pacing.wake_time = g_pacing.deadline = now;

    take_interp_snapshots();

    const char* log_path = env_value("QVR1_PACING_LOG");
    if (log_path && *log_path) {
        // A pipe no program reads, a dangling link or a folder is refused at
        // once with its reason; a path that cannot be created stays silent.
        FILE* file = output_log_open("pacing", "QVR1_PACING_LOG", log_path, OutputFileMode::kTruncate);
        if (file) {
            // Once the ring exists, closing it also closes the file. If it cannot be created the
            // file is closed here.
            g_pacing.log = pacing_log_open(file, log_path);
            if (!g_pacing.log) {
                std::fclose(file);
                std::fprintf(stderr, "[pacing] unable to create diagnostic queue\n");
            } else {
                g_pacing.log_file = file;
                pacing_log_write_header(g_pacing.log);
            }
        }
    }

    // Set after the rest of the state is ready, because pacing_wait and present_submit test this
    // flag before using it.
    g_pacing.initialised = 1;

    const char* presenter = presenter_name();
    std::fprintf(stderr,
                 "[windows-present] presenter=%s pacing=%s display=%.3f Hz divisor=%d refresh=%.4f Hz "
                 "framegen=%s%s\n",
                 presenter ? presenter : "none", pacing_mode_name(g_pacing.mode), g_pacing.display_hz,
                 g_pacing.divisor, g_pacing.target_hz, framegen_enabled() ? "on" : "off",
                 framegen_pairs_available() ? " (120 Hz pairs available)" : "");
}

void pacing_shutdown() {
    if (g_pacing.log) {
        pacing_log_close(g_pacing.log);  // closes the file too
        g_pacing.log = nullptr;
        g_pacing.log_file = nullptr;
    }
    // Gives the swap back without a wait, so presents made after shutdown are not held to the
    // refresh.
    if (g_pacing.vsync && hooks().enable_vsync) hooks().enable_vsync(0);
    g_pacing.vsync = 0;
    thread_revert_priority(g_pacing.task);
    g_pacing.task = nullptr;
    g_pacing.initialised = 0;
}

// Pairs and waitable pacing both rest on Direct3D. Pairs are withdrawn in every mode, while only
// waitable pacing has to move: to the swap if it accepts the divisor as its interval, else to the
// timer.
void pacing_note_device_loss() {
    framegen_set_pairs_available(0);
    if (g_pacing.mode != kPacingWaitable) return;
    const int interval = g_pacing.divisor > 0 ? g_pacing.divisor : 1;
    if (hooks().enable_vsync && hooks().enable_vsync(interval)) {
        g_pacing.mode = kPacingDwmFlush;
        g_pacing.vsync = 1;
    } else {
        g_pacing.mode = kPacingTimer;
    }
}

// submitted is 1 when the frame's work is already done and only the present remains, and 0 when
// the wait comes before the work. It decides where work_ms is measured and whether the wake starts
// a new frame.
void pacing_wait(int submitted) {
    if (!g_pacing.initialised) return;
    PacingState& p = g_pacing;
    const double now = qpc_now();
    p.wait_start = now;
    p.wait_timeout = 0;
    p.late_ms = 0;
    if (submitted) p.work_ms = pacing_ticks_to_ms(now - p.frame_start);
    if (p.last_record_end > 0) {
        p.gap_ms = pacing_ticks_to_ms(now - p.last_record_end);
        // Leaves only the time that was neither recording nor work: 5 ms since the last record
        // with 4 ms of work gives a gap of 1 ms.
        if (submitted) p.gap_ms -= p.work_ms;
    } else {
        p.gap_ms = 0;
    }

    int mode = p.mode;
    // The fallback changes the local mode only, so waitable pacing resumes by itself once Direct3D
    // is active again.
    if (mode == kPacingWaitable) {
        if (!d3d_active()) {
            // Waitable pacing does not advance the deadline, so it is stale here. Restarting it
            // once, on entry, keeps the first timer wait from being counted as very late.
            if (!p.timer_fallback) {
                p.timer_fallback = 1;
                p.deadline = now;
            }
            mode = kPacingTimer;
        } else {
            p.timer_fallback = 0;
        }
    }

    if (mode == kPacingWaitable) {
        // A missing hook gives the same result as an expired wait: flagged, counted as an overrun,
        // and the frame goes on.
        const int signalled = hooks().wait_frame_latency ? hooks().wait_frame_latency(250) : 0;
        if (!signalled) {
            p.wait_timeout = 1;
            ++p.overruns;
        }
    } else if (mode == kPacingDwmFlush) {
        // The swap of the last present already waited for the refresh. When no
        // swap happened since the previous wait (paused, nothing presented),
        // wait as many refreshes on the clock instead of returning at once.
        const int halve = framegen_pairs_active() && p.mid_presented;
        const int count = flush_count_for(p.divisor, halve);
        // The swap no longer waits, so nothing holds this frame back. It is flagged and counted,
        // not delayed.
        if (!p.vsync) {
            p.wait_timeout = 1;
            ++p.overruns;
        } else if (!p.presented_since_wait && p.wake_time > 0) {
            // At 120 Hz with divisor 2 a refresh is half of the 16.67 ms frame. A count of 2
            // therefore wakes 16.67 ms after the previous wake, and a count of 1 after 8.33 ms.
            const double refresh = p.frame_ticks / (p.divisor > 0 ? p.divisor : 1);
            pacing_sleep_until(p.wake_time + refresh * count);
        }
    } else {
        // Measured from the previous deadline and not from the wake, so small oversleeps do not
        // add up.
        double target = p.deadline + p.frame_ticks;
        const double late_now = qpc_now();
        // A missed deadline moves to the present moment, so lost time is dropped and no burst of
        // short frames follows. In milliseconds, with the old deadline at 100, a 16.7 frame and
        // the clock at 120, the frame is 3.3 late and the next target is 136.7.
        if (late_now > target) {
            p.late_ms = pacing_ticks_to_ms(late_now - target);
            ++p.overruns;
            target = late_now;
        }
        p.deadline = target;
        pacing_sleep_until(target);
    }
    // present_submit sets this again, so the next wait can tell whether a swap took place in
    // between.
    p.presented_since_wait = 0;

    p.wake_time = qpc_now();
    p.wait_ms = pacing_ticks_to_ms(p.wake_time - p.wait_start);
    // The first wake has no predecessor and reports 0.
    p.wake_interval_ms = p.previous_wake > 0 ? pacing_ticks_to_ms(p.wake_time - p.previous_wake) : 0.0;
    p.previous_wake = p.wake_time;
    // The work follows this wait, so the frame is timed from the wake.
    if (!submitted) p.frame_start = p.wake_time;
}

// Moves frame_start to the top of the loop, so a later pacing_wait(1) measures work from there.
double pacing_mark_loop_start() {
    const double now = qpc_now();
    g_pacing.loop_start = g_pacing.frame_start = now;
    return now;
}

// For use after a break in the frame flow. Zeroing the previous times makes the next intervals
// read 0 instead of spanning the break, and the new deadline keeps the timer from reporting it as
// lateness.
void pacing_resync() {
    display_thread_cancel();
    g_pacing.deadline = qpc_now();
    g_pacing.previous_submit = 0;
    g_pacing.previous_record_time = 0;
}

static void pacing_note_submit(int at_submit) {
    PacingState& p = g_pacing;
    p.submit_time = qpc_now();
    p.submit_interval_ms = p.previous_submit > 0 ? pacing_ticks_to_ms(p.submit_time - p.previous_submit) : 0.0;
    // Only the timer has a deadline to be compared with.
    p.submit_error_ms = p.mode == kPacingTimer ? pacing_ticks_to_ms(p.submit_time - p.deadline) : 0.0;
    // If the wait came first, work ran from the wake to this point: 20 ms of work in a 16.7 ms
    // frame is 3.3 ms late and one overrun. When the wait happened at submit, pacing_wait has
    // already filled work_ms and late_ms.
    if (!at_submit) {
        p.work_ms = pacing_ticks_to_ms(p.submit_time - p.wake_time);
        const double frame_ms = pacing_ticks_to_ms(p.frame_ticks);
        if (p.work_ms > frame_ms) {
            p.late_ms = p.work_ms - frame_ms;
            ++p.overruns;
        }
    }
    p.previous_submit = p.submit_time;
}

// Set while this thread presents under present_lock. A present asked for
// from inside a present (a UI command acted on while its frame draws) would
// wait on the lock this thread holds, for good: it is refused instead, with
// one log line, and counted.
static thread_local int t_presenting = 0;
// Atomic because the flag above is per thread, and refusals on different threads share this one
// count.
static std::atomic<int> s_nested_refused{0};

static void present_locked(const void* pixels, int width, int height, int display_width,
                           const HostSettings* settings, int sync_interval) {
    if (t_presenting) {
        // fetch_add returns the count before the increment, so only the first refusal prints.
        if (s_nested_refused.fetch_add(1) == 0) {
            std::fprintf(stderr, "[present] a present asked for while this thread presents was refused\n");
        }
        return;
    }
    // Other threads wait here for their turn. Only a nested call on the presenting thread is
    // turned away, by the test above.
    std::lock_guard<std::mutex> lock(present_lock);
    t_presenting = 1;
    if (hooks().present) hooks().present(pixels, width, height, display_width, settings, sync_interval);
    t_presenting = 0;
}

int present_nested_refusals() { return s_nested_refused.load(); }

// Without the hook the back end reads as inactive, which present_submit handles like a lost
// device.
static int backend_active() { return hooks().backend_active ? hooks().backend_active() : 0; }

void present_submit(const void* pixels, const void* mid_pixels, int width, int height, int display_width,
                    const HostSettings* settings, int paced, unsigned long frame_number,
                    const FrameTimingRecord* timing) {
    // The unpaced path drops any pending in-between picture, presents at once and writes no log
    // record.
    if (!paced || !g_pacing.initialised) {
        display_thread_cancel();
        present_locked(pixels, width, height, display_width, settings, pacing_sync_interval(0));
        g_pacing.presented_since_wait = 1;
        if (!backend_active() && hooks().device_loss) hooks().device_loss();
        return;
    }

    // Read once, so that the wait and the bookkeeping in pacing_note_submit agree on which side of
    // the work the wait fell.
    const int at_submit = pacing_waits_at_submit();
    display_thread_collect();
    if (at_submit) pacing_wait(1);
    pacing_note_submit(at_submit);

    // Pairs can be active while Direct3D is not, so both are checked before the present is given
    // the paired interval.
    const int with_mid = mid_pixels && framegen_pairs_active() && d3d_active();
    present_locked(pixels, width, height, display_width, settings, pacing_sync_interval(with_mid));
    g_pacing.presented_since_wait = 1;

    // Called even without a log, since it also advances the interval times and the interpreter
    // snapshots.
    pacing_log_frame(static_cast<long>(frame_number), timing);

    // Tested after the present, which is where a loss may surface. The in-between picture is
    // handed over only if the back end survived.
    if (!backend_active()) {
        if (hooks().device_loss) hooks().device_loss();
    } else if (with_mid) {
        display_thread_submit(static_cast<const uint32_t*>(mid_pixels), width, height, display_width, settings,
                              frame_number);
    }
}

// ---------------------------------------------------------------------------
// Pacing log: header and records

void pacing_log_write_header(PacingLogRing* ring) {
    if (!ring) return;
    const PacingState& p = g_pacing;
    char clock[64], mode[64], presenter[64], error[1024], priority[64];
    pacing_json_escape(p.clock_source ? p.clock_source : "", -1, clock, sizeof clock);
    pacing_json_escape(pacing_mode_name(p.mode), -1, mode, sizeof mode);
    const char* name = presenter_name();
    pacing_json_escape(name ? name : "none", -1, presenter, sizeof presenter);
    // From here on the local pointer hides the hooks() accessor, so each hook is tested and called
    // through it.
    const PacingPresentHooks* hooks = pacing_present_hooks();
    const char* error_text = hooks->error_text ? hooks->error_text() : "";
    pacing_json_escape(error_text ? error_text : "", 120, error, sizeof error);
    pacing_json_escape(p.thread_priority ? p.thread_priority : "", -1, priority, sizeof priority);
    // The header is one JSON object on one line. The arguments must keep the order and types of
    // the format string.
    pacing_log_printf(
        ring,
        "{\"schema\":\"qvr1.pacing.v5\",\"host\":\"sdl\",\"refresh_hz\":%.9f,\"display_hz\":%.9f,"
        "\"clock_source\":\"%s\",\"pacing\":\"%s\",\"presenter\":\"%s\",\"presenter_error\":\"%s\","
        "\"thread_priority\":\"%s\",\"submit_lead_ms\":0.0000,\"present_divisor\":%d,\"framegen\":%d,"
        "\"framegen_extra_refresh\":%d,\"framegen_half_period_ms\":%.4f,\"test_stall_frame\":%ld,"
        "\"test_stall_ms\":%lu,\"log_mode\":\"async\",\"log_capacity\":%u,\"max_frame_latency\":%u,"
        "\"pid\":%lu,\"main_tid\":%lu,\"qpc_frequency\":%lld}\n",
        p.target_hz, p.display_hz, clock, mode, presenter, error, priority, p.divisor, framegen_enabled(),
        framegen_pairs_active(), pacing_ticks_to_ms(p.half_frame_ticks), static_cast<long>(g_pacing_stall.frame),
        static_cast<unsigned long>(g_pacing_stall.milliseconds > 0 ? g_pacing_stall.milliseconds : 0),
        kPacingLogSlots, hooks->max_frame_latency ? hooks->max_frame_latency() : 0u,
        static_cast<unsigned long>(getpid()), p.main_tid,
        static_cast<long long>(p.frequency));
}

void pacing_log_frame(long frame_number, const FrameTimingRecord* timing) {
    PacingState& p = g_pacing;
    // Taken right after the present returned. It serves as the end of the present and as the start
    // of this record.
    const double a = qpc_now();
    p.present_interval_ms = p.previous_record_time > 0 ? pacing_ticks_to_ms(a - p.previous_record_time) : 0.0;
    p.present_ms = p.submit_time > 0 ? pacing_ticks_to_ms(a - p.submit_time) : 0.0;
    p.previous_record_time = a;

    PresentStatsSample sample{};
    const PacingPresentHooks* hooks = pacing_present_hooks();
    // The statistics are fetched only when they will be logged. Otherwise the sample stays zeroed
    // and valid reads 0.
    if (p.log && hooks->frame_statistics && hooks->d3d_active && hooks->d3d_active()) hooks->frame_statistics(&sample);
    p.stats_ms = pacing_ticks_to_ms(qpc_now() - a);

    // Interpreter deltas against the snapshots.
    const uint64_t steps_now = interp_step_count();
    const uint32_t entries_now = interp_bounce_count();
    const uint64_t steps = steps_now - p.interp_steps;
    const uint32_t entries = entries_now - p.interp_entries;
    unsigned top_bank = 0;
    uint64_t top_steps = 0;
    const uint64_t* banks = interp_bank_histogram();
    // Finds the bank whose step count grew most since the last record, renewing the snapshot on
    // the way. If bank 3 went from 100 to 150 and bank 7 from 900 to 920, bank 3 wins with 50. The
    // strict comparison keeps the lower bank on a tie.
    for (unsigned bank = 0; bank < 256; ++bank) {
        const uint64_t now_bank = banks ? banks[bank] : 0;
        const uint64_t grew = now_bank - p.interp_banks[bank];
        if (grew > top_steps) {
            top_steps = grew;
            top_bank = bank;
        }
        p.interp_banks[bank] = now_bank;
    }
    p.interp_steps = steps_now;
    p.interp_entries = entries_now;

    if (p.log) {
        const FrameTimingRecord zero{};
        const FrameTimingRecord& t = timing ? *timing : zero;
        const FramegenStats* fs = framegen_statistics();
        char reject[512];
        pacing_json_escape(fs && fs->interp_reject ? fs->interp_reject : "", -1, reject, sizeof reject);
        const FramegenStats zero_stats{};
        const FramegenStats& g = fs ? *fs : zero_stats;
        const double mid_to_real = p.mid_presented ? pacing_ticks_to_ms(p.submit_time - p.mid_present_start) : 0.0;
        // Presents issued but not yet shown in the statistics: a last count of 105 against 103
        // gives a lag of 2. Without a valid sample it is 0.
        const int lag = sample.valid ? static_cast<int>(sample.last_present_count - sample.present_count) : 0;
        // One JSON object per frame, on one line. A field added to the format needs its argument
        // at the same position in the list.
        pacing_log_printf(
            p.log,
            "{\"frame\":%ld,\"work_ms\":%.4f,\"wait_ms\":%.4f,\"late_ms\":%.4f,\"present_interval_ms\":%.4f,"
            "\"submit_interval_ms\":%.4f,\"submit_error_ms\":%.4f,\"present_ms\":%.4f,\"setup_ms\":%.4f,"
            "\"emulation_ms\":%.4f,\"render_ms\":%.4f,\"diagnostics_ms\":%.4f,\"audio_ms\":%.4f,"
            "\"audio_queued_frames\":%d,\"audio_starvations\":%lu,\"audio_drops\":%lu,\"audio_ring_frames\":%lu,"
            "\"audio_internal_underflows\":%llu,\"framegen\":%d,\"interp_ms\":%.4f,\"interp_valid\":%d,"
            "\"interp_reject\":\"%s\",\"sprites_exact\":%u,\"sprites_actor\":%u,\"sprites_nearest\":%u,"
            "\"sprites_unmatched\":%u,\"actors_tracked\":%u,\"poses_changed\":%u,\"sprites_tween\":%u,"
            "\"tween_rects\":%u,\"tween_cells\":%u,\"tween_moved\":%u,\"tween_pixels\":%u,\"pose_actors\":%u,"
            "\"pose_pixels\":%u,\"pose_mismatch\":%u,\"pose_source_frame\":%d,\"max_scroll_step\":%d,"
            "\"mid_presented\":%d,\"mid_skips\":%lu,\"mid_submit_error_ms\":%.4f,\"mid_present_ms\":%.4f,"
            "\"mid_after_frame\":%ld,\"real_to_mid_ms\":%.4f,\"mid_to_real_ms\":%.4f,\"wait_timeout\":%d,"
            "\"present_count\":%u,\"stat_valid\":%d,\"stat_present_count\":%u,\"stat_present_refresh\":%u,"
            "\"stat_sync_refresh\":%u,\"stat_sync_qpc_ms\":%.4f,\"stat_disjoint\":%d,\"stat_lag_presents\":%d,"
            "\"pump_ms\":%.4f,\"stats_ms\":%.4f,\"gap_ms\":%.4f,\"wake_interval_ms\":%.4f,\"interp_steps\":%llu,"
            "\"tier_hits\":%ld,\"interp_bank\":%u,\"interp_bank_steps\":%llu,\"overruns\":%lu,"
            "\"submit_qpc_ms\":%.4f,\"present_end_qpc_ms\":%.4f,\"wait_start_qpc_ms\":%.4f,\"wake_qpc_ms\":%.4f,"
            "\"loop_start_qpc_ms\":%.4f,\"previous_log_ms\":%.4f,\"log_dropped\":%u}\n",
            frame_number, p.work_ms, p.wait_ms, p.late_ms, p.present_interval_ms, p.submit_interval_ms,
            p.submit_error_ms, p.present_ms, t.setup, t.emulation, t.render, t.diagnostics, t.audio,
            t.audio_queued_frames, static_cast<unsigned long>(t.audio_starvations),
            static_cast<unsigned long>(t.audio_drops), static_cast<unsigned long>(t.audio_ring_frames),
            static_cast<unsigned long long>(t.audio_internal_underflows), framegen_enabled(), t.interpreter,
            framegen_interp_valid(), reject, g.sprites_exact, g.sprites_actor, g.sprites_nearest,
            g.sprites_unmatched, g.actors_tracked, g.poses_changed, g.sprites_tween, g.tween_rects, g.tween_cells,
            g.tween_moved, g.tween_pixels, g.pose_actors, g.pose_pixels, g.pose_mismatch,
            static_cast<int>(g.pose_source_frame), static_cast<int>(g.max_scroll_step), p.mid_presented,
            static_cast<unsigned long>(p.mid_skips), p.mid_submit_error_ms, p.mid_present_ms, p.mid_after_frame,
            p.real_to_mid_ms, mid_to_real, p.wait_timeout, sample.last_present_count, sample.valid,
            sample.present_count, sample.present_refresh_count, sample.sync_refresh_count,
            pacing_ticks_to_ms(double(sample.sync_qpc_time)), sample.disjoint, lag, t.pump, p.stats_ms, p.gap_ms,
            p.wake_interval_ms, static_cast<unsigned long long>(steps), static_cast<long>(entries), top_bank,
            static_cast<unsigned long long>(top_steps), static_cast<unsigned long>(p.overruns),
            pacing_ticks_to_ms(p.submit_time), pacing_ticks_to_ms(a), pacing_ticks_to_ms(p.wait_start),
            pacing_ticks_to_ms(p.wake_time), pacing_ticks_to_ms(p.loop_start), p.previous_log_ms, p.log->dropped);
        // Cleared once written, so the next record does not report the same in-between picture
        // again.
        p.mid_present_ms = 0;
        p.mid_submit_error_ms = 0;
        p.mid_presented = 0;
    }
    // A record cannot contain its own cost, so it is kept for the next one, less the statistics
    // time that has its own field.
    p.previous_log_ms = pacing_ticks_to_ms(qpc_now() - a) - p.stats_ms;
    // Holds the moment this record began, not its end, so the next gap_ms includes the time spent
    // recording.
    p.last_record_end = a;
}

void pacing_reset_for_test() {
    s_nested_refused.store(0);
    // The ring is closed before the memset, which would otherwise lose the only pointer to it.
    if (g_pacing.log) pacing_log_close(g_pacing.log);
    std::memset(&g_pacing, 0, sizeof g_pacing);
    pacing_set_present_hooks(nullptr);
}
