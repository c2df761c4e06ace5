// The one latch of the game's input, set by every menu, box, picker and
// window; the input read lifts it (input_read_frame, input/input.h). Its
// own header: the boxes and windows of the UI set it, and the input read
// asks the menu bar, which opens them.
#pragma once

// The one latch of the game's input (input_latch): set while a menu of the
// bar is open and when any box, picker, message box or window closes, by
// this call alone; from then on no key or button reaches the game or the
// assist hotkeys until every one is released (input_read_frame lifts it),
// a key held since before the box opened included. keys_forgotten: the
// box had a window of its own, and SDL forgets the keys held there as it
// goes; such a key shows as held again only once its repeats reach the game
// window, so the latch also waits kLatchQuietFrames frames (one second)
// with nothing held before it lifts.
constexpr int kLatchQuietFrames = 60;
void input_hold_until_released(int keys_forgotten);
