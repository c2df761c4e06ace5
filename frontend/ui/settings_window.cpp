// Settings window: eight pages over a copy of the graphics settings and the
// live bindings, every change applied at once through the frame loop. The
// model (pages, controls, focus, controller navigation) is kept apart from
// its ImGui drawing; the window runs its own modal loop while open.
#include "ui/settings_window.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cfloat>
#include <cstdio>
#include <cstring>

#include "input/controls_config.h"
#include "input/input.h"
#include "input/input_latch.h"
#include "settings/host_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_model.h"
#include "ui/menu.h"
#include "ui/ui_app.h"
#include "ui/ui_draw.h"
#include "ui/ui_host.h"

const char* const kSettingsPageNames[kSettingsPageCount] = {
    "Game", "Graphics", "CRT", "Settings", "Controls", "Assist", "Mods / Music", "Credits"};

namespace {

// Controller navigation bits of controller_buttons_now.
constexpr uint32_t kPadUp = 0x1;
constexpr uint32_t kPadDown = 0x2;
constexpr uint32_t kPadLeft = 0x4;
constexpr uint32_t kPadRight = 0x8;
constexpr uint32_t kPadStart = 0x10;
constexpr uint32_t kPadBack = 0x20;
constexpr uint32_t kPadLeftShoulder = 0x100;
constexpr uint32_t kPadRightShoulder = 0x200;
constexpr uint32_t kPadA = 0x1000;
constexpr uint32_t kPadB = 0x2000;
constexpr uint32_t kPadGuide = 0x10000;

constexpr int kWindowWidth = 860;
constexpr int kWindowHeight = 740;
// The row of tab buttons: its left and top edge, one button per pitch, and
// the pitch of the rows it wraps into in a narrow window.
constexpr int kTabLeft = 12;
constexpr int kTabTop = 12;
constexpr int kTabPitch = 102;
constexpr int kTabRowPitch = 40;

// Tab buttons per row in a window width_units wide (at least one).
int tabs_per_row(int width_units) {
    const int fit = (width_units - kTabLeft + 2) / kTabPitch;
    return std::clamp(fit, 1, kSettingsPageCount);
}
int added_tab_rows(int width_units) {
    const int per_row = tabs_per_row(width_units);
    return (kSettingsPageCount + per_row - 1) / per_row - 1;
}

const char* const kButtonNames[12] = {"Up", "Down", "Left", "Right", "A", "B",
                                      "X", "Y", "L", "R", "Start", "Select"};
const char* const kAssistNames[4] = {"Rewind", "Fast-forward (3x)", "Quick Save", "Quick Load"};

const char kCreditsText[] =
    "QVR1Recomp\n\n"
    "A native port made by static recompilation: every routine of the game's\n"
    "code runs as a native function on a model of the console, with an\n"
    "interpreter for the code that has no translated body.\n\n"
    "Built with SDL2, Dear ImGui, OpenGL, libzip and zlib.\n\n"
    "The game and its content belong to their rights holders. You supply your\n"
    "own cartridge image; nothing of it is included.";

struct SettingsWindowState {
    int open;
    HostSettings edited;
    ControlsConfig* controls;
    int page;
    int result;
    int player;        // kept between openings
    uint32_t nav_previous;
    std::vector<SettingsControl> list;
    int focus_id;
    // A mouse click or list choice seen while drawing. The drawing runs
    // inside the present (under present_lock), and a click may run a command
    // that shows frames of its own, so it is acted on after the frame is
    // presented (settings_window_run_pending), never inside the draw.
    int pending_click;
    int pending_combo;
    int pending_value;
    // Where the window was placed when it opened (it keeps its place while
    // open, whatever the page), and the display size it was placed for.
    int placed;
    float place_x, place_y;
    float placed_display_w, placed_display_h;
};
SettingsWindowState s_win = {0, {}, nullptr, 0, 0, 0, 0, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0};

SettingsControl& add_control(int id, int kind, const char* text, int x, int y, int w, int h) {
    SettingsControl c;
    c.id = id;
    c.kind = kind;
    c.text = text ? text : "";
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.tab_stop = kind == kSettingsButton || kind == kSettingsCombo;
    c.list_height = 0;
    c.selected = -1;
    s_win.list.push_back(std::move(c));
    return s_win.list.back();
}

void add_label(const char* text, int x, int y, int w, int h) {
    add_control(0, kSettingsLabel, text, x, y, w, h);
}

void combo_add_item(SettingsControl& combo, const char* text, int value, int current) {
    combo.choices.push_back({text, value});
    if (value == current) combo.selected = static_cast<int>(combo.choices.size()) - 1;
}

// One item per '|'-separated choice (values minimum, minimum + 1, ...), or
// one per number from minimum to maximum.
void settings_value_combo(int id, int x, int y, int w, const char* choices, int minimum, int maximum,
                          int current) {
    SettingsControl& c = add_control(id, kSettingsCombo, nullptr, x, y, w, 30);
    c.list_height = 240;
    if (choices) {
        char buffer[1024];
        std::snprintf(buffer, sizeof buffer, "%s", choices);
        int value = minimum;
        char* start = buffer;
        for (char* p = buffer;; ++p) {
            if (*p == '|' || *p == 0) {
                const bool end = *p == 0;
                *p = 0;
                combo_add_item(c, start, value++, current);
                if (end) break;
                start = p + 1;
            }
        }
    } else {
        char text[16];
        for (int v = minimum; v <= maximum; ++v) {
            std::snprintf(text, sizeof text, "%d", v);
            combo_add_item(c, text, v, current);
        }
    }
}

// Keyboard keys (SDL scancodes with a name, except Escape, F1-F12 and the
// GUI keys) or controller inputs (buttons, then both sides of every axis).
void settings_binding_combo(int id, int x, int y, int w, int controller, int current) {
    SettingsControl& c = add_control(id, kSettingsCombo, nullptr, x, y, w, 30);
    c.list_height = 320;
    combo_add_item(c, "Unbound", 0, current);
    if (!controller) {
        for (int sc = 1; sc < 512; ++sc) {
            if (sc == 41 || (sc >= 58 && sc <= 69) || sc == 227 || sc == 231) continue;
            const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(sc));
            if (!name || !name[0]) continue;
            combo_add_item(c, name, sc, current);
        }
        return;
    }
    for (int b = 0; b <= 14; ++b) {
        const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b));
        combo_add_item(c, name && name[0] ? name : "Button", b + 1, current);
    }
    char text[64];
    for (int a = 0; a < 6; ++a) {
        const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a));
        for (int side = 0; side < 2; ++side) {
            std::snprintf(text, sizeof text, "%s %s", name ? name : "axis", side ? "+" : "-");
            combo_add_item(c, text, 100 + 2 * a + side, current);
        }
    }
}

