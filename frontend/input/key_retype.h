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
// The X events come as SDL's window-system events, each one just before the
// key events SDL makes of it, so they are read in the queue's order: every
// event taken from SDL's queue passes through key_retype_take in that order,
// and code that takes events out of order leaves the window-system events
// queued.
#pragma once

#include <SDL.h>

// Asks SDL for its window-system events (once its video is up).
void key_retype_start();
// Notes an event taken from SDL's queue. A press SDL reports as an
// auto-repeat that is a key typed again becomes a press (its repeat flag
// cleared): 1 then, else 0.
int key_retype_take(SDL_Event* event);
// Whether a key press not taken yet (the next key event of SDL's queue,
// peeked once the events before it are taken) is a key typed again that SDL
// reports as a repeat.
int key_retype_next_is_retyped(const SDL_Event* peeked);
void key_retype_reset_for_test();
// Queues the window-system event X makes of a press (press set) or release
// of the key with that X code, as SDL passes it on; 0 where SDL has no X.
int key_retype_push_x_key_for_test(unsigned code, int press);
