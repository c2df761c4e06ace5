// In-between frames: the frame-generation switches, the real and in-between
// buffers the generator renders into, and the display thread that waits for
// the middle of the frame interval and presents the in-between frame.
#include "present/framegen.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "app/host_session.h"
#include "frame_compose.h"
#include "framegen_capture.h"
#include "framegen_classify.h"
#include "present/pacing_state.h"
#include "present/presenter.h"
#include "settings/host_settings.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Prepares a real and an in-between picture for each frame and shows the in-between one from a
// second thread. framegen_prepare_frames fills both buffers; display_thread_submit copies the
// in-between picture, the settings and the timing into the single job and raises work. The thread
// waits for the job's slot, presents under present_lock and sets done, after which
// display_thread_collect moves the results into g_pacing. The fields exists and pending are used
// without the mutex, so submit, collect, cancel and stop belong on one thread. That thread must
// not hold present_lock while it waits for a job, because the job needs the lock to finish.
static inline void cpu_pause() { _mm_pause(); }
#else
static inline void cpu_pause() {}
#endif

// Capacity in pixels of the real and in-between buffers and of the job's copy;
// display_thread_submit checks a picture against it before copying.
constexpr int kFramePixels = kFrameMaxWidth * kFrameHeight;

// ---------------------------------------------------------------------------
// Switches and buffers

struct FramegenSwitches {
    int on;
    int pairs_available;
    int forced;
    int interp_valid;
    // Set once both buffers are written; while it is 0, the game's own picture is presented and no
    // in-between frame is offered.
    int real_replaced;
    int mid_ready;
    FramegenStats stats;
    uint32_t real[kFramePixels];
    uint32_t mid[kFramePixels];
};
static FramegenSwitches s_fg;

// ---------------------------------------------------------------------------
// Display thread

struct DisplayJob {
    int mode;
    double frequency;
    int flush_count;
    int sync_interval;
    double half_frame_ticks;
    // In clock ticks: the submit time plus half a frame interval.
    double target;
    double submit_time;
    int width, height, display_width;
    int has_settings;
    // Meaningful when has_settings is set; otherwise it still holds an earlier job's copy.
    HostSettings settings;
    unsigned long frame_number;
    // The job owns its pixels, so the generator can refill its buffer while the thread is still
    // waiting.
    uint32_t picture[kFramePixels];
};

struct DisplayResults {
    double present_start;
    double present_ms;
    int presented;
    int skipped;
    int timed_out;
};

// Events of the thread: work (auto-reset), done (manual, initially set),
// cancel and quit (manual). All four are guarded by one mutex; cancel is
// also read without it while the thread spins.
struct DisplayThreadState {
    std::thread thread;
    bool exists = false;
    std::mutex mutex;
    std::condition_variable cond;
    bool work = false;
    // Starts true so that a wait with no job submitted returns at once.
    bool done = true;
    std::atomic<bool> cancel{false};
    bool quit = false;
    // A job was submitted and its results not yet collected; the thread itself does not touch
    // this.
    int pending = 0;
    DisplayJob job;
    DisplayResults results;
};
static DisplayThreadState s_dt;

static void set_event(bool& event) {
    // The flag changes under the mutex so that a waiter between testing its condition and going to
    // sleep cannot miss the wake-up.
    std::lock_guard<std::mutex> lock(s_dt.mutex);
    event = true;
    s_dt.cond.notify_all();
}

static bool cancelled() { return s_dt.cancel.load(std::memory_order_acquire); }

