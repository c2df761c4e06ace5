#include "input/key_retype.h"

#include <SDL_syswm.h>

#include <cstring>

namespace {

// The sign of the X key press whose key event comes next.
enum XPress : unsigned char {
    kNoPress = 0,       // no X press awaits its key event (another driver, or one taken)
    kPressHeld = 1,     // the key pressed with no release since its last press: held
    kPressAgain = 2,    // pressed after its release
};

struct KeyRetypeState {
    // Per X key code: a release came since its last press.
    unsigned char released[256];
    unsigned char next;   // XPress
};
KeyRetypeState s_retype;

void note_window_system_event(const SDL_Event* event) {
    s_retype.next = kNoPress;
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg* msg = event->syswm.msg;
    if (!msg || msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = msg->msg.x11.event;
    if (x.type != KeyPress && x.type != KeyRelease) return;
    const unsigned code = x.xkey.keycode & 0xFF;
    if (x.type == KeyRelease) {
        s_retype.released[code] = 1;
    } else {
        s_retype.next = s_retype.released[code] ? kPressAgain : kPressHeld;
        s_retype.released[code] = 0;
    }
#else
    (void)event;
#endif
}

}  // namespace

void key_retype_start() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

int key_retype_take(SDL_Event* event) {
    if (!event) return 0;
    switch (event->type) {
    case SDL_SYSWMEVENT:
        note_window_system_event(event);
        return 0;
    case SDL_KEYDOWN: {
        const int again = key_retype_next_is_retyped(event);
        s_retype.next = kNoPress;
        if (again) event->key.repeat = 0;
        return again;
    }
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
        // The X press before them had its key event (or has none: a key
        // SDL has no code for types its text alone).
        s_retype.next = kNoPress;
        return 0;
    default:
        return 0;
    }
}

int key_retype_next_is_retyped(const SDL_Event* peeked) {
    return peeked && peeked->type == SDL_KEYDOWN && peeked->key.repeat && s_retype.next == kPressAgain;
}

void key_retype_reset_for_test() { std::memset(&s_retype, 0, sizeof s_retype); }

int key_retype_push_x_key_for_test(unsigned code, int press) {
#if defined(SDL_VIDEO_DRIVER_X11)
    // SDL copies the message as it queues the event.
    SDL_SysWMmsg msg;
    std::memset(&msg, 0, sizeof msg);
    SDL_VERSION(&msg.version);
    msg.subsystem = SDL_SYSWM_X11;
    msg.msg.x11.event.type = press ? KeyPress : KeyRelease;
    msg.msg.x11.event.xkey.keycode = code;
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &msg;
    return SDL_PushEvent(&event) > 0;
#else
    (void)code;
    (void)press;
    return 0;
#endif
}