SettingsControl* find_control(int id) {
    if (id <= 0) return nullptr;
    for (SettingsControl& c : s_win.list) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

void focus_first() {
    s_win.focus_id = 0;
    for (const SettingsControl& c : s_win.list) {
        if (c.tab_stop) {
            s_win.focus_id = c.id;
            return;
        }
    }
}

void close_window(int result) {
    s_win.result = result;
    s_win.open = 0;
}

void page_set(int page) {
    s_win.page = ((page % kSettingsPageCount) + kSettingsPageCount) % kSettingsPageCount;
    settings_window_build_page();
}

// A selection change of combo c to its choice index.
void selection_changed(SettingsControl& c, int index) {
    if (index < 0 || index >= static_cast<int>(c.choices.size())) return;
    c.selected = index;
    const int v = c.choices[index].value;
    const int id = c.id;
    if (id >= 2000 && id < 2000 + kGraphicsFieldCount) {
        const int row = id - 2000;
        const size_t field = kGraphicsFieldTable[row].offset;
        settings_field_set(&s_win.edited, row, v);
        const bool preset_row = field == offsetof(HostSettings, crt) + offsetof(CrtSettings, preset);
        // The entry chosen is the user's setting, as the same choice in a
        // menu is, also where it is the value this start was given (the one
        // shown). A preset sets every value of the CRT block: each of them
        // is chosen with it.
        settings_field_chosen(field);
        if (preset_row) {
            crt_preset_apply(&s_win.edited.crt, v);
            for (const GraphicsField& f : kGraphicsFieldTable)
                if (f.offset >= offsetof(HostSettings, crt) && f.offset < offsetof(HostSettings, crt) + sizeof(CrtSettings))
                    settings_field_chosen(f.offset);
        } else if (kGraphicsFieldTable[row].page == 2) {
            s_win.edited.crt.preset = 3;   // any other CRT change makes the preset "Custom"
        }
        ui_app_apply_settings(&s_win.edited);
        if (preset_row) settings_window_build_page();
        return;
    }
    ControlsConfig* controls = s_win.controls;
    const int p = s_win.player;
    if (id == 3000) {
        s_win.player = v ? 1 : 0;
        settings_window_build_page();
        return;
    }
    if (!controls) return;
    if (id == 3300) {
        // The app sets Assist Tools in the controls this window edits and
        // saves them (one change: a refusal is said once).
        ui_app_set_assist(v);
        return;
    }
    if (id == 3001) controls->source[p] = v;
    else if (id == 3002) controls->deadzone[p] = v;
    else if (id >= 3100 && id < 3112) controls->keys[p * 12 + (id - 3100)] = v;
    else if (id >= 3200 && id < 3212) controls->pads[p * 12 + (id - 3200)] = v;
    else if (id >= 3310 && id < 3314) controls->assist_keys[id - 3310] = v;
    else if (id >= 3320 && id < 3324) controls->assist_pads[id - 3320] = v;
    else return;
    controls_save(controls);
}

void combo_step(SettingsControl& c, int direction) {
    const int next = c.selected + direction;
    if (c.selected < 0 && direction < 0) return;
    if (next >= 0 && next < static_cast<int>(c.choices.size())) selection_changed(c, next);
}

}  // namespace

