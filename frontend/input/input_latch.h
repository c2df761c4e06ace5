// The one latch of the game's input, set by every menu, box, picker and
// window; the key events and the input read lift it (input_latch_settle,
// input/input.h). Its own header: the boxes and windows of the UI set it,
// and the input read asks the menu bar, which opens them.
#pragma once

#include <SDL.h>

#include <cstdint>

// The one latch of the game's input (input_latch): set while a menu of the
// bar is open and when any box, picker, message box or window closes, by
// this call alone; from then on no key or button reaches the game or the
// assist hotkeys until every one is released, a key held since before the
// box opened included. It lifts at the first point, in the order of the key
// events, at which nothing is held (input_latch_settle): a key pressed after
// that is a fresh press and reaches the game, even within the frame in
// which the last held key went up. keys_forgotten: the box had a window of
// its own, and SDL forgets the keys held there as it goes; such a key shows
// as held again only once its repeats reach the game window, so the latch
// also waits kLatchQuietFrames input reads (one second) with nothing held
// before it lifts.
constexpr int kLatchQuietFrames = 60;
void input_hold_until_released(int keys_forgotten);

// --- The keyboard in the order of its events -------------------------------
// SDL's keyboard state holds every key event it has queued; the state as of
// the last event taken from the queue is that state with the queued key
// events undone, last first.
void keyboard_before_events(const uint8_t* now, const SDL_Event* queued, int count,
                            uint8_t out[SDL_NUM_SCANCODES]);
// A key event applied to a keyboard state (other events leave it).
void keyboard_apply_event(uint8_t keyboard[SDL_NUM_SCANCODES], const SDL_Event* event);
// The keyboard as of the last event taken from SDL's queue (at most
// kKeyEventsPeeked queued key events are undone).
constexpr int kKeyEventsPeeked = 256;
void keyboard_as_of_taken(uint8_t out[SDL_NUM_SCANCODES]);
// After a window closed: how many of the queued key events belong to the
// keys held as it closed (at_close), up to the release of the last of them.
// Those events are the closing key's (its repeats, its release) and drop;
// the events after that release are keys pressed once every key held at
// the close was up, and stay. All of them when a held key is not released
// within the queue; none when nothing was held.
int closing_key_events(const uint8_t* at_close, const SDL_Event* queued, int count);

// --- Keys a hotkey took ----------------------------------------------------
// The key of a hotkey that acted (Alt+Return's Return) reaches the game
// neither as it goes down nor while it is held; once released it is the
// game's again.
void input_withhold_key(int scancode);
// A key event in the order of the queue: a release gives the key back.
void input_withheld_note_event(const SDL_Event* event);
// The keyboard the game reads: keyboard without the keys a hotkey took
// (into out; keyboard itself when none is taken). A taken key that shows
// as up in keyboard is given back (its release may have been dropped).
const uint8_t* input_game_keyboard(const uint8_t* keyboard, uint8_t out[SDL_NUM_SCANCODES]);
