// The keys as the X server saw them, read beside SDL's key events.
//
// A key let go and pressed again at once, told from a held key's
// auto-repeat. Under X, SDL takes a key's release that its press follows
// within 2 ms for the server's auto-repeat (of a server that sends a release
// with each repeat): it drops the release and reports the press as a
// repeat. SDL asks the server for detectable auto-repeat, so a held key's
// repeats come as X key presses alone; a "repeat" that comes right after an
// X release of its key is a key typed again (keys typed at no delay by an
// input tool or a remote desktop). Neither SDL's event time nor the repeat
// delay can tell the two apart: after a stall every queued repeat carries
// the press's SDL time, and a short repeat delay is as short as a retype.
//
// A key held across a change of focus. As the window loses the keys SDL
// lets go of every key it holds down (a key release with no X release of
// the key before it); as it gets them back it reports no key, and the
// server's next auto-repeat of a key still held comes as a fresh press. A
// key is held across the change when X released it neither while the
// window had the keys nor in the key map X sends as the window gets them
// back (the keys down then): its presses come as auto-repeats, and it
// reaches nothing until it is let go. A key released while the window was
// away is up in that key map, and its next press is a press.
//
// The X events come as SDL's window-system events, each one just before the
// key events SDL makes of it, so they are read in the queue's order: every
// event taken from SDL's queue passes through key_retype_take in that order,
// and code that takes events out of order leaves the window-system events
// queued (key_retype_peek_next takes those in front of the next key event).
// SDL's other video drivers give no window-system events: their keys pass
// as SDL reports them.
#pragma once

#include <SDL.h>

// Asks SDL for its window-system events (once its video is up).
void key_retype_start();
// Notes an event taken from SDL's queue. A press SDL reports as an
// auto-repeat that is a key typed again becomes a press (its repeat flag
// cleared): 1 then, else 0. A press SDL reports of a key held across a
// change of focus becomes an auto-repeat (its repeat flag set).
int key_retype_take(SDL_Event* event);
// What key_retype_peek_next found.
enum KeyRetypePeek {
    kKeyNoneQueued = 0,      // no key or text event queued
    kKeyQueued = 1,          // a key or text event
    kKeyQueuedRetyped = 2,   // a press of a key typed again that SDL reports as an auto-repeat
};
// The next key or text event of SDL's queue (SDL_KEYDOWN to SDL_TEXTINPUT),
// peeked as key_retype_take will hand it on, into next: the window-system
// events in front of it are taken from the queue and noted first (they
// tell what it is), the events of other kinds stay queued.
int key_retype_peek_next(SDL_Event* next);
// Whether the key (a scancode) is held across a change of focus: down, its
// last press not seen by the window since it got the keys back.
int key_retype_held_across_focus(int scancode);
void key_retype_reset_for_test();
// Queues the window-system event X makes of a press (press set) or release
// of the key with that X code, as SDL passes it on; 0 where SDL has no X.
int key_retype_push_x_key_for_test(unsigned code, int press);
// Queues the key map X sends with the `count` X codes of `down` held: after
// the window's focus coming in (focus_in set: the window gets the keys back)
// or alone (as after the pointer coming in).
int key_retype_push_x_key_map_for_test(const unsigned* down, int count, int focus_in);