// Waits for the job's slot: 1 to present, 0 when cancelled (or no slot).
static int display_thread_wait_slot(const DisplayJob& job, DisplayResults& results) {
    const PacingPresentHooks* hooks = pacing_present_hooks();
    if (job.mode == kPacingWaitable) {
        // Only a Direct3D swap chain has a frame-latency object to wait on.
        if (!hooks->wait_frame_latency || cancelled()) return 0;
        // A timeout is recorded but the frame still goes on to be presented. Cancelling does not
        // wake this wait, so display_thread_cancel may have to sit it out.
        if (!hooks->wait_frame_latency(250)) results.timed_out = 1;
        return cancelled() ? 0 : 1;
    }
    if (job.mode == kPacingDwmFlush) {
        // No compositor flush this thread could call: the vertical sync of
        // this platform belongs to the main thread's swap.
        if (cancelled()) return 0;
        results.timed_out = 1;
        return cancelled() ? 0 : 1;
    }
    while (!cancelled()) {
        // Ticks become milliseconds: 20000 ticks left at 10 MHz are 2.0 ms, so the thread sleeps
        // for about 1.0 ms and spins through the rest.
        const double remaining_ms = (job.target - qpc_now()) * 1000.0 / job.frequency;
        if (remaining_ms <= 0) return 1;
        if (remaining_ms > 1.25) {
            std::unique_lock<std::mutex> lock(s_dt.mutex);
            // Wakes 1 ms early because a sleep may overrun. The condition variable is shared by
            // all events, so the predicate sends the thread back to sleep unless the wake-up was a
            // cancel.
            s_dt.cond.wait_for(lock, std::chrono::duration<double, std::milli>(remaining_ms - 1.0),
                               [] { return s_dt.cancel.load(std::memory_order_acquire); });
        } else {
            cpu_pause();
        }
    }
    return 0;
}

static void display_thread_main() {
    void* task = nullptr;
    thread_boost_priority(&task);
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(s_dt.mutex);
            s_dt.cond.wait(lock, [] { return s_dt.quit || s_dt.work; });
            if (s_dt.quit) break;
            // Cleared under the lock that saw it set, so one submit runs one job.
            s_dt.work = false;
        }
        // Read without the mutex: submit finishes writing the job before it raises work, and
        // collects a pending job before writing the next.
        DisplayJob& job = s_dt.job;
        DisplayResults results{};
        const int ok = display_thread_wait_slot(job, results);
        {
            // Taken after the wait, so the main thread can render during the half interval. The
            // time is read once the lock is held, so a delay here counts as lateness.
            std::lock_guard<std::mutex> present(present_lock);
            const double now = qpc_now();
            if (ok && !cancelled()) {
                // In timer mode a frame too late is dropped, as it would crowd the next real one.
                // At 60 frames a second half an interval is 8.33 ms, so the limit is 6.25 ms past
                // the target.
                const bool allowed = job.mode != kPacingTimer || now < job.target + 0.75 * job.half_frame_ticks;
                const PacingPresentHooks* hooks = pacing_present_hooks();
                if (allowed && hooks->d3d_active && hooks->d3d_active() && hooks->present) {
                    results.present_start = now;
                    hooks->present(job.picture, job.width, job.height, job.display_width,
                                   job.has_settings ? &job.settings : nullptr, job.sync_interval);
                    results.present_ms = (qpc_now() - results.present_start) * 1000.0 / job.frequency;
                    results.presented = 1;
                }
            }
            // A failed wait, a cancel, a late frame and a missing back end all end up here as a
            // skip.
            results.skipped = !results.presented;
        }
        {
            std::lock_guard<std::mutex> lock(s_dt.mutex);
            // Stored before done is set under the same mutex, which lets collect read the results
            // without locking once its wait returns.
            s_dt.results = results;
            s_dt.done = true;
            s_dt.cond.notify_all();
        }
    }
    thread_revert_priority(task);
}

int display_thread_running() { return s_dt.exists ? 1 : 0; }

int display_thread_start() {
    if (s_dt.exists) return 1;
    s_dt.work = false;
    s_dt.done = true;
    s_dt.cancel.store(false);
    s_dt.quit = false;
    s_dt.pending = 0;
    s_dt.thread = std::thread(display_thread_main);
    s_dt.exists = s_dt.thread.joinable();
    // The back end keeps the UI it draws for the in-between frames.
    if (s_dt.exists) presenter_set_inbetween_frames(1);
    return s_dt.exists ? 1 : 0;
}

