// The windows the program closes, and the X errors that name them.
//
// SDL wakes a wait for events by sending a message to one of the program's
// shown windows, on an X connection of its own. When the event that ends
// the wait closes that very window, the X server may take the close (sent on
// SDL's main connection) before the message, and refuse the message with a
// BadWindow. Xlib's default handler ends the process on any error, with no
// line of the program's own and before its last writes. So every window the
// program destroys goes through closed_window_destroy, which keeps the
// window's X id, and the program's X error handler lets a BadWindow on such
// an id pass with a line on standard error; every other error reaches the
// handler it replaced (Xlib's own, which ends the run as before).
//
// Other window systems (Wayland, the window-less drivers) send no X errors:
// there the ids are never kept and the handler is never called.
#pragma once

#include <SDL.h>

// Installs the program's X error handler; called before SDL starts its
// video, so that SDL's own handler (which calls the one it replaced) calls
// it, and SDL's temporary handlers, which put back the one they found, leave
// it in place. It opens no connection. Later calls change nothing.
void closed_windows_guard_x_errors();
// Destroys the window (null: nothing), its X id kept first where it has
// one. Every window the program makes is destroyed through this function.
void closed_window_destroy(SDL_Window* window);
// Whether `x_window` is the X id of a window the program destroyed.
int closed_window_known(unsigned long x_window);
// Tests: forgets the windows destroyed so far (the handler stays).
void closed_windows_reset();
