#include "present/closed_windows.h"

#include <SDL_syswm.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace {

// One kept X id. The ids are kept in a list that only grows (the main
// thread adds to its head): the error handler runs on whichever thread
// reads the X connection, inside a signal handler too (SDL's quit request
// on SIGTERM wakes its wait), so it reads the list without a lock and
// without allocating.
struct ClosedWindow {
    unsigned long x_window;
    ClosedWindow* next;
};

#if defined(SDL_VIDEO_DRIVER_X11)
using XErrorFn = int (*)(Display*, XErrorEvent*);
#endif

struct ClosedWindowsState {
    std::atomic<ClosedWindow*> head;
#if defined(SDL_VIDEO_DRIVER_X11)
    XErrorFn replaced;   // the handler in place before the program's (Xlib's own at first)
    int installed;
#endif
};
ClosedWindowsState s_closed;

// A line on standard error by write(2), which a signal handler may call.
void say(const char* text, int length) {
    while (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, static_cast<size_t>(length));
        if (written <= 0) return;
        text += written;
        length -= static_cast<int>(written);
    }
}

#if defined(SDL_VIDEO_DRIVER_X11)
// A BadWindow on a window the program destroyed: a request sent before the
// window went (SDL's wake-up message, on a connection of its own) and taken
// by the server after it. Nothing is lost: the run goes on, and says so.
// Every other error goes to the handler this one replaced. It makes no
// request of the server.
int x_error_seen(Display* display, XErrorEvent* error) {
    if (error && error->error_code == BadWindow && closed_window_known(error->resourceid)) {
        char request[40];
        if (error->request_code == X_SendEvent)
            std::snprintf(request, sizeof request, "X_SendEvent");
        else
            std::snprintf(request, sizeof request, "major opcode %u", static_cast<unsigned>(error->request_code));
        char line[256];
        const int length =
            std::snprintf(line, sizeof line,
                          "QVR1Recomp: ignored an X error (BadWindow, request %s) for window 0x%lx, which this "
                          "program had already closed: the run goes on\n",
                          request, error->resourceid);
        if (length > 0) say(line, length < static_cast<int>(sizeof line) ? length : static_cast<int>(sizeof line) - 1);
        return 0;
    }
    return s_closed.replaced ? s_closed.replaced(display, error) : 0;
}
#endif

}  // namespace

void closed_windows_guard_x_errors() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (s_closed.installed) return;
    s_closed.replaced = XSetErrorHandler(x_error_seen);
    s_closed.installed = 1;
#endif
}

void closed_window_destroy(SDL_Window* window) {
    if (!window) return;
#if defined(SDL_VIDEO_DRIVER_X11)
    // Asked of X's driver alone: another one may not tell (the window-less
    // drivers), and would leave its error text in place of the caller's.
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_SysWMinfo info;
    std::memset(&info, 0, sizeof info);
    SDL_VERSION(&info.version);
    if (driver && std::strcmp(driver, "x11") == 0 && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
        info.subsystem == SDL_SYSWM_X11 && info.info.x11.window && !closed_window_known(info.info.x11.window)) {
        ClosedWindow* kept = new (std::nothrow) ClosedWindow{info.info.x11.window, nullptr};
        if (kept) {
            kept->next = s_closed.head.load(std::memory_order_relaxed);
            s_closed.head.store(kept, std::memory_order_release);
        } else {
            static const char kUnkept[] =
                "QVR1Recomp: out of memory: the X id of a window being closed is not kept, so an X error the "
                "server gives for it ends the run\n";
            say(kUnkept, static_cast<int>(sizeof kUnkept - 1));
        }
    }
#endif
    SDL_DestroyWindow(window);
}

int closed_window_known(unsigned long x_window) {
    for (const ClosedWindow* kept = s_closed.head.load(std::memory_order_acquire); kept; kept = kept->next)
        if (kept->x_window == x_window) return 1;
    return 0;
}

void closed_windows_reset() {
    ClosedWindow* kept = s_closed.head.exchange(nullptr, std::memory_order_acq_rel);
    while (kept) {
        ClosedWindow* next = kept->next;
        delete kept;
        kept = next;
    }
}