int settings_window_begin(const HostSettings* settings, ControlsConfig* controls, int page) {
    if (s_win.open) return 0;
    if (settings) s_win.edited = *settings;
    else settings_defaults(&s_win.edited);
    s_win.controls = controls;
    s_win.result = 0;
    s_win.open = 1;
    s_win.focus_id = 0;
    s_win.placed = 0;
    page_set(page);
    focus_first();
    return 1;
}

int settings_window_end() {
    s_win.open = 0;
    s_win.list.clear();
    s_win.focus_id = 0;
    s_win.pending_click = 0;
    s_win.pending_combo = 0;
    s_win.pending_value = 0;
    return s_win.result;
}

void settings_window_build_page() {
    const int keep_focus = s_win.focus_id;
    s_win.list.clear();
    for (int i = 0; i < kSettingsPageCount; ++i) {
        add_control(1000 + i, kSettingsButton, kSettingsPageNames[i], kTabLeft + kTabPitch * i, kTabTop,
                    kTabPitch - 2, 32);
    }
    add_control(1100, kSettingsButton, "Resume Game", 12, 656, 180, 34);
    add_control(1101, kSettingsButton, "Close panel", 206, 656, 150, 34);
    const HostSettings& e = s_win.edited;
    const int p = s_win.player;
    switch (s_win.page) {
    case 0:
        add_control(0, kSettingsStatus, nullptr, 22, 75, 780, 60);
        add_control(1200, kSettingsButton, "Quick Save (selected slot)", 22, 160, 290, 38);
        add_control(1201, kSettingsButton, "Quick Load (selected slot)", 330, 160, 290, 38);
        add_control(1202, kSettingsButton, "Quit to desktop", 22, 220, 290, 38);
        break;
    case 1:
    case 2:
    case 3: {
        int n = 0;
        for (int row = 0; row < kGraphicsFieldCount; ++row) {
            const GraphicsField& f = kGraphicsFieldTable[row];
            if (f.page != s_win.page) continue;
            add_label(f.label, 22, 70 + 48 * n, 255, 24);
            settings_value_combo(2000 + row, 280, 65 + 48 * n, 400, f.choices, f.minimum, f.maximum,
                                 settings_field_get(&e, row));
            ++n;
        }
        if (s_win.page == 3) {
            add_label("Aquatic fixes are experimental and apply after restart. Defaults remain off.",
                      22, 480, 790, 40);
        }
        break;
    }
    case 4: {
        const ControlsConfig* c = s_win.controls;
        settings_value_combo(3000, 22, 60, 150, "Player 1|Player 2", 0, 1, p);
        settings_value_combo(3001, 190, 60, 260, "None|Keyboard|Gamepad|Keyboard + Gamepad", 0, 3,
                             c ? c->source[p] : 0);
        add_label("Deadzone (%)", 480, 65, 140, 24);
        settings_value_combo(3002, 635, 60, 130, nullptr, 0, 100, c ? c->deadzone[p] : 0);
        for (int i = 0; i < 12; ++i) {
            add_label(kButtonNames[i], 22, 115 + 42 * i, 120, 25);
            settings_binding_combo(3100 + i, 150, 110 + 42 * i, 275, 0, c ? c->keys[p * 12 + i] : 0);
            settings_binding_combo(3200 + i, 440, 110 + 42 * i, 360, 1, c ? c->pads[p * 12 + i] : 0);
        }
        break;
    }
    case 5: {
        const ControlsConfig* c = s_win.controls;
        add_label("Assist Tools", 22, 70, 240, 24);
        settings_value_combo(3300, 280, 65, 300, "Disabled|Enabled", 0, 1, c ? c->assist_enabled : 0);
        for (int j = 0; j < 4; ++j) {
            add_label(kAssistNames[j], 22, 130 + 55 * j, 190, 25);
            settings_binding_combo(3310 + j, 215, 125 + 55 * j, 275, 0, c ? c->assist_keys[j] : 0);
            settings_binding_combo(3320 + j, 505, 125 + 55 * j, 290, 1, c ? c->assist_pads[j] : 0);
        }
        add_label("Rewind uses at most 128 MiB. Save and load use the slot selected in Settings.", 22,
                  370, 780, 40);
        break;
    }
    case 6:
        add_control(3402, kSettingsButton, "Choose MSU-1 music folder or archive", 22, 200, 510, 38);
        add_control(3403, kSettingsButton, "Disable replacement music", 22, 250, 510, 38);
        add_label("Music selection applies after restart. Wren Wildwood Run lives in the Mods menu and "
                  "needs no extra ROM.",
                  22, 320, 780, 60);
        break;
    default:
        add_label(kCreditsText, 22, 80, 770, 280);
        break;
    }
    // The focus stays on its control when the page still has it.
    s_win.focus_id = find_control(keep_focus) ? keep_focus : 0;
    if (!s_win.focus_id) focus_first();
}

