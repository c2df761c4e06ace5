// Presenter selection, the single present entry point, the switch after a
// lost back end and the order of shutdown. Direct3D 11 (on the Vulkan layer)
// is tried first; OpenGL takes over when it cannot be created, when the user
// forces it, and for the rest of the run after the Direct3D device is lost.
// Both draw on the same window: the Vulkan surface is made from its X11
// handle, so the window keeps its OpenGL support for the fallback.
#include "present/presenter.h"

#include <SDL_syswm.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "util/env.h"
#include "present/d3d11_overlay.h"
#include "present/d3d11_presenter.h"
#include "present/gl_presenter.h"

namespace {

struct PresenterGlobals {
    int minimized;  // written and read without a lock (main thread)
    PresenterOverlayFn overlay;
    void* overlay_user;
    PresenterTopReserveFn top_reserve;
    PresenterOverlayFn vulkan_overlay;
    void* vulkan_overlay_user;
    SDL_threadID main_thread;  // the thread that selected the presenter (builds the UI)
};
PresenterGlobals g_present;

// Kept apart from the globals above: the clients are installed once and
// stay across the tests' resets.
PresenterClients g_clients;

void write_error(char* error, size_t capacity, const char* format, const char* a,
                 const char* b = nullptr) {
    if (!error || capacity == 0) return;
    std::snprintf(error, capacity, format, a, b);
}

// The window system's own handle for the window (the Direct3D layer builds
// its Vulkan surface on the X11 one). A windowing layer that reports none
// leaves it null rather than failing: OpenGL needs no handle, and the
// Direct3D attempt then fails at its swap chain.
void store_native_handle(SDL_Window* window) {
    SDL_SysWMinfo info;
    std::memset(&info, 0, sizeof info);
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return;
    g_presenter.native_subsystem = int(info.subsystem);
    switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
    case SDL_SYSWM_X11:
        g_presenter.native_window = reinterpret_cast<void*>(uintptr_t(info.info.x11.window));
        break;
#endif
#if defined(SDL_VIDEO_DRIVER_WAYLAND)
    case SDL_SYSWM_WAYLAND:
        g_presenter.native_window = info.info.wl.surface;
        break;
#endif
    default:
        break;
    }
}

// What a present reads (the back end, the UI's renderer and its copy of the
// last UI, the overlays, the rows the menu bar covers) changes or goes only
// once no present of the display thread is under way: its job is cancelled
// and the thread waits, idle, until the main thread hands it the next one.
// The main thread calls this outside its own presents: inside one it holds
// present_lock, which the display thread may be waiting for.
void display_thread_settle() {
    if (g_clients.display_thread_cancel) g_clients.display_thread_cancel();
}

bool opengl_forced() {
    const char* v = env_value("QVR1_PRESENTER");
    return v && (strcasecmp(v, "opengl") == 0 || strcasecmp(v, "gl") == 0);
}

}  // namespace

bool presenter_select(SDL_Window* window, char* error, size_t capacity) {
    g_presenter = PresenterState{};
    g_presenter.window = window;
    g_present.main_thread = SDL_ThreadID();
    if (!window) {
        write_error(error, capacity, "native window unavailable: %s", SDL_GetError());
        return false;
    }
    store_native_handle(window);
    if (!opengl_forced()) {
        if (d3d11_presenter_create(window)) return true;
        std::fprintf(stderr, "[windows-present] Direct3D unavailable (%s); using OpenGL\n",
                     g_presenter.error);
    }
    if (gl_presenter_create(window)) {
        g_presenter.opengl_active = 1;
        return true;
    }
    write_error(error, capacity, "no presenter: Direct3D %s; OpenGL %s",
                g_presenter.error[0] ? g_presenter.error : "declined", SDL_GetError());
    return false;
}

