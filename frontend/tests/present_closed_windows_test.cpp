// The program's X error handler on a private X server (Xvfb), SDL's video
// started after it as the program starts it. A message sent to a window the
// process destroyed, as SDL's wake-up sends one (a ClientMessage by
// XSendEvent on an X connection of its own), is refused with a BadWindow:
// the run goes on and says so. Any other error ends the run as Xlib's own
// handler ends it, with Xlib's lines.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "present/closed_windows.h"
#include "support/xvfb_session.h"

namespace {

bool have_xvfb() { return access("/usr/bin/Xvfb", X_OK) == 0 || access("/usr/local/bin/Xvfb", X_OK) == 0; }

unsigned long x_window_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    std::memset(&info, 0, sizeof info);
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

// SDL's wake-up: a ClientMessage sent to the window on the connection
// given; the round trip after it reads what the server answers (an error
// for a window that is gone) before it returns.
void send_wake_up(Display* display, unsigned long x_window) {
    XClientMessageEvent message;
    std::memset(&message, 0, sizeof message);
    message.type = ClientMessage;
    message.display = display;
    message.window = x_window;
    message.send_event = True;
    message.message_type = XInternAtom(display, "_SDL_WAKEUP", False);
    message.format = 8;
    XSendEvent(display, x_window, False, NoEventMask, reinterpret_cast<XEvent*>(&message));
    XSync(display, False);
}

// The program's start on a private X server: the handler, then SDL's video
// (XvfbSession starts it anew), then a window with an OpenGL context (SDL
// sets handlers of its own while it makes one, and puts back the one it
// found), destroyed as the program destroys its windows. Its X id in
// *closed; the process's own connection in *own.
bool start_and_close_a_window(XvfbSession* session, unsigned long* closed, Display** own, std::string* why) {
    closed_windows_reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    closed_windows_guard_x_errors();
    if (!session->start(why)) return false;
    SDL_Window* window = SDL_CreateWindow("closed", 0, 0, 160, 120, SDL_WINDOW_OPENGL);
    if (!window) {
        *why = std::string("no window: ") + SDL_GetError();
        return false;
    }
    if (SDL_GLContext gl = SDL_GL_CreateContext(window)) SDL_GL_DeleteContext(gl);
    *closed = x_window_of(window);
    closed_window_destroy(window);
    *own = XOpenDisplay(session->display().c_str());
    if (!*closed || !*own) {
        *why = !*closed ? "the window has no X id" : "no X connection of the test's own";
        return false;
    }
    return true;
}

// What the process meets once the handler is in place, SDL's video runs and
// a window was closed, in a process of its own (a death test): each ends
// the run as it would end the program's, or lets it go on to its end.
enum class Met {
    kMessageToTheClosedWindow,      // SDL's wake-up for the window closed: the run goes on
    kMessageToAWindowNeverMade,     // to an id of the connection's own that no window has
    kOtherErrorOnTheClosedWindow,   // the closed window's id in a request that gives no BadWindow
    kErrorOfNoWindow,               // an atom that does not exist
};

[[noreturn]] void meet(Met met) {
    XvfbSession session;
    unsigned long closed = 0;
    Display* own = nullptr;
    std::string why;
    if (!start_and_close_a_window(&session, &closed, &own, &why)) {
        std::fprintf(stderr, "no start: %s\n", why.c_str());
        std::_Exit(3);
    }
    switch (met) {
    case Met::kMessageToTheClosedWindow: {
        if (!closed_window_known(closed)) {
            std::fprintf(stderr, "the closed window's X id 0x%lx was not kept\n", closed);
            std::_Exit(4);
        }
        // Twice: each refusal says so in a line of its own.
        testing::internal::CaptureStderr();
        send_wake_up(own, closed);
        send_wake_up(own, closed);
        const std::string said = testing::internal::GetCapturedStderr();
        char line[160];
        std::snprintf(line, sizeof line,
                      "QVR1Recomp: ignored an X error (BadWindow, request X_SendEvent) for window 0x%lx, which this "
                      "program had already closed: the run goes on\n",
                      closed);
        if (said != std::string(line) + line) {
            std::fprintf(stderr, "the refusals said \"%s\", not twice \"%s\"\n", said.c_str(), line);
            std::_Exit(4);
        }
        // The connection and SDL's video answer as before.
        char* name = XGetAtomName(own, XInternAtom(own, "_SDL_WAKEUP", False));
        const bool named = name && std::strcmp(name, "_SDL_WAKEUP") == 0;
        if (name) XFree(name);
        SDL_Window* next = SDL_CreateWindow("next", 0, 0, 160, 120, 0);
        SDL_PumpEvents();
        if (!named || !next) {
            std::fprintf(stderr, "after the refusals: %s\n", !named ? "no atom's name" : SDL_GetError());
            std::_Exit(4);
        }
        closed_window_destroy(next);
        break;
    }
    case Met::kMessageToAWindowNeverMade:
        send_wake_up(own, XAllocID(own));
        break;
    case Met::kOtherErrorOnTheClosedWindow: {
        Window root = 0;
        int x = 0, y = 0;
        unsigned w = 0, h = 0, border = 0, depth = 0;
        XGetGeometry(own, closed, &root, &x, &y, &w, &h, &border, &depth);
        break;
    }
    case Met::kErrorOfNoWindow:
        XFree(XGetAtomName(own, 0x1FFFFFFF));
        break;
    }
    XCloseDisplay(own);
    session.stop();
    std::fprintf(stderr, "the run went on to its end\n");
    std::_Exit(0);
}

TEST(ClosedWindowsDeathTest, OnlyABadWindowForAWindowItClosedLetsTheRunGoOn) {
    if (!have_xvfb()) GTEST_SKIP() << "Xvfb not installed";
    // The child starts afresh (no threads of SDL's copied into it).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        Met met;
        const char* what;
        int code;
        const char* said;
    } kCases[] = {
        {Met::kMessageToTheClosedWindow, "a message to the window it closed", 0, "the run went on to its end"},
        {Met::kMessageToAWindowNeverMade, "a message to a window the process never made", 1,
         "X Error of failed request: +BadWindow.*Major opcode of failed request: +25 \\(X_SendEvent\\)"},
        {Met::kOtherErrorOnTheClosedWindow, "another error for the window it closed", 1,
         "X Error of failed request: +BadDrawable"},
        {Met::kErrorOfNoWindow, "an error that names no window", 1, "X Error of failed request: +BadAtom"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(meet(c.met), testing::ExitedWithCode(c.code), c.said);
    }
}

}  // namespace