void settings_window_click(int id) {
    if (!s_win.open) return;
    if (id >= 1000 && id < 1000 + kSettingsPageCount) {
        page_set(id - 1000);
    } else if (id == 1100 || id == 1101) {
        close_window(id == 1100 ? 1 : 0);
    } else if (id == 1202) {
        ui_app_command(kMenuQuit);
        close_window(s_win.result);
    } else if (id == 1200 || id == 1201) {
        ui_app_command(id == 1200 ? kMenuQuickSave : kMenuQuickLoad);
        settings_window_build_page();
    } else if (id == 3402 || id == 3403) {
        ui_app_command(id == 3402 ? kMenuMusicPackChoose : kMenuMusicPackDisable);
    }
}

void settings_window_select(int id, int value) {
    SettingsControl* c = find_control(id);
    if (!s_win.open || !c || c->kind != kSettingsCombo) return;
    for (size_t i = 0; i < c->choices.size(); ++i) {
        if (c->choices[i].value == value) {
            selection_changed(*c, static_cast<int>(i));
            return;
        }
    }
}

void settings_window_focus_move(int direction) {
    std::vector<int> stops;
    for (const SettingsControl& c : s_win.list) {
        if (c.tab_stop) stops.push_back(c.id);
    }
    if (stops.empty()) return;
    const int n = static_cast<int>(stops.size());
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (stops[i] == s_win.focus_id) at = i;
    }
    if (at < 0) {
        s_win.focus_id = direction < 0 ? stops[n - 1] : stops[0];
        return;
    }
    s_win.focus_id = stops[((at + (direction < 0 ? -1 : 1)) % n + n) % n];
}

void settings_window_focus_set(int id) {
    if (find_control(id)) s_win.focus_id = id;
}

void settings_window_nav(uint32_t now, int foreground) {
    if (!s_win.open) return;
    const uint32_t pressed = now & ~s_win.nav_previous;
    s_win.nav_previous = now;
    if (!foreground) return;
    if ((pressed & (kPadB | kPadGuide)) ||
        ((now & kPadStart) && (now & kPadBack) && (pressed & (kPadStart | kPadBack)))) {
        close_window(1);
        return;
    }
    if (pressed & kPadRightShoulder) {
        page_set(s_win.page + 1);
        focus_first();
    } else if (pressed & kPadLeftShoulder) {
        page_set(s_win.page - 1);
        focus_first();
    }
    if (pressed & kPadUp) settings_window_focus_move(-1);
    else if (pressed & kPadDown) settings_window_focus_move(1);
    SettingsControl* focused = find_control(s_win.focus_id);
    if (!focused) return;
    if (focused->kind == kSettingsCombo) {
        if (pressed & kPadRight) combo_step(*focused, 1);
        else if (pressed & kPadLeft) combo_step(*focused, -1);
    } else if (focused->kind == kSettingsButton && (pressed & kPadA)) {
        settings_window_click(focused->id);
    }
}

