// Presenter interface: one active back end (Direct3D 11 on the layer of
// present/d3d11/, tried first, or OpenGL) puts the finished console picture
// on the window; every presentation is serialised by present_lock.
#pragma once

#include <SDL.h>

#include <mutex>

#include "present/d3d11_presenter.h"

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

// Serialises every presentation (main thread and display thread).
extern std::mutex present_lock;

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

// The presenter's record, one for the program's life; cleared when a
// presenter is selected and again at shutdown.
struct PresenterState {
    SDL_Window* window;
    void* native_window;   // window-system handle SDL reports, null when it reports none
    int native_subsystem;  // SDL_SYSWM_TYPE of that handle
    int d3d11_active;
    int opengl_active;
    char error[200];       // last Direct3D failure text, empty after a successful creation
    D3dBackEnd d3d;        // the Direct3D objects (present/d3d11_presenter.h)
};
extern PresenterState g_presenter;

// The last Direct3D failure text (for the pacing log's header).
const char* presenter_error_text();
int presenter_minimized();
// Clears the record, the minimized flag and the overlay.
void presenter_reset_for_test();
