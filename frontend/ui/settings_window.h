// Settings window (modal, drawn with Dear ImGui in the game window).
#pragma once

struct HostSettings;
struct ControlsConfig;

int settings_window_run(void* parent, HostSettings* settings, ControlsConfig* controls, int page);
int settings_window_is_open();
// A click or list choice made with the mouse is seen while the window is
// drawn, inside the present; the modal loop acts on it after the frame is
// presented. Tells whether one is waiting, and acts on it.
int settings_window_has_pending();
void settings_window_run_pending();

// ---- The window's model, driven by the drawing, the keyboard and the
// controller alike (and by tests without a display). ----
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

enum SettingsControlKind { kSettingsLabel, kSettingsStatus, kSettingsButton, kSettingsCombo };

struct SettingsChoice {
    std::string text;
    int value;
};

struct SettingsControl {
    int id;            // control number; 0 for labels and texts
    int kind;          // SettingsControlKind
    std::string text;  // label, button text or note
    int x, y, w, h;    // 96-DPI units in the window's client area
    int tab_stop;
    int list_height;   // combos: height of the dropped list
    std::vector<SettingsChoice> choices;
    int selected;      // combos: index of the selected choice, -1 none
};

constexpr int kSettingsPageCount = 8;
extern const char* const kSettingsPageNames[kSettingsPageCount];

// Opens the model (0 when already open): copies the record, keeps the
// controls record, builds the page.
int settings_window_begin(const HostSettings* settings, ControlsConfig* controls, int page);
// Closes the model and returns its result.
int settings_window_end();
void settings_window_build_page();
// A click of button `id` (tab buttons, bottom buttons, page buttons).
void settings_window_click(int id);
// The selection of combo `id` becomes the choice whose value is `value`,
// handled as a selection change (ignored when no such choice exists).
void settings_window_select(int id, int value);
// One 16 ms tick of controller navigation with the buttons held now
// (controller_buttons_now bits); foreground: the window has input focus.
void settings_window_nav(uint32_t buttons_now, int foreground);
// Keyboard handling of the open window (Escape, Tab, arrows, Return/Space).
void settings_window_key(SDL_Keycode key, uint16_t modifiers);
// Focus: move among the tab stops (direction +1/-1, wrapping), set by id.
void settings_window_focus_move(int direction);
void settings_window_focus_set(int id);
int settings_window_focus_id();    // 0 when nothing has the focus
int settings_window_page();
int settings_window_result();
int settings_window_player();
const HostSettings* settings_window_edited();
const SettingsControl* settings_window_control(int id);
const std::vector<SettingsControl>& settings_window_controls();
// The value of a combo's selected choice (-1 when none or no such combo).
int settings_window_value(int id);
void settings_window_reset_for_test();
// Where control c is drawn in a window width_units wide (96-DPI units): the
// tab buttons wrap into as many rows as that width needs, and the rest of
// the page moves down by the added rows; a wide window draws c where it is.
void settings_window_place(const SettingsControl& c, int width_units, int* x, int* y);
// The page's drawn height in such a window.
int settings_window_page_height(int width_units);

// Where each control of the page is drawn (x, y, width, height in 96-DPI
// units), in the order of settings_window_controls(), in a window
// width_units wide: the wide page as settings_window_place gives it, or in a
// narrower window the controls flowing row by row so that none reaches past
// the window's right edge (texts wrap; a tab is as wide as its name).
// measure gives a text's size in units, wrapped to wrap_units (0: one line);
// null measures 8 units a character. Returns the page's height.
struct SettingsPlaced {
    int x, y, w, h;
};
using SettingsMeasureFn = void (*)(const char* text, int wrap_units, int* w, int* h);
int settings_window_layout(int width_units, SettingsMeasureFn measure, std::vector<SettingsPlaced>* out);
