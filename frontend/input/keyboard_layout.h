// What the keyboard's layout makes of its keys, where the key events alone
// do not say it.
#pragma once

#include <SDL.h>

// 1 when the right Alt key of the window's keyboard is the layout's key for
// a third and fourth character on the keys (AltGr: ISO_Level3_Shift or
// Mode_switch under X), which SDL may report as the right Alt with its own
// modifier; 0 when it is an Alt, or where the windowing system cannot tell
// (no window, a driver without a keyboard of its own). Asked at the time,
// so a layout changed while the program runs counts.
int keyboard_right_alt_is_altgr(SDL_Window* window);