void present_frame(const void* pixels, int width, int height, int display_width,
                   const HostSettings* settings, int sync_interval) {
    if (!pixels || width <= 0 || height <= 0 || g_present.minimized) return;
    if (g_presenter.d3d11_active) {
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(g_presenter.window, &w, &h);
        d3d11_presenter_set_top_inset(g_present.top_reserve ? g_present.top_reserve(w, h) : 0);
        const int rendered = d3d11_presenter_render(pixels, width, height, display_width, settings);
        d3d11_presenter_set_top_inset(0);
        // A failed render presents nothing; when it failed because the device
        // is gone, the present still runs, finds the loss and reports it (else
        // a lost device would never be noticed and no frame shown again).
        if (!rendered) {
            if (d3d11_presenter_device_lost()) d3d_present(sync_interval);
            return;
        }
        // The UI is built on the main thread only; the display thread's
        // in-between frames show the UI the main thread drew last.
        if (SDL_ThreadID() != g_present.main_thread) {
            d3d_overlay_render_last();
        } else if (g_present.vulkan_overlay) {
            int bw = 0, bh = 0;
            d3d11_presenter_backbuffer_size(&bw, &bh);
            g_present.vulkan_overlay(g_present.vulkan_overlay_user, bw, bh);
        }
        d3d_present(sync_interval);
        return;
    }
    // OpenGL swaps with an interval of 0; pacing times the frames.
    if (!g_presenter.opengl_active) return;
    int w = 0, h = 0;
    gl_presenter_drawable_size(&w, &h);
    gl_presenter_set_top_inset(g_present.top_reserve ? g_present.top_reserve(w, h) : 0);
    gl_presenter_render(pixels, width, height, display_width, settings);
    gl_presenter_set_top_inset(0);
    if (g_present.overlay) {
        gl_prepare_overlay(w, h);
        g_present.overlay(g_present.overlay_user, w, h);
    }
    gl_presenter_swap();
}

void presenter_shutdown() {
    if (g_clients.display_thread_stop) g_clients.display_thread_stop();
    if (g_clients.pacing_shutdown) g_clients.pacing_shutdown();
    d3d11_presenter_destroy();
    if (g_presenter.opengl_active) gl_presenter_destroy();
    g_presenter = PresenterState{};
}

const char* presenter_name() {
    if (g_presenter.d3d11_active) return "d3d11";
    if (g_presenter.opengl_active) return "opengl";
    return "none";
}

int presenter_is_d3d11() { return g_presenter.d3d11_active ? 1 : 0; }

void presenter_set_minimized(int flag) { g_present.minimized = flag != 0; }

int presenter_minimized() { return g_present.minimized; }

const char* presenter_error_text() { return g_presenter.error; }

// Runs when a present left no back end active: after a Direct3D device loss
// (or a failed resize) OpenGL takes over on the same window for the rest of
// the run. While that fails, frames are dropped and the next submit comes
// here again.
void presenter_handle_device_loss() {
    display_thread_settle();
    if (g_presenter.opengl_active || g_presenter.d3d11_active) return;
    char reason[sizeof g_presenter.error];
    std::snprintf(reason, sizeof reason, "%s", g_presenter.error);
    d3d11_presenter_destroy();
    g_presenter.opengl_active =
        g_presenter.window && gl_presenter_create(g_presenter.window) ? 1 : 0;
    if (g_clients.pacing_note_device_loss) g_clients.pacing_note_device_loss();
    if (g_clients.pacing_resync) g_clients.pacing_resync();
    const char* mode = g_clients.pacing_mode_name ? g_clients.pacing_mode_name() : nullptr;
    std::fprintf(stderr, "[windows-present] Direct3D lost (%s); %s on %s pacing\n", reason,
                 g_presenter.opengl_active ? "OpenGL" : "no presenter", mode ? mode : "timer");
}

void presenter_set_clients(const PresenterClients* clients) {
    g_clients = clients ? *clients : PresenterClients{};
}

void presenter_set_inbetween_frames(int on) {
    // Switching off drops the copy the display thread draws.
    if (!on) display_thread_settle();
    d3d_overlay_keep_last(on);
}

int presenter_wait_frame_latency(int milliseconds) { return d3d_wait_frame_latency(milliseconds); }

void presenter_frame_statistics(PresentStatsSample* sample) { d3d_frame_statistics(sample); }

unsigned presenter_max_frame_latency() { return d3d11_presenter_max_frame_latency(); }

void presenter_set_overlay(PresenterOverlayFn fn, void* user) {
    display_thread_settle();
    g_present.overlay = fn;
    g_present.overlay_user = fn ? user : nullptr;
}

void presenter_set_vulkan_overlay(PresenterOverlayFn fn, void* user) {
    // The renderer belongs to the UI's context: it goes when the UI goes,
    // once the display thread no longer draws the UI's copy through it.
    display_thread_settle();
    if (!fn) d3d_overlay_shutdown();
    g_present.vulkan_overlay = fn;
    g_present.vulkan_overlay_user = fn ? user : nullptr;
}

void presenter_set_top_reserve(PresenterTopReserveFn fn) {
    display_thread_settle();
    g_present.top_reserve = fn;
}

void presenter_reset_for_test() {
    d3d11_presenter_destroy();
    if (gl_presenter_active()) gl_presenter_destroy();
    g_presenter = PresenterState{};
    g_present = PresenterGlobals{};
}
