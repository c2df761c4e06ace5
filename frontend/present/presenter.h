// Presenter interface: one active back end (Direct3D 11 on the layer of
// present/d3d11/, tried first, or OpenGL) puts the finished console picture
// on the window; every presentation is serialised by present_lock.
#pragma once

#include <SDL.h>

#include "present/presenter_state.h"

struct HostSettings;

bool presenter_select(SDL_Window* window, char* error, size_t capacity);
// Renders and presents one frame; the caller holds present_lock.
void present_frame(const void* pixels, int width, int height, int display_width,
                   const HostSettings* settings, int sync_interval);
void presenter_shutdown();
const char* presenter_name();   // "d3d11", "opengl" or "none"
int presenter_is_d3d11();       // 1 while Direct3D is active
void presenter_set_minimized(int flag);
void presenter_handle_device_loss();

// Overlay drawn after the pass chain and before the swap (menus, settings
// window); never drawn into self-test read-backs. The GL context is current
// while it runs. Null removes it.
using PresenterOverlayFn = void (*)(void* user, int drawable_width, int drawable_height);
void presenter_set_overlay(PresenterOverlayFn fn, void* user);
// The same under the Direct3D back end: drawn into the back buffer after the
// pass chain and before the present (the UI toolkit's Vulkan renderer, see
// present/d3d11_overlay.h), with the back buffer's size.
void presenter_set_vulkan_overlay(PresenterOverlayFn fn, void* user);
// Rows at the top of the drawable that the overlay covers (the menu bar),
// asked for at every present with the drawable's size; the picture is laid
// out below them. Null: the picture may use the whole drawable.
using PresenterTopReserveFn = int (*)(int drawable_width, int drawable_height);
void presenter_set_top_reserve(PresenterTopReserveFn fn);

// What the presenter asks of the parts that present through it (the display
// thread of in-between frames and the pacing, which installs the record at
// pacing_init): presenter_shutdown stops the display thread and shuts the
// pacing down; the device-loss handling cancels the display thread's job,
// tells the pacing (pairs gone, waitable mode replaced), resynchronises it
// and names its mode. Null, or a null entry: that step does nothing.
// Setting or removing an overlay or the top reserve, and switching
// in-between frames off, cancel the display thread's job first as well and
// wait for its present under way, so nothing it draws goes while it draws:
// the main thread calls them outside its own presents.
struct PresenterClients {
    void (*display_thread_stop)();
    void (*display_thread_cancel)();
    void (*pacing_shutdown)();
    void (*pacing_note_device_loss)();
    void (*pacing_resync)();
    const char* (*pacing_mode_name)();   // the mode in force
};
void presenter_set_clients(const PresenterClients* clients);

// Set while in-between frames are presented from the display thread: the
// Direct3D back end then keeps a copy of the UI it draws for them.
void presenter_set_inbetween_frames(int on);

// What the pacing reads of the Direct3D back end (zeros, 0 and "" while it
// is inactive): the frame-latency wait, the swap chain's statistics and the
// maximum frame latency set at creation.
int presenter_wait_frame_latency(int milliseconds);   // 1 signalled, 0 timed out
void presenter_frame_statistics(PresentStatsSample* sample);
unsigned presenter_max_frame_latency();

// The last Direct3D failure text (for the pacing log's header).
const char* presenter_error_text();
int presenter_minimized();
// Clears the record, the minimized flag and the overlay.
void presenter_reset_for_test();
