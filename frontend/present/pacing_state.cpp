// The pacing record, the presenter hooks with their defaults (the
// presenter's own functions), the counter clock and the thread priority
// (a few nice steps above the process's base where the user may set them).
#include "present/pacing_state.h"

#include <SDL.h>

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

// How far above the process's base a boosted thread runs: a few nice
// steps, no real-time class (a busy thread there could starve the desktop).
static constexpr int kBoostSteps = 5;
// The handle only says that the thread was raised: reverting puts the base
// back whatever the thread held before.
static int s_raised_marker;

const char* thread_boost_priority(void** task) {
    if (task) *task = nullptr;
    if (thread_priority_raise(kBoostSteps) == 0) return "normal";
    if (task) *task = &s_raised_marker;
    return "above-normal";
}

void thread_revert_priority(void* task) {
    if (task) thread_priority_to_base();
}

// ---------------------------------------------------------------------------
// Platform services without a counterpart here

void process_disable_power_throttling() {}
