// The UI's drawing host: one Dear ImGui context bound to the game window and
// drawn through the presenter's overlay hook, or, before the game window
// exists, a small window of its own for a picker or a question box.
#pragma once

#include <SDL.h>

// Creates the ImGui context and its SDL back end on the game window and
// installs the presenter overlay. The OpenGL back end starts lazily on the
// first overlay call (the GL context does not exist yet at this point).
void ui_host_init(SDL_Window* window);
void ui_host_shutdown();
SDL_Window* ui_host_window();
int ui_host_active();   // an ImGui context exists
// 1 while the UI's layers are drawn: inside the present, under present_lock,
// where no command may run (it could show a frame of its own).
int ui_host_drawing();
// A pointer in place of the system's mouse for the next frames (set = 0
// gives the mouse back): window pixels and the left button. For drivers
// that have no mouse of their own (the tests' offscreen driver).
void ui_host_set_pointer(int set, float x, float y, int left_down);

// 1 when a modal dialog can be shown and answered: a real video driver (not
// "offscreen", "dummy" or none) and either the game window with a current GL
// context or no game window at all (a dialog window of its own is made).
int ui_host_can_show_dialog();
// Tests on a headless driver: dialogs over the game window are shown and
// run their modal loops (driven by the pointer above), as on a display.
void ui_host_force_dialogs_for_test(int on);
// Tests: each UI frame advances ImGui's clock by `seconds` instead of the
// time that passed (0 gives the clock back).
void ui_host_set_frame_seconds_for_test(float seconds);

// What the presenter's overlay runs: one ImGui frame of the menu bar, the
// settings window and any dialog, with the GL context current.
void ui_host_draw_overlay(int drawable_width, int drawable_height);

// Feeds one event to ImGui (nothing more without a context). 0 when the
// event is withheld from the UI: an auto-repeat of a key that was down when
// a window opened (ui_host_withhold_held_keys) or as the window got the keys
// back (key_retype_held_across_focus), or the text it types, until the key
// is released; 1 otherwise.
int ui_host_feed_event(const SDL_Event* event);
// Whether a motion event moved the pointer: 1 when it puts the pointer at a
// place (a window and a position in it) other than the one the motion
// before it that reached the UI (ui_host_feed_event) gave, or when no
// motion did before it; 0 for any other event. Its relative motion tells
// nothing: SDL gives none to the first motion after the pointer enters a
// window, whether it came back in one jump (a move) or a window that
// covered it closed over it at rest (none). The lists and menus that let
// the keys lead until the pointer moves ask it of each motion they are
// handed after the UI was fed it.
int ui_host_pointer_moved(const SDL_Event* event);
// Alt+F4 pressed (not a repeat): the close request of the window that has
// the keys goes out, as its close button gives it. In the game window,
// whatever has the keys there (the game, the bar, a menu, the settings
// window, a picker or a box, all drawn in that window), that is SDL's quit
// event: each modal loop closes and hands it on to what is beneath, and the
// frame loop ends the run with its final saves. In a dialog window of its
// own (a picker or a box before the game window exists) it is that
// window's close event (ui_host_dialog_close_request), which closes the
// dialog alone, as its Cancel or OK does. 1 when the event was that key; it
// then goes nowhere else.
int ui_host_close_key(const SDL_Event* event);
// 1 when the event asks the dialog window of its own to close: its close
// button (a window manager's, its Alt+F4 too) or ui_host_close_key. Closing
// that window asks the program to quit no more (SDL's quit event on its
// last window's close is off while it is open).
int ui_host_dialog_close_request(const SDL_Event* event);
// A window opens, or gets the keys back as a box or picker over it closes,
// or a menu opens: it acts on the keys pressed from then on, so every key
// down now is withheld from the UI until it is released (or pressed anew:
// its release may have been lost), together with the text of the press
// still on its way, and ImGui sees it up. The modal loops call it as they
// begin, a box's or picker's also as it ends (what is beneath gets the keys
// back), and the menu bar as a menu opens.
void ui_host_withhold_held_keys();

// Modal loops: one step waits for events up to 16 ms, hands each that
// reaches the UI (ui_host_feed_event) to the caller's handler after ImGui
// has seen it, and redraws. A handler returns 1 once its window is done
// (closed by that event): the events after it stay queued for what comes
// next, so keys typed after the one that closed a box reach the window
// beneath or the next one.
// A frame takes a key that acts by its state (BackSpace, Return, an arrow:
// one that types no text) only as its last key, and no press of a key
// pressed or released since the last frame was built: the keys after it
// wait for the next frame (a frame of its own shows ImGui a released key up
// before its next press), so keys that come together reach the window in
// their order (ImGui reads a frame's text before its keys, and a key as
// the state it is in as a frame begins). Each key reaches ImGui with the
// modifiers of its own event, and a frame takes a modifier's press or
// release only before its first other key or text: a chord that comes
// with other keys acts as a chord. The auto-repeats of Return,
// keypad Enter and Space go to ImGui only: a held key presses a window's
// control once.
// Redrawing goes through host_show_frame while the game window exists, else
// through the dialog window of ui_host_dialog_begin.
using UiEventFn = int (*)(const SDL_Event* event, void* user);
void ui_host_modal_step(UiEventFn handler, void* user);
// A window whose field takes the keyboard a frame or two after it opens:
// for the next `frames` steps (or until called with 0, once the field has
// the keyboard) key and text events stay queued in their order, so what is
// typed as the window opens reaches the field, however fast it follows.
void ui_host_keys_wait(int frames);

// A dialog window of its own (no game window yet). Returns 0 when it cannot
// be made; ui_host_dialog_end removes it and its ImGui context.
int ui_host_dialog_begin(const char* title);
void ui_host_dialog_end();
int ui_host_dialog_active();
// Sizes the dialog window of its own to width x height window units (a box
// shown alone gets a window of its size), within the usable area of its
// display and in its middle; nothing without one.
void ui_host_dialog_fit(int width, int height);
// The least height the dialog window of its own may be made (by the user
// or a window manager), in window units; its least width stays. Nothing
// without such a window.
void ui_host_dialog_least_height(int height);
// The room the dialog window of its own has on its display: the display's
// usable area (without the panels a desktop keeps), less the window's
// frame, in window units. 0 without such a window or area.
int ui_host_dialog_room(int* width, int* height);

// The dark theme of the UI (window, text, highlight and button colours).
void ui_host_apply_theme();

// Scale of the UI for a drawable size: the layout's 96-DPI units to pixels.
float ui_host_scale();
// The scale (and font scale) the UI takes in a window of that size (window
// units, as SDL reports the window's size).
float ui_host_scale_for(float window_width, float window_height);
// Height of the menu bar in a window of that size, in pixels of a surface
// with pixels_per_unit pixels per window unit (rounded up).
int ui_host_menu_bar_rows(int window_width, int window_height, float pixels_per_unit);
