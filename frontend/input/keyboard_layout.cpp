// The layout's meaning of the right Alt key, asked of the windowing system.
// Under X a layout with AltGr (German, French and most others but US and
// UK) puts ISO_Level3_Shift on the key the keyboard names "RALT", and SDL
// reports that key as the right Alt all the same: only the server's key map
// tells the two apart.
#include "input/keyboard_layout.h"

#include <SDL_syswm.h>

#include <cstring>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Whether the key named "RALT" types ISO_Level3_Shift or Mode_switch in the
// keyboard's current group.
int x11_right_alt_is_altgr(Display* display) {
    XkbDescPtr keyboard = XkbGetMap(display, 0, XkbUseCoreKbd);
    if (!keyboard) return 0;
    int altgr = 0;
    XkbStateRec state;
    if (XkbGetNames(display, XkbKeyNamesMask, keyboard) == Success && keyboard->names && keyboard->names->keys &&
        XkbGetState(display, XkbUseCoreKbd, &state) == Success) {
        for (int code = keyboard->min_key_code; code <= keyboard->max_key_code; ++code) {
            if (std::strncmp(keyboard->names->keys[code].name, "RALT", XkbKeyNameLength) != 0) continue;
            const KeySym sym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), state.group, 0);
            altgr = sym == XK_ISO_Level3_Shift || sym == XK_Mode_switch;
            break;
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return altgr;
}
#endif

}  // namespace

int keyboard_right_alt_is_altgr(SDL_Window* window) {
    if (!window) return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return 0;
    switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
    case SDL_SYSWM_X11:
        return info.info.x11.display ? x11_right_alt_is_altgr(info.info.x11.display) : 0;
#endif
    default:
        return 0;
    }
}