static void wait_done() {
    std::unique_lock<std::mutex> lock(s_dt.mutex);
    s_dt.cond.wait(lock, [] { return s_dt.done; });
}

void display_thread_submit(const uint32_t* mid, int width, int height, int display_width,
                           const HostSettings* settings, unsigned long frame_number) {
    // A picture larger than the job's copy, or none, is skipped rather than cut.
    if (!mid || width <= 0 || height <= 0 || static_cast<long>(width) * height > kFramePixels ||
        !display_thread_start()) {
        ++g_pacing.mid_skips;
        return;
    }
    // The job is rewritten below: a job still pending is collected first.
    if (s_dt.pending) display_thread_collect();

    DisplayJob& job = s_dt.job;
    job.width = width;
    job.height = height;
    job.display_width = display_width;
    job.has_settings = settings != nullptr;
    if (settings) std::memcpy(&job.settings, settings, sizeof(HostSettings));
    job.mode = g_pacing.mode;
    // The fallback of 1.0 keeps the later divisions by the frequency from dividing by zero.
    job.frequency = g_pacing.frequency > 0 ? static_cast<double>(g_pacing.frequency) : 1.0;
    job.half_frame_ticks = g_pacing.half_frame_ticks;
    job.flush_count = g_pacing.divisor >= 2 ? g_pacing.divisor / 2 : 1;
    job.sync_interval =
        g_pacing.mode == kPacingWaitable ? sync_interval_for(g_pacing.divisor, framegen_pairs_active()) : 0;
    std::memcpy(job.picture, mid, static_cast<size_t>(width) * height * 4);
    job.target = g_pacing.submit_time + g_pacing.half_frame_ticks;
    job.submit_time = g_pacing.submit_time;
    job.frame_number = frame_number;
    s_dt.pending = 1;

    std::lock_guard<std::mutex> lock(s_dt.mutex);
    s_dt.done = false;
    // Clears a cancel left over from an earlier job, which would otherwise make the thread skip
    // this one.
    s_dt.cancel.store(false, std::memory_order_release);
    s_dt.work = true;
    s_dt.cond.notify_all();
}

void display_thread_collect() {
    PacingState& p = g_pacing;
    // Reset ahead of the early return, so a frame without a job does not report the previous job's
    // present.
    p.mid_presented = 0;
    if (!s_dt.pending) return;
    wait_done();
    const DisplayResults& r = s_dt.results;
    const DisplayJob& job = s_dt.job;
    p.mid_presented = r.presented;
    p.mid_skips += r.skipped ? 1u : 0u;
    p.mid_present_start = r.present_start;
    p.mid_after_frame = static_cast<long>(job.frame_number);
    // Positive when the present came late: 5000 ticks past the target at 10 MHz give 0.5 ms.
    // Skipped frames and the other modes report 0.
    p.mid_submit_error_ms =
        r.presented && job.mode == kPacingTimer ? (r.present_start - job.target) * 1000.0 / job.frequency : 0.0;
    p.mid_present_ms = r.present_ms;
    p.real_to_mid_ms = r.presented ? (r.present_start - job.submit_time) * 1000.0 / job.frequency : 0.0;
    if (r.timed_out) ++p.overruns;
    s_dt.pending = 0;
}

void display_thread_cancel() {
    if (!s_dt.exists) return;
    {
        std::lock_guard<std::mutex> lock(s_dt.mutex);
        s_dt.cancel.store(true, std::memory_order_release);
        s_dt.cond.notify_all();
    }
    // After this the thread can no longer present the old job. Its results are dropped, not added
    // to the pacing counters.
    wait_done();
    s_dt.pending = 0;
}