void settings_window_key(SDL_Keycode key, uint16_t modifiers) {
    if (!s_win.open) return;
    SettingsControl* focused = find_control(s_win.focus_id);
    switch (key) {
    case SDLK_ESCAPE:
        close_window(s_win.result);
        break;
    case SDLK_TAB:
        settings_window_focus_move((modifiers & KMOD_SHIFT) ? -1 : 1);
        break;
    case SDLK_UP:
        settings_window_focus_move(-1);
        break;
    case SDLK_DOWN:
        settings_window_focus_move(1);
        break;
    case SDLK_LEFT:
    case SDLK_RIGHT:
        if (focused && focused->kind == kSettingsCombo) combo_step(*focused, key == SDLK_RIGHT ? 1 : -1);
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        if (focused && focused->kind == kSettingsButton) settings_window_click(focused->id);
        break;
    default:
        break;
    }
}

int settings_window_focus_id() { return s_win.focus_id; }
int settings_window_page() { return s_win.page; }
int settings_window_result() { return s_win.result; }
int settings_window_player() { return s_win.player; }
const HostSettings* settings_window_edited() { return &s_win.edited; }
const SettingsControl* settings_window_control(int id) { return find_control(id); }
const std::vector<SettingsControl>& settings_window_controls() { return s_win.list; }

int settings_window_value(int id) {
    const SettingsControl* c = find_control(id);
    if (!c || c->kind != kSettingsCombo || c->selected < 0) return -1;
    return c->choices[c->selected].value;
}

void settings_window_reset_for_test() {
    s_win.open = 0;
    s_win.controls = nullptr;
    s_win.page = 0;
    s_win.result = 0;
    s_win.player = 0;
    s_win.nav_previous = 0;
    s_win.list.clear();
    s_win.focus_id = 0;
    s_win.pending_click = 0;
    s_win.pending_combo = 0;
    s_win.pending_value = 0;
}

int settings_window_is_open() { return s_win.open; }

int settings_window_has_pending() { return s_win.pending_click != 0 || s_win.pending_combo != 0; }

void settings_window_run_pending() {
    const int clicked = s_win.pending_click;
    const int combo = s_win.pending_combo;
    const int value = s_win.pending_value;
    s_win.pending_click = 0;
    s_win.pending_combo = 0;
    s_win.pending_value = 0;
    if (clicked) {
        settings_window_focus_set(clicked);
        settings_window_click(clicked);
    }
    if (combo) {
        settings_window_focus_set(combo);
        settings_window_select(combo, value);
    }
}

namespace {

struct LoopState {
    int quit_seen;
};

int on_event(const SDL_Event* event, void* user) {
    auto* loop = static_cast<LoopState*>(user);
    if (!s_win.open) return 1;
    if (event->type == SDL_QUIT) {
        loop->quit_seen = 1;
        close_window(s_win.result);
    } else if (event->type == SDL_KEYDOWN) {
        settings_window_key(event->key.keysym.sym, event->key.keysym.mod);
    }
    return !s_win.open;
}

}  // namespace

int settings_window_run(void* parent, HostSettings* settings, ControlsConfig* controls, int page) {
    (void)parent;
    if (!settings_window_begin(settings, controls, page)) return 0;
    // What is held as the window opens acts on it only once pressed again:
    // the controller's buttons and the keys.
    s_win.nav_previous = controller_buttons_now();
    ui_host_withhold_held_keys();
    LoopState loop = {0};
    while (s_win.open) {
        ui_host_modal_step(on_event, &loop);
        // The frame is presented: a click drawn in it runs now, outside the
        // present, so its command may show frames and open boxes.
        settings_window_run_pending();
        if (!s_win.open) break;
        SDL_Window* window = ui_host_window();
        const int foreground = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS);
        settings_window_nav(controller_buttons_now(), foreground);
    }
    const int result = settings_window_end();
    // Nothing held as it closes reaches the game until everything is up.
    input_hold_until_released(0);
    if (loop.quit_seen) {
        // The program was asked to quit: the frame loop sees the request too.
        SDL_Event quit;
        std::memset(&quit, 0, sizeof quit);
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return result;
}

