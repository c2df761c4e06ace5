// The pacing record, the presenter hooks with their defaults (the
// presenter's own functions), the counter clock and the thread priority
// (a lower nice value of the calling thread where the user may set one).
#include "present/pacing_state.h"

#include <SDL.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "app/host_session.h"
#include "present/presenter.h"

PacingState g_pacing;

// ---------------------------------------------------------------------------
// Presenter seam

static void hook_present(const void* pixels, int width, int height, int display_width,
                         const HostSettings* settings, int sync_interval) {
    present_frame(pixels, width, height, display_width, settings, sync_interval);
}

static int hook_d3d_active() { return presenter_is_d3d11(); }

static int hook_backend_active() {
    const char* name = presenter_name();
    return name && std::strcmp(name, "none") != 0;
}

static void hook_device_loss() { presenter_handle_device_loss(); }

// The refresh rate SDL reports for the window's display; 0 when unknown.
static double hook_display_hz() {
    SDL_DisplayMode mode;
    if (g_host.window) {
        if (SDL_GetWindowDisplayMode(g_host.window, &mode) == 0 && mode.refresh_rate > 0)
            return mode.refresh_rate;
        const int index = SDL_GetWindowDisplayIndex(g_host.window);
        if (index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0)
            return mode.refresh_rate;
    }
    return 0.0;
}

// The swap waits for `interval` refreshes (0 switches the wait off). Needs the
// presenter's OpenGL context on this thread.
static int hook_enable_vsync(int interval) {
    if (!SDL_GL_GetCurrentContext()) return 0;
    return SDL_GL_SetSwapInterval(interval) == 0 ? 1 : 0;
}

static const PacingPresentHooks kPresenterHooks = {
    hook_present, hook_d3d_active, hook_backend_active, hook_device_loss,
    hook_display_hz, hook_enable_vsync, presenter_wait_frame_latency,
    presenter_frame_statistics, presenter_error_text, presenter_max_frame_latency,
};
static PacingPresentHooks s_hooks = kPresenterHooks;

void pacing_set_present_hooks(const PacingPresentHooks* hooks) {
    s_hooks = hooks ? *hooks : kPresenterHooks;
}

const PacingPresentHooks* pacing_present_hooks() { return &s_hooks; }

// ---------------------------------------------------------------------------
// Clock

double qpc_now() { return static_cast<double>(SDL_GetPerformanceCounter()); }

static double frequency() {
    return g_pacing.frequency > 0 ? static_cast<double>(g_pacing.frequency)
                                  : static_cast<double>(SDL_GetPerformanceFrequency());
}

double pacing_ticks_to_ms(double ticks) { return ticks * 1000.0 / frequency(); }

int sync_interval_for(int divisor, int halve) {
    if (divisor < 1) divisor = 1;
    if (halve && divisor > 1 && divisor % 2 == 0) divisor /= 2;
    return divisor;
}

// ---------------------------------------------------------------------------
// Thread priority

namespace {

// The calling thread's own nice value (Linux keeps one per thread, named by
// its thread id).
int system_get_nice(int* nice) {
    errno = 0;
    const int value = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    if (value == -1 && errno != 0) return -1;
    *nice = value;
    return 0;
}

int system_set_nice(int nice) { return setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), nice); }

constexpr ThreadNiceCalls kSystemNiceCalls = {system_get_nice, system_set_nice};
ThreadNiceCalls s_nice_calls = kSystemNiceCalls;

// How far below its nice value a boosted thread runs: a few steps, no
// real-time class (a busy thread there could starve the desktop).
constexpr int kBoostSteps = 5;
constexpr int kNiceLowest = -20;
// The task handle holds the thread's former nice value, offset so that it
// is never null.
constexpr intptr_t kHandleOffset = 64;

}  // namespace

void thread_priority_set_calls(const ThreadNiceCalls* calls) {
    s_nice_calls = calls && calls->get && calls->set ? *calls : kSystemNiceCalls;
}

const char* thread_boost_priority(void** task) {
    if (task) *task = nullptr;
    int before = 0;
    if (s_nice_calls.get(&before) != 0) return "normal";
    // The largest raise the user's limit (RLIMIT_NICE, or the privilege to
    // change it) allows, up to kBoostSteps; refused at every step: normal.
    for (int steps = kBoostSteps; steps > 0; --steps) {
        const int wanted = before - steps;
        if (wanted < kNiceLowest) continue;
        if (s_nice_calls.set(wanted) == 0) {
            if (task) *task = reinterpret_cast<void*>(static_cast<intptr_t>(before) + kHandleOffset);
            return "above-normal";
        }
    }
    return "normal";
}

void thread_revert_priority(void* task) {
    if (!task) return;
    s_nice_calls.set(static_cast<int>(reinterpret_cast<intptr_t>(task) - kHandleOffset));
}

// ---------------------------------------------------------------------------
// Platform services without a counterpart here

void process_disable_power_throttling() {}
