// A window of its own (a box or a picker before the game window) on a
// private X server waits for its events without SDL's wait: SDL's wait sends
// a wake-up message to a shown window as the window system's event that ends
// it comes in, and the event may be the key that closes that very window.
// Messages of the test's own, sent to the window from another thread and
// connection while the window's frames run, reach it; no wake-up message of
// SDL's comes after them. Skipped where Xvfb is missing, and under the
// sanitizers (the window draws through OpenGL).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "input/key_retype.h"
#include "support/xvfb_session.h"
#include "ui/ui_host.h"

namespace {

constexpr int kPokes = 12;
constexpr int kStepLimit = 2000;   // a window that has not seen every message by then fails

// The window of its own among SDL's windows (the only one there is), and
// what SDL's X11 driver knows of it (its X id, SDL's connection).
bool own_window(SDL_SysWMinfo* info) {
    for (Uint32 id = 1; id < 256; ++id) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        if (!window) continue;
        std::memset(info, 0, sizeof *info);
        SDL_VERSION(&info->version);
        return SDL_GetWindowWMInfo(window, info) == SDL_TRUE && info->subsystem == SDL_SYSWM_X11;
    }
    return false;
}

struct Seen {
    Atom poke = 0, wake_up = 0;
    std::atomic<int> pokes{0};
    int wake_ups = 0;
};

// An event watch: the window system's events as SDL queues them (the
// window's frames take them from the queue before its keys).
int note_message(void* user, SDL_Event* event) {
    Seen* seen = static_cast<Seen*>(user);
    if (event->type != SDL_SYSWMEVENT || !event->syswm.msg || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& x = event->syswm.msg->msg.x11.event;
    if (x.type != ClientMessage) return 0;
    if (x.xclient.message_type == seen->poke) seen->pokes.fetch_add(1);
    if (x.xclient.message_type == seen->wake_up) ++seen->wake_ups;
    return 0;
}

TEST(UiOwnWindowWait, NoWakeUpMessageIsSentToAWindowOfItsOwn) {
#ifdef QVR1_TESTS_SKIP_OPENGL
    GTEST_SKIP() << "the OpenGL driver's own allocations read as leaks under the sanitizers";
#endif
    XvfbSession session;
    std::string why;
    if (!session.start(&why)) GTEST_SKIP() << why;
    key_retype_start();   // the window system's events, as the program asks for them
    if (!ui_host_dialog_begin("own window wait")) GTEST_SKIP() << "no window of its own here: " << SDL_GetError();
    SDL_SysWMinfo info;
    ASSERT_TRUE(own_window(&info)) << SDL_GetError();
    const Window window = info.info.x11.window;
    Display* own = XOpenDisplay(session.display().c_str());
    ASSERT_NE(own, nullptr);
    Seen seen;
    seen.poke = XInternAtom(own, "_QVR1_TEST_POKE", False);
    seen.wake_up = XInternAtom(own, "_SDL_WAKEUP", False);

    // Each message once the one before it was seen, a little later, so that
    // most come while the window waits for its next event.
    std::atomic<bool> stop{false};
    std::thread poker([&] {
        for (int sent = 0; sent < kPokes && !stop; ++sent) {
            while (seen.pokes.load() < sent && !stop) std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(3 + sent % 5));
            XClientMessageEvent message;
            std::memset(&message, 0, sizeof message);
            message.type = ClientMessage;
            message.window = window;
            message.message_type = seen.poke;
            message.format = 32;
            XSendEvent(own, window, False, NoEventMask, reinterpret_cast<XEvent*>(&message));
            XFlush(own);
        }
    });
    SDL_AddEventWatch(note_message, &seen);
    int steps = 0;
    while (seen.pokes.load() < kPokes && steps < kStepLimit) {
        ui_host_modal_step(nullptr, nullptr);
        ++steps;
    }
    stop = true;
    poker.join();
    // A wake-up sent for the last message has reached SDL's connection by
    // the end of a round trip on it, and is taken in the frames after.
    XSync(info.info.x11.display, False);
    for (int i = 0; i < 5; ++i) ui_host_modal_step(nullptr, nullptr);
    SDL_DelEventWatch(note_message, &seen);
    EXPECT_EQ(seen.pokes.load(), kPokes) << "the window saw " << seen.pokes.load() << " of " << kPokes
                                         << " messages in " << steps << " frames";
    EXPECT_EQ(seen.wake_ups, 0) << "SDL sent the window of its own " << seen.wake_ups
                                << " wake-up messages: a wait was under way as its events came";
    ui_host_dialog_end();
    XCloseDisplay(own);
    session.stop();
}

}  // namespace