// ---- Drawing ----

void settings_window_place(const SettingsControl& c, int width_units, int* x, int* y) {
    if (c.id >= 1000 && c.id < 1000 + kSettingsPageCount) {
        const int i = c.id - 1000;
        const int per_row = tabs_per_row(width_units);
        *x = kTabLeft + kTabPitch * (i % per_row);
        *y = kTabTop + kTabRowPitch * (i / per_row);
        return;
    }
    *x = c.x;
    *y = c.y + kTabRowPitch * added_tab_rows(width_units);
}

int settings_window_page_height(int width_units) {
    return kWindowHeight + kTabRowPitch * added_tab_rows(width_units);
}

namespace {

bool is_tab(const SettingsControl& c) { return c.id >= 1000 && c.id < 1000 + kSettingsPageCount; }
bool is_bottom(const SettingsControl& c) { return c.id == 1100 || c.id == 1101; }

}  // namespace

int settings_window_layout(int width_units, SettingsMeasureFn measure, std::vector<SettingsPlaced>* out) {
    const std::vector<SettingsControl>& list = s_win.list;
    out->assign(list.size(), SettingsPlaced{0, 0, 0, 0});
    if (width_units >= kWindowWidth) {
        for (size_t i = 0; i < list.size(); ++i) {
            SettingsPlaced& p = (*out)[i];
            settings_window_place(list[i], width_units, &p.x, &p.y);
            p.w = list[i].w;
            p.h = list[i].h;
        }
        return settings_window_page_height(width_units);
    }
    // A narrower window: the controls flow in their order, row by row of the
    // wide page; a control that does not fit beside the one before it goes
    // below it, and none is wider than the window.
    constexpr int kMargin = 12, kGapX = 10, kGapY = 8, kRowGap = 12;
    const int right = std::max(kMargin + 40, width_units - kMargin);
    const int avail = right - kMargin;
    auto text_size = [&](const char* text, int wrap, int* w, int* h) {
        if (measure) {
            measure(text, wrap, w, h);
        } else {
            *w = 8 * static_cast<int>(std::strlen(text));
            *h = 20;
        }
    };
    // The tab buttons, each as wide as its name needs (at least the wide
    // page's width), wrapping to the window.
    int x = kMargin, y = kTabTop;
    for (size_t i = 0; i < list.size(); ++i) {
        const SettingsControl& c = list[i];
        if (!is_tab(c)) continue;
        int tw = 0, th = 0;
        text_size(c.text.c_str(), 0, &tw, &th);
        const int w = std::min(avail, std::max(c.w, tw + 16));
        if (x > kMargin && x + w > right) {
            x = kMargin;
            y += kTabRowPitch;
        }
        (*out)[i] = SettingsPlaced{x, y, w, c.h};
        x += w + 2;
    }
    y += kTabRowPitch + 8;
    // The page's own rows: controls whose wide-page tops lie within 20 units
    // of the row's first one, each kept at its offset below the row's top.
    auto flow = [&](bool bottom) {
        std::vector<std::vector<size_t>> rows;
        for (size_t i = 0; i < list.size(); ++i) {
            const SettingsControl& c = list[i];
            if (is_tab(c) || is_bottom(c) != bottom) continue;
            if (rows.empty() || std::abs(c.y - list[rows.back().front()].y) > 20) rows.emplace_back();
            rows.back().push_back(i);
        }
        for (const std::vector<size_t>& row : rows) {
            int row_top = list[row.front()].y;
            for (size_t i : row) row_top = std::min(row_top, list[i].y);
            int cx = kMargin, line_h = 0;
            for (size_t i : row) {
                const SettingsControl& c = list[i];
                int w = std::min(c.w, avail);
                int h = c.h;
                if (c.kind == kSettingsLabel || c.kind == kSettingsStatus) {
                    // The status line is measured as it is drawn, through
                    // ui_font_name: ImGui would read its raw bytes with its
                    // own decoder, which takes a lead byte's declared length
                    // whatever follows, and measure a line with such bytes
                    // short, so that the row below would cover its end.
                    const std::string status = c.kind == kSettingsStatus ? ui_font_name(ui_app_status_text()) : "";
                    const char* text = c.kind == kSettingsStatus ? status.c_str() : c.text.c_str();
                    int tw = 0, th = 0;
                    text_size(text, w, &tw, &th);
                    h = c.kind == kSettingsStatus ? std::max(th, 20) : std::max(std::min(c.h, th + 4), th);
                }
                const int dy = c.y - row_top;
                if (cx > kMargin && cx + w > right) {
                    y += line_h + kGapY;
                    cx = kMargin;
                    line_h = 0;
                }
                (*out)[i] = SettingsPlaced{cx, y + dy, w, h};
                cx += w + kGapX;
                line_h = std::max(line_h, dy + h);
            }
            y += line_h + kRowGap;
        }
    };
    flow(false);
    y += 8;
    flow(true);
    return y + kMargin;
}

