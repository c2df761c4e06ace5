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

// What the window knows of a key, per X code.
enum XKey : unsigned char {
    kXKeyUnknown = 0,    // no event of it seen yet
    kXKeyDown = 1,       // pressed while the window had the keys, not released since
    kXKeyUp = 2,         // released
    kXKeyHeldOver = 3,   // down across a change of focus: held as the window lost the
                         // keys, or pressed elsewhere and down as it got them back
};

// X key codes run from 8 to 255 (the key map's first bits are no keys).
constexpr unsigned kFirstXCode = 8;

struct KeyRetypeState {
    unsigned char key[256];   // XKey, per X code
    // Per scancode: the X code of its last press (0: none known, as on
    // another driver).
    unsigned char code_of[SDL_NUM_SCANCODES];
    unsigned char next;        // XPress
    unsigned char next_code;   // the X code of that press
    // The last window-system event was the window's focus coming in: the
    // key map X sends next holds the keys down as it got the keys back.
    unsigned char focus_in;
};
KeyRetypeState s_retype;

void note_window_system_event(const SDL_Event* event) {
    s_retype.next = kNoPress;
    const int after_focus_in = s_retype.focus_in;
    s_retype.focus_in = 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    const SDL_SysWMmsg* msg = event->syswm.msg;
    if (!msg || msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = msg->msg.x11.event;
    if (x.type == FocusIn) {
        s_retype.focus_in = 1;
        return;
    }
    if (x.type == KeymapNotify) {
        // X sends the key map after the focus and after the pointer coming
        // in; only the one after the focus tells of keys that went up or
        // down while the window did not have the keys.
        if (!after_focus_in) return;
        for (unsigned code = kFirstXCode; code < 256; ++code) {
            const int down = (static_cast<unsigned char>(x.xkeymap.key_vector[code / 8]) >> (code % 8)) & 1;
            if (!down) s_retype.key[code] = kXKeyUp;
            else if (s_retype.key[code] != kXKeyDown) s_retype.key[code] = kXKeyHeldOver;
        }
        return;
    }
    if (x.type != KeyPress && x.type != KeyRelease) return;
    const unsigned code = x.xkey.keycode & 0xFF;
    if (x.type == KeyRelease) {
        s_retype.key[code] = kXKeyUp;
    } else {
        s_retype.next = s_retype.key[code] == kXKeyUp ? kPressAgain : kPressHeld;
        s_retype.next_code = static_cast<unsigned char>(code);
        if (s_retype.key[code] != kXKeyHeldOver) s_retype.key[code] = kXKeyDown;
    }
#else
    (void)event;
    (void)after_focus_in;
#endif
}

int scancode_of(const SDL_Event* event) {
    const int key = event->key.keysym.scancode;
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES ? key : 0;
}

// The X code of a key press: that of the X press just before it, else that
// of the key's last press (SDL reports a modifier held as the window gets
// the keys back by a press of its own; 0 when none is known).
unsigned press_code(const SDL_Event* event) {
    if (s_retype.next != kNoPress) return s_retype.next_code;
    const int key = scancode_of(event);
    return key ? s_retype.code_of[key] : 0;
}

// What a key press SDL reports is: kPressAgain a key typed again that SDL
// reports as an auto-repeat, kPressHeld a press of a key held across a
// change of focus (an auto-repeat), kNoPress as SDL reports it.
XPress press_sign(const SDL_Event* event) {
    if (event->key.repeat) return s_retype.next == kPressAgain ? kPressAgain : kNoPress;
    const unsigned code = press_code(event);
    return code && s_retype.key[code] == kXKeyHeldOver ? kPressHeld : kNoPress;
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
        const XPress sign = press_sign(event);
        if (const int key = scancode_of(event)) s_retype.code_of[key] = static_cast<unsigned char>(press_code(event));
        s_retype.next = kNoPress;
        if (sign == kPressHeld) event->key.repeat = 1;
        if (sign != kPressAgain) return 0;
        event->key.repeat = 0;
        return 1;
    }
    case SDL_KEYUP: {
        // SDL's release of a key X did not release (the window lost the
        // keys): the key is held still.
        const int key = scancode_of(event);
        const unsigned code = key ? s_retype.code_of[key] : 0;
        if (code && s_retype.key[code] == kXKeyDown) s_retype.key[code] = kXKeyHeldOver;
        s_retype.next = kNoPress;
        return 0;
    }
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

int key_retype_peek_next(SDL_Event* next) {
    for (;;) {
        if (SDL_PeepEvents(next, 1, SDL_PEEKEVENT, SDL_SYSWMEVENT, SDL_TEXTINPUT) <= 0) return kKeyNoneQueued;
        if (next->type != SDL_SYSWMEVENT) break;
        // The first window-system event of the queue is the one peeked.
        if (SDL_PeepEvents(next, 1, SDL_GETEVENT, SDL_SYSWMEVENT, SDL_SYSWMEVENT) <= 0) return kKeyNoneQueued;
        note_window_system_event(next);
    }
    if (next->type != SDL_KEYDOWN) return kKeyQueued;
    const XPress sign = press_sign(next);
    if (sign == kPressHeld) next->key.repeat = 1;
    if (sign != kPressAgain) return kKeyQueued;
    next->key.repeat = 0;
    return kKeyQueuedRetyped;
}

int key_retype_held_across_focus(int scancode) {
    if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= SDL_NUM_SCANCODES) return 0;
    const unsigned code = s_retype.code_of[scancode];
    return code && s_retype.key[code] == kXKeyHeldOver;
}

void key_retype_reset_for_test() { std::memset(&s_retype, 0, sizeof s_retype); }

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Queues a window-system event of X's event x, as SDL passes it on (SDL
// copies the message as it queues the event).
int push_x_event(const XEvent& x) {
    SDL_SysWMmsg msg;
    std::memset(&msg, 0, sizeof msg);
    SDL_VERSION(&msg.version);
    msg.subsystem = SDL_SYSWM_X11;
    msg.msg.x11.event = x;
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &msg;
    return SDL_PushEvent(&event) > 0;
}
#endif

}  // namespace

int key_retype_push_x_key_for_test(unsigned code, int press) {
#if defined(SDL_VIDEO_DRIVER_X11)
    XEvent x;
    std::memset(&x, 0, sizeof x);
    x.type = press ? KeyPress : KeyRelease;
    x.xkey.keycode = code;
    return push_x_event(x);
#else
    (void)code;
    (void)press;
    return 0;
#endif
}

int key_retype_push_x_key_map_for_test(const unsigned* down, int count, int focus_in) {
#if defined(SDL_VIDEO_DRIVER_X11)
    XEvent x;
    std::memset(&x, 0, sizeof x);
    if (focus_in) {
        x.type = FocusIn;
        x.xfocus.mode = NotifyNormal;
        x.xfocus.detail = NotifyNonlinear;
        if (!push_x_event(x)) return 0;
        std::memset(&x, 0, sizeof x);
    }
    x.type = KeymapNotify;
    for (int i = 0; i < count; ++i)
        if (down[i] < 256) x.xkeymap.key_vector[down[i] / 8] |= static_cast<char>(1 << (down[i] % 8));
    return push_x_event(x);
#else
    (void)down;
    (void)count;
    (void)focus_in;
    return 0;
#endif
}