void display_thread_stop() {
    display_thread_cancel();
    const bool existed = s_dt.exists;
    if (existed) {
        // Raised after the cancel has left the thread idle, so the join does not wait for a slot.
        set_event(s_dt.quit);
        s_dt.thread.join();
    }
    s_dt.exists = false;
    s_dt.work = false;
    s_dt.done = true;
    s_dt.cancel.store(false);
    s_dt.quit = false;
    s_dt.pending = 0;
    s_dt.results = DisplayResults{};
    // The thread is gone: the back end stops keeping the UI for it.
    if (existed) presenter_set_inbetween_frames(0);
}

// ---------------------------------------------------------------------------
// Switches

void framegen_set_enabled(int flag) {
    // Stops a job in flight before the switches change under it.
    display_thread_cancel();
    s_fg.on = flag ? 1 : 0;
    s_fg.real_replaced = 0;
    s_fg.mid_ready = 0;
    framegen_set_capture(flag != 0);
    if (!flag) {
        s_fg.interp_valid = 0;
        std::memset(&s_fg.stats, 0, sizeof s_fg.stats);
    }
}

int framegen_enabled() { return s_fg.on; }
int framegen_pairs_available() { return s_fg.pairs_available; }
void framegen_set_pairs_available(int flag) { s_fg.pairs_available = flag ? 1 : 0; }
void framegen_set_forced(int flag) { s_fg.forced = flag ? 1 : 0; }
int framegen_forced() { return s_fg.forced; }
// Being switched on is not enough: pairs must also be available or forced.
int framegen_pairs_active() { return s_fg.on && (s_fg.pairs_available || s_fg.forced); }
int framegen_interp_valid() { return s_fg.interp_valid; }
const FramegenStats* framegen_statistics() { return &s_fg.stats; }

void framegen_reset() {
    display_thread_cancel();
    s_fg.interp_valid = 0;
    s_fg.real_replaced = 0;
    s_fg.mid_ready = 0;
    framegen_reset_history();
}

void framegen_prepare_frames(const uint32_t* picture, int width, int height, int allowed) {
    // Cleared first, so each early return below leaves the caller presenting the unchanged
    // picture.
    s_fg.interp_valid = 0;
    s_fg.real_replaced = 0;
    s_fg.mid_ready = 0;
    std::memset(&s_fg.stats, 0, sizeof s_fg.stats);
    // The buffers hold the widest console picture; a wider (upscaled) one is
    // presented as it is.
    if (!s_fg.on || !allowed || !picture || width <= 0 || width > kFrameMaxWidth) return;

    const int active = framegen_pairs_active();
    const int tween = active && framegen_render_tween(s_fg.mid, width * 4, &s_fg.stats) != 0;
    // The real buffer starts as the picture itself, so a frame the generator
    // leaves untouched still shows the game's own frame.
    const int rows = height < kFrameHeight ? (height > 0 ? height : 0) : kFrameHeight;
    // Rows are packed at the picture's width. A taller picture is cut at kFrameHeight, and a
    // height of zero or less copies nothing.
    std::memcpy(s_fg.real, picture, static_cast<size_t>(width) * rows * 4);
    // Runs even when pairs are inactive, since the generator may still change the real frame.
    framegen_render_pair(picture, s_fg.real, s_fg.mid, tween != 0, &s_fg.stats);
    s_fg.mid_ready = active;
    s_fg.real_replaced = 1;
    s_fg.interp_valid = active;
}

const uint32_t* framegen_real_frame(const uint32_t* picture) {
    // The internal buffer is overwritten by the next framegen_prepare_frames, so the pointer is
    // good for the current frame.
    return s_fg.real_replaced ? s_fg.real : picture;
}

const uint32_t* framegen_mid_frame() {
    return s_fg.real_replaced && s_fg.mid_ready ? s_fg.mid : nullptr;
}

void framegen_reset_for_test() {
    display_thread_stop();
    s_fg.on = 0;
    s_fg.pairs_available = 0;
    s_fg.forced = 0;
    s_fg.interp_valid = 0;
    s_fg.real_replaced = 0;
    s_fg.mid_ready = 0;
    std::memset(&s_fg.stats, 0, sizeof s_fg.stats);
}