namespace {

// A text's size in layout units at the UI's scale, wrapped to wrap_units.
void measure_text(const char* text, int wrap_units, int* w, int* h) {
    const float s = ui_host_scale();
    const ImVec2 size = ImGui::CalcTextSize(text, nullptr, false, wrap_units > 0 ? wrap_units * s : -1.0f);
    *w = static_cast<int>(std::ceil(size.x / s));
    *h = static_cast<int>(std::ceil(size.y / s));
}

}  // namespace

void settings_window_draw() {
    static int scrolled_focus = 0;   // the focus last brought into view
    if (!s_win.open) {
        scrolled_focus = 0;
        return;
    }
    const float s = ui_host_scale();
    const ImGuiIO& io = ImGui::GetIO();
    // The title bar and the window's borders: what the page's own height
    // leaves for them, so that a page that fits shows no scroll bar.
    const float title = ImGui::GetFontSize() + ImGui::GetStyle().FramePadding.y * 2.0f +
                        ImGui::GetStyle().WindowBorderSize * 2.0f + 2.0f;
    // The page's own size, below the menu bar; in a window too small for it
    // the page is cut to the window and scrolls.
    const float top = static_cast<float>(
        menu_bar_window_units(static_cast<int>(io.DisplaySize.x), static_cast<int>(io.DisplaySize.y)));
    const float w = std::min(kWindowWidth * s, io.DisplaySize.x);
    const float room = std::max(io.DisplaySize.y - top, title * 2.0f);
    // The page flows to the window's width.
    static std::vector<SettingsPlaced> placed;
    int width_units = static_cast<int>(w / s);
    int page_height = settings_window_layout(width_units, measure_text, &placed);
    // Placed once when it opens (again only when the game window's size
    // changes), for the full page's height: the tab row stays in its place
    // from page to page.
    if (!s_win.placed || s_win.placed_display_w != io.DisplaySize.x || s_win.placed_display_h != io.DisplaySize.y) {
        const float full = std::min(std::max(static_cast<float>(settings_window_page_height(width_units)),
                                             static_cast<float>(page_height)) * s + title,
                                    room);
        float px = 30.0f * s;
        float py = std::max(65.0f * s, top);
        // Fit inside the game window: left or up first, then never before
        // its top-left corner or over the bar.
        if (px + w > io.DisplaySize.x) px = io.DisplaySize.x - w;
        if (py + full > io.DisplaySize.y) py = io.DisplaySize.y - full;
        s_win.place_x = std::max(0.0f, px);
        s_win.place_y = std::max(top, py);
        s_win.placed = 1;
        s_win.placed_display_w = io.DisplaySize.x;
        s_win.placed_display_h = io.DisplaySize.y;
    }
    const float x = s_win.place_x;
    const float y = s_win.place_y;
    const float below = std::max(io.DisplaySize.y - y, title * 2.0f);
    // A page taller than the room below its place flows again beside a
    // vertical scroll bar.
    if (page_height * s + title > below) {
        width_units = static_cast<int>((w - ImGui::GetStyle().ScrollbarSize) / s);
        page_height = settings_window_layout(width_units, measure_text, &placed);
    }
    const float h = std::min(page_height * s + title, below);
    ImGui::SetNextWindowPos(ImVec2(x, y));
    ImGui::SetNextWindowSize(ImVec2(w, h));
    ImGui::SetNextWindowContentSize(ImVec2(std::min(static_cast<float>(kWindowWidth), static_cast<float>(width_units)) * s,
                                           page_height * s));
    // The window keeps the focus over the game picture, but not while one of
    // its lists (a popup) is open: taking the focus then closes the list.
    // A dialog opened over it (a picker, a question box) owns the focus and
    // the mouse until it closes: the window neither takes the focus back
    // (which would drop the dialog's pressed button) nor takes clicks
    // (which would raise it over the dialog).
    const bool dialog_over = pickers_active() != 0;
    if (!dialog_over && !ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup)) ImGui::SetNextWindowFocus();
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_HorizontalScrollbar;
    if (dialog_over) flags |= ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBringToFrontOnFocus;
    const bool visible = ImGui::Begin("QVR1Recomp - Settings", nullptr, flags);
    ImGui::PopStyleVar();
    if (!visible) {
        ImGui::End();
        return;
    }
    // The page's top-left corner on the screen, where it is scrolled to now
    // (the window's own cursor positions already count the scrolling, so
    // the controls are placed in screen positions from here: placing them in
    // window positions from a scrolled start would count it twice, and the
    // page would run past its end into blank space).
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImU32 focus_colour = IM_COL32(235, 235, 240, 255);
    const ImVec4 pressed = ImGui::GetStyle().Colors[ImGuiCol_ButtonActive];
    // Clicks change the list and may run commands: they are kept and acted
    // on after the frame is presented.
    int clicked = 0;
    int chosen_combo = 0, chosen_value = 0;
    for (const SettingsControl& c : s_win.list) {
        const SettingsPlaced& at = placed[static_cast<size_t>(&c - s_win.list.data())];
        ImGui::SetCursorScreenPos(ImVec2(origin.x + at.x * s, origin.y + at.y * s));
        ImGui::PushID(c.id ? c.id : static_cast<int>(&c - s_win.list.data()) + 100000);
        switch (c.kind) {
        case kSettingsLabel:
        case kSettingsStatus: {
            const float wrap = ImGui::GetCursorPosX() + at.w * s;
            ImGui::PushTextWrapPos(wrap);
            const std::string text = c.kind == kSettingsStatus ? ui_font_name(ui_app_status_text()) : c.text;
            ImGui::TextUnformatted(text.c_str());
            ImGui::PopTextWrapPos();
            break;
        }
        case kSettingsButton: {
            const bool current_tab = c.id == 1000 + s_win.page;
            if (current_tab) ImGui::PushStyleColor(ImGuiCol_Button, pressed);
            if (ImGui::Button(c.text.c_str(), ImVec2(at.w * s, at.h * s))) clicked = c.id;
            if (current_tab) ImGui::PopStyleColor();
            break;
        }
        case kSettingsCombo: {
            ImGui::SetNextItemWidth(at.w * s);
            const char* preview = c.selected >= 0 ? c.choices[c.selected].text.c_str() : "";
            ImGui::SetNextWindowSizeConstraints(ImVec2(0, 0), ImVec2(FLT_MAX, c.list_height * s));
            if (ImGui::BeginCombo("##combo", preview)) {
                for (size_t i = 0; i < c.choices.size(); ++i) {
                    ImGui::PushID(static_cast<int>(i));
                    const bool is_selected = static_cast<int>(i) == c.selected;
                    if (ImGui::Selectable(c.choices[i].text.c_str(), is_selected)) {
                        chosen_combo = c.id;
                        chosen_value = c.choices[i].value;
                    }
                    if (is_selected) ImGui::SetItemDefaultFocus();
                    ImGui::PopID();
                }
                ImGui::EndCombo();
            }
            break;
        }
        }
        if (c.id && c.id == s_win.focus_id) {
            // A window too small for the page scrolls the newly focused
            // control into view (keyboard and controller navigation).
            if (c.id != scrolled_focus && !ImGui::IsItemVisible()) {
                ImGui::SetScrollHereX(0.5f);
                ImGui::SetScrollHereY(0.5f);
            }
            scrolled_focus = c.id;
            const ImVec2 a = ImGui::GetItemRectMin();
            const ImVec2 b = ImGui::GetItemRectMax();
            const float inset = c.kind == kSettingsButton ? 3.0f : -2.0f;
            draw->AddRect(ImVec2(a.x + inset, a.y + inset), ImVec2(b.x - inset, b.y - inset), focus_colour,
                          0.0f, 0, 1.0f);
        }
        ImGui::PopID();
    }
    ImGui::End();
    if (clicked) s_win.pending_click = clicked;
    if (chosen_combo) {
        s_win.pending_combo = chosen_combo;
        s_win.pending_value = chosen_value;
    }
}
