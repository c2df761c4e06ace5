// The one latch of the game's input, which every menu, box, picker and
// window sets as it closes (a menu already while it is open); the key
// events and the input read lift it once no key or button is held
// (input_latch_settle). The keys a hotkey took stay away from the game
// until released.
#include "input/input_latch.h"

#include <cstring>

#include "app/host_session.h"

namespace {

int scancode_of(const SDL_Event* event) {
    if (event->type != SDL_KEYDOWN && event->type != SDL_KEYUP) return 0;
    const int key = event->key.keysym.scancode;
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES ? key : 0;
}

}  // namespace

void input_hold_until_released(int keys_forgotten) {
    g_host.input_latch = 1;
    if (keys_forgotten) g_host.input_latch_quiet_frames = kLatchQuietFrames;
}

void keyboard_before_events(const uint8_t* now, const SDL_Event* queued, int count,
                            uint8_t out[SDL_NUM_SCANCODES]) {
    if (now)
        std::memcpy(out, now, SDL_NUM_SCANCODES);
    else
        std::memset(out, 0, SDL_NUM_SCANCODES);
    for (int i = count - 1; i >= 0; --i) {
        const int key = scancode_of(&queued[i]);
        if (!key) continue;
        // Before a press the key was up (down before a repeat); before a release, down.
        out[key] = queued[i].type == SDL_KEYUP || queued[i].key.repeat ? 1 : 0;
    }
}

void keyboard_apply_event(uint8_t keyboard[SDL_NUM_SCANCODES], const SDL_Event* event) {
    if (const int key = scancode_of(event)) keyboard[key] = event->type == SDL_KEYDOWN ? 1 : 0;
}

void keyboard_as_of_taken(uint8_t out[SDL_NUM_SCANCODES]) {
    SDL_Event queued[kKeyEventsPeeked];
    const int count = SDL_PeepEvents(queued, kKeyEventsPeeked, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYUP);
    keyboard_before_events(SDL_GetKeyboardState(nullptr), queued, count > 0 ? count : 0, out);
}

int closing_key_events(const uint8_t* at_close, const SDL_Event* queued, int count) {
    uint8_t held[SDL_NUM_SCANCODES];
    int still = 0;   // keys of the close not released yet
    for (int k = 0; k < SDL_NUM_SCANCODES; ++k) {
        held[k] = at_close[k] ? 1 : 0;
        still += held[k];
    }
    if (!still) return 0;
    for (int i = 0; i < count; ++i) {
        const int key = scancode_of(&queued[i]);
        if (!key || !held[key] || queued[i].type != SDL_KEYUP) continue;
        held[key] = 0;
        if (--still == 0) return i + 1;
    }
    return count;
}

void input_withhold_key(int scancode) {
    if (scancode > SDL_SCANCODE_UNKNOWN && scancode < SDL_NUM_SCANCODES) g_host.input_keys_withheld[scancode] = 1;
}

void input_withheld_note_event(const SDL_Event* event) {
    const int key = scancode_of(event);
    if (key && event->type == SDL_KEYUP) g_host.input_keys_withheld[key] = 0;
}

const uint8_t* input_game_keyboard(const uint8_t* keyboard, uint8_t out[SDL_NUM_SCANCODES]) {
    if (!keyboard) return keyboard;
    int any = 0;
    for (int k = 0; k < SDL_NUM_SCANCODES; ++k) {
        if (!g_host.input_keys_withheld[k]) continue;
        if (!keyboard[k]) {
            g_host.input_keys_withheld[k] = 0;
            continue;
        }
        if (!any) std::memcpy(out, keyboard, SDL_NUM_SCANCODES);
        any = 1;
        out[k] = 0;
    }
    return any ? out : keyboard;
}
