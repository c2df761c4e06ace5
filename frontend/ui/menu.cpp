// Menu bar of the game window: the menu tree with its command numbers, the
// check and greyed states set by the frame loop, the single pending command,
// and its drawing with Dear ImGui over the top of the game picture.
//
// Choosing an item never acts at once: it queues the command number, and
// the frame loop runs it between frames through menu_run_pending_command.
//
// An open menu holds the keyboard, as a native menu does: the arrow keys move
// its highlight and go from menu to menu, Return runs the highlighted item,
// Escape closes, a mnemonic runs its item; no key reaches the game meanwhile
// (menu_holds_keyboard, which the input read asks).
//
// The keyboard reaches the bar as a native bar's: Alt with a letter opens
// the bar's menu that has it, Alt pressed and let go alone puts the bar
// under the keys (its own keys then: Left and Right, Down or Return, Escape
// or Alt), and the letters are drawn underlined while the bar or a menu has
// the keys. An Alt key bound to a button of the game or an assist stays the
// game's, and a right Alt that the layout makes AltGr (it types characters)
// is no Alt of the bar's. Alt+Return, the fullscreen key, is the window's
// wherever the bar's keys are.
#include "ui/menu.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "input/controls_config.h"
#include "input/keyboard_layout.h"
#include "present/presenter.h"
#include "settings/settings_file.h"
#include "ui/pickers.h"
#include "ui/ui_app.h"
#include "ui/ui_draw.h"
#include "ui/ui_host.h"

namespace {

constexpr int kMaxRecords = 100;
constexpr int kTextCapacity = 160;
constexpr int kMaxDepth = 4;   // the bar's menu and the submenus open under it

struct MenuItemRecord {
    char text[kTextCapacity];   // with '&' mnemonics and a tab before the accelerator
    int top_level;              // 1 for the items of the bar itself
    int parent;                 // record of the menu holding it, -1 on the bar
    int command;                // 0 for the bar's items and submenus
    int popup;                  // opens a submenu
    int checked;
    int enabled;
    char reason[kTextCapacity]; // why a greyed item cannot be used (its tooltip), empty when none
};

struct MenuState {
    SDL_Window* window;
    int bar;                    // identity of the bar, 0 while none exists
    int attached;
    int pending;                // pending command, 0 none
    int record_count;
    MenuItemRecord records[kMaxRecords];
    int next_handle;
    // Drawing state.
    int open_menu;              // innermost open menu record (-1 none)
    int close_menus;            // close every open menu at the next draw
    int bar_height;
    int preview_open;           // record to open at the next draw (-1 none)
    int preview_sub;
    // The open menus as last drawn, the bar's menu first, and the keys' state.
    int open_path[kMaxDepth];
    int open_depth;
    int close_to;               // open menus kept at the next draw (-1: no change)
    int highlight;              // item of the innermost menu the keys move from (-1 none)
    int keys_lead;              // the keys moved the highlight last: the pointer
                                // is kept from the menus until it moves or clicks
    int hovered;                // item under the pointer while drawing (-1 none)
    // The bar under the keys with no menu open: the record of its item
    // that has them (-1: the bar does not have the keys).
    int bar_keys;
    // The Alt key (scancode) pressed with no other key, no button and no
    // loss of the keyboard since: let go, it gives the bar the keys or takes
    // them from it. 0 none.
    int alt_alone;
    // The bar's menu was opened by the keys: Escape there gives the bar the keys.
    int keys_opened;
    // The Alt keys the system reported held as the window got the keys back
    // (1 left, 2 right), until they are let go: pressed in another window,
    // their press here is only SDL's report of them.
    int alt_elsewhere;
};
MenuState s_menu = {nullptr, 0, 0, 0, 0, {}, 1, -1, 0, 0, -1, -1, {}, 0, -1, -1, 0, -1, -1, 0, 0, 0};

int append_record(int parent, int command, const char* text, int popup) {
    if (s_menu.record_count >= kMaxRecords) return -1;
    MenuItemRecord& r = s_menu.records[s_menu.record_count];
    std::snprintf(r.text, sizeof r.text, "%s", text);
    r.top_level = parent < 0;
    r.parent = parent;
    r.command = command;
    r.popup = popup;
    r.checked = 0;
    r.enabled = 1;
    r.reason[0] = '\0';
    return s_menu.record_count++;
}

int menu_append_item(int parent, int command, const char* text) {
    return append_record(parent, command, text, 0);
}
int menu_append_popup(int parent, const char* text) { return append_record(parent, 0, text, 1); }

void build_tree() {
    s_menu.record_count = 0;
    const int game = menu_append_popup(-1, "&Game");
    menu_append_item(game, kMenuSettings, "&Pause / Settings\tEsc");
    menu_append_item(game, kMenuControls, "&Controls and Assist...");
    menu_append_item(game, kMenuChangeRom, "Change &ROM...");
    menu_append_item(game, kMenuRumble, "Controller &rumble (enemy stomps)");
    menu_append_item(game, kMenuRumbleTest, "&Test controller rumble");
    menu_append_item(game, kMenuPauseToggle, "Pause / Resume\tF7");
    menu_append_item(game, kMenuStepFrame, "Step one frame\tF8");
    menu_append_item(game, kMenuQuickSave, "Quick &Save\tF11");
    menu_append_item(game, kMenuQuickLoad, "Quick &Load\tF12");
    menu_append_item(game, kMenuReproExport, "Export repro bundle\tF9");
    menu_append_item(game, kMenuQuit, "&Quit\tAlt+F4");

    const int view = menu_append_popup(-1, "&View");
    menu_append_item(view, kMenuGraphicsSettings, "&Graphics Settings...");
    menu_append_item(view, kMenuFullscreen, "&Fullscreen\tAlt+Enter");
    menu_append_item(view, kMenuFrameGeneration, "Smooth &animation / frame generation\tF10");
    menu_append_item(view, kMenuHdTextures, "Upscaled &HD textures");
    const int pixel = menu_append_popup(view, "Pixel as&pect");
    menu_append_item(pixel, kMenuPixelsAuthentic, "SNES 7:6 (authentic CRT)");
    menu_append_item(pixel, kMenuPixelsSquare, "Square pixels");
    const int aspect = menu_append_popup(view, "&Aspect ratio");
    menu_append_item(aspect, kMenuAspectNative, "4:3 (Native)");
    menu_append_item(aspect, kMenuAspect16x10, "16:10 (308x224)");
    menu_append_item(aspect, kMenuAspect16x9, "16:9 (342x224)");
    const int upscaler = menu_append_popup(view, "&Upscaler");
    menu_append_item(upscaler, kMenuUpscalerNearest, "Nearest");
    menu_append_item(upscaler, kMenuUpscalerBilinear, "Bilinear");
    menu_append_item(upscaler, kMenuUpscalerReconstruct, "Reconstruct");
    menu_append_item(upscaler, kMenuUpscalerSharpBilinear, "Sharp Bilinear");
    const int display = menu_append_popup(view, "&Display");
    menu_append_item(display, kMenuDisplayFlat, "Flat");
    menu_append_item(display, kMenuDisplayCrt, "CRT television");
    const int colors = menu_append_popup(view, "Phosphor &colors");
    menu_append_item(colors, kMenuColorsRaw, "Raw");
    menu_append_item(colors, kMenuColorsCrt, "CRT");
    menu_append_item(colors, kMenuColorsComposite, "Composite");
    menu_append_item(colors, kMenuColorsTrinitron, "Trinitron");
    const int edge = menu_append_popup(view, "Level &edge");
    menu_append_item(edge, kMenuEdgeReflect, "Reflect");
    menu_append_item(edge, kMenuEdgeBlackBars, "Black bars");
    menu_append_item(edge, kMenuEdgeShift, "Shift");
    menu_append_item(edge, kMenuEdgeGlide, "Glide");
    const int layers = menu_append_popup(view, "&Layers");
    menu_append_item(layers, kMenuLayersAll, "Composite");
    menu_append_item(layers, kMenuLayerBg1, "BG1");
    menu_append_item(layers, kMenuLayerBg2, "BG2");
    menu_append_item(layers, kMenuLayerBg3, "BG3");
    menu_append_item(layers, kMenuLayerSprites, "Sprites");
    menu_append_item(view, kMenuProvenance, "Provenance\tF1");

    const int mods = menu_append_popup(-1, "&Mods");
    menu_append_item(mods, kMenuModifiedEdition, "&Wren Wildwood Run");

    const int music = menu_append_popup(-1, "&Music");
    menu_append_item(music, kMenuMusicPackChoose, "Choose &MSU-1 music pack...");
    menu_append_item(music, kMenuMusicPackDisable, "&Disable replacement music");
}

MenuItemRecord* find_command(int command) {
    if (!s_menu.bar || command <= 0) return nullptr;
    for (int i = 0; i < s_menu.record_count; ++i) {
        if (!s_menu.records[i].popup && s_menu.records[i].command == command) return &s_menu.records[i];
    }
    return nullptr;
}

void set_enabled(int command, int on) {
    if (MenuItemRecord* r = find_command(command)) r->enabled = on ? 1 : 0;
}

// Record index of the bar's menu bar_index, -1 when absent.
int bar_record(int bar_index) {
    int n = 0;
    for (int i = 0; i < s_menu.record_count; ++i) {
        if (s_menu.records[i].top_level) {
            if (n == bar_index) return i;
            ++n;
        }
    }
    return -1;
}

// Whether the text has '&' before ch (any case), "&&" being a plain '&'.
bool has_mnemonic(const char* text, int ch) {
    const int want = std::tolower(ch);
    for (const char* p = text; *p && *p != '\t'; ++p) {
        if (p[0] == '&' && p[1] == '&') {
            ++p;
            continue;
        }
        if (p[0] == '&' && p[1] && std::tolower(static_cast<unsigned char>(p[1])) == want) return true;
    }
    return false;
}

// The items of menu `parent` with the mnemonic ch, in their order; their count.
int mnemonic_items(int parent, int ch, int* out) {
    if (ch <= 0 || ch > 255) return 0;
    int n = 0;
    for (int i = 0; i < s_menu.record_count && n < kMaxRecords; ++i)
        if (s_menu.records[i].parent == parent && has_mnemonic(s_menu.records[i].text, ch)) out[n++] = i;
    return n;
}

// Splits "Quick &Save\tF11" into "Quick Save" and "F11" ("&&" gives "&").
void split_text(const char* text, char* label, size_t label_cap, char* shortcut, size_t shortcut_cap) {
    size_t n = 0;
    const char* p = text;
    for (; *p && *p != '\t'; ++p) {
        if (*p == '&') {
            if (p[1] == '&') ++p;
            else continue;
        }
        if (n + 1 < label_cap) label[n++] = *p;
    }
    label[n] = 0;
    shortcut[0] = 0;
    if (*p == '\t') std::snprintf(shortcut, shortcut_cap, "%s", p + 1);
}

// Where split_text puts the character that follows the text's first '&'
// (its mnemonic) in the label: the byte offset, -1 when the text has none.
int mnemonic_offset(const char* text) {
    int n = 0;
    for (const char* p = text; *p && *p != '\t'; ++p) {
        if (*p == '&') {
            if (p[1] != '&') return p[1] && p[1] != '\t' ? n : -1;
            ++p;
        }
        ++n;
    }
    return -1;
}

// Draws the line under the mnemonic of a label drawn from text_pos (the
// label's first character at `at`), in the text's colour (faded for an item
// that cannot be used), as native menus mark their letters.
void underline_mnemonic(ImDrawList* list, ImVec2 text_pos, const char* label, int at, int enabled) {
    if (!list || at < 0) return;
    const char* ch = label + at;
    if (!*ch) return;
    const unsigned char lead = static_cast<unsigned char>(*ch);
    int bytes = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    for (int k = 1; k < bytes; ++k)
        if (!ch[k]) bytes = k;
    const float x0 = text_pos.x + ImGui::CalcTextSize(label, ch).x;
    const float x1 = x0 + ImGui::CalcTextSize(ch, ch + bytes).x;
    const ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize();
    const float ascent = font && font->FontSize > 0.0f ? font->Ascent * size / font->FontSize : size * 0.8f;
    const float thickness = size >= 28.0f ? 2.0f : 1.0f;
    const float y = IM_FLOOR(text_pos.y + ascent + 1.0f);
    const ImGuiStyle& style = ImGui::GetStyle();
    list->AddRectFilled(ImVec2(IM_FLOOR(x0), y), ImVec2(IM_FLOOR(x1), y + thickness),
                        ImGui::GetColorU32(ImGuiCol_Text, enabled ? 1.0f : style.DisabledAlpha));
}

// Whether the font of the UI can draw the check mark glyph.
const char* check_glyph() {
    ImFont* font = ImGui::GetFont();
    if (font && font->FindGlyphNoFallback(0x2713)) return "\xE2\x9C\x93";   // U+2713
    return "*";
}

// Notes the item just drawn: under the pointer it is where the keys go on
// from; the keys' highlight is drawn behind it while the keys lead.
void item_drawn(int record, ImDrawList* list) {
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) s_menu.hovered = record;
    if (!list) return;
    list->ChannelsSetCurrent(0);
    list->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), ImGui::GetColorU32(ImGuiCol_HeaderHovered));
    list->ChannelsMerge();
}

// The draw list to put the keys' highlight of record behind, null when the
// item is drawn without it; its items go to the upper channel.
ImDrawList* highlight_list(int record) {
    if (!s_menu.keys_lead || s_menu.highlight != record) return nullptr;
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->ChannelsSplit(2);
    list->ChannelsSetCurrent(1);
    return list;
}

void draw_menu(int parent, int depth) {
    char label[kTextCapacity];
    char shortcut[kTextCapacity];
    const char* check = check_glyph();
    for (int i = 0; i < s_menu.record_count; ++i) {
        const MenuItemRecord& r = s_menu.records[i];
        if (r.parent != parent) continue;
        split_text(r.text, label, sizeof label, shortcut, sizeof shortcut);
        ImGui::PushID(i);
        ImDrawList* list = highlight_list(i);
        // Where the item's label is drawn: the menu's label column.
        ImGuiWindow* menu_window = ImGui::GetCurrentWindow();
        const ImVec2 text_pos(menu_window->DC.CursorPos.x + menu_window->DC.MenuColumns.OffsetLabel,
                              menu_window->DC.CursorPos.y + menu_window->DC.CurrLineTextBaseOffset);
        ImDrawList* menu_list = ImGui::GetWindowDrawList();
        // Over the item as drawn (its highlight included).
        auto underline = [&] { underline_mnemonic(menu_list, text_pos, label, mnemonic_offset(r.text), r.enabled); };
        if (r.popup) {
            if (s_menu.preview_sub == i) {
                ImGui::OpenPopup(label);
                s_menu.preview_sub = -1;
            }
            if (ImGui::BeginMenuEx(label, " ", r.enabled != 0)) {
                // The item's rectangle is gone with the submenu's window:
                // the highlight has moved into the submenu anyway.
                if (list) {
                    list->ChannelsSetCurrent(0);
                    list->ChannelsMerge();
                }
                underline();
                s_menu.open_menu = i;
                if (depth < kMaxDepth) {
                    s_menu.open_path[depth] = i;
                    s_menu.open_depth = depth + 1;
                }
                draw_menu(i, depth + 1);
                ImGui::EndMenu();
            } else {
                item_drawn(i, list);
                underline();
            }
        } else {
            const bool chosen = ImGui::MenuItemEx(label, r.checked ? check : " ", shortcut[0] ? shortcut : nullptr,
                                                  false, r.enabled != 0);
            item_drawn(i, list);
            underline();
            if (chosen) menu_queue_command(r.command);
            if (!r.enabled && r.reason[0] && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
                ImGui::SetTooltip("%s", ui_font_text(r.reason).c_str());
        }
        ImGui::PopID();
    }
}

// The items of menu `parent` in their order; their count.
int menu_items(int parent, int* out) {
    int n = 0;
    for (int i = 0; i < s_menu.record_count && n < kMaxRecords; ++i)
        if (s_menu.records[i].parent == parent) out[n++] = i;
    return n;
}

int first_item(int parent) {
    int items[kMaxRecords];
    return menu_items(parent, items) > 0 ? items[0] : -1;
}

// Position of the bar's menu `record` among the bar's menus.
int bar_index_of(int record) {
    int n = 0;
    for (int i = 0; i < s_menu.record_count; ++i) {
        if (!s_menu.records[i].top_level) continue;
        if (i == record) return n;
        ++n;
    }
    return -1;
}

// The open menus as the next drawing will find them, so that keys pressed
// before it act on the menu they are meant for.
void open_path_set(int depth, int record) {
    if (depth < 1 || depth > kMaxDepth) return;
    s_menu.open_depth = depth;
    s_menu.open_path[depth - 1] = record;
    s_menu.open_menu = record;
}

// Opens the submenu of item `record` at the next drawing, its first item highlighted.
void open_submenu(int record) {
    if (s_menu.open_depth >= kMaxDepth) return;
    open_path_set(s_menu.open_depth + 1, record);
    s_menu.preview_sub = record;
    s_menu.highlight = first_item(record);
    s_menu.keys_lead = 1;
}

// Opens the bar's menu `record` (in place of any open one) at the next
// drawing, its first item highlighted by the keys.
void open_bar_menu(int record) {
    open_path_set(1, record);
    s_menu.close_menus = 0;
    s_menu.close_to = 0;
    s_menu.preview_open = record;
    s_menu.preview_sub = -1;
    s_menu.highlight = first_item(record);
    s_menu.keys_lead = 1;
}

// The bar's menu `step` places from the open one (round the bar), opened at
// the next drawing with its first item highlighted.
void open_neighbour(int step) {
    const int count = menu_bar_item_count();
    const int at = s_menu.open_depth > 0 ? bar_index_of(s_menu.open_path[0]) : -1;
    if (count <= 0 || at < 0) return;
    open_bar_menu(bar_record((at + step % count + count) % count));
}

// Closes the innermost menu: a submenu gives the highlight back to its item
// in the menu above, the bar's menu closes them all.
void close_innermost() {
    s_menu.preview_sub = -1;
    if (s_menu.open_depth > 1) {
        const int depth = s_menu.open_depth - 1;
        s_menu.close_to = depth;
        s_menu.highlight = s_menu.open_path[depth];
        s_menu.keys_lead = 1;
        open_path_set(depth, s_menu.open_path[depth - 1]);
    } else {
        s_menu.close_menus = 1;
        s_menu.preview_open = -1;
        s_menu.keys_lead = 0;
    }
}

// Runs item `record` of the open menu: a command is queued and the menus
// close, a submenu opens; a greyed item does nothing.
void choose_item(int record) {
    if (record < 0 || !s_menu.records[record].enabled) return;
    if (s_menu.records[record].popup) {
        open_submenu(record);
        return;
    }
    menu_queue_command(s_menu.records[record].command);
    s_menu.close_menus = 1;
    // A menu the keys opened just before (Alt+G and the letter typed at
    // once) may not be drawn yet: it is not to open at all.
    s_menu.preview_open = -1;
    s_menu.preview_sub = -1;
    s_menu.keys_lead = 0;
}

// A letter or digit typed in menu `menu` whose highlighted item is current
// (-1 none): the one item that has it as its mnemonic runs (a submenu
// opens); when several share it, the highlight goes to the next of them
// after the highlighted item, round the menu, and Return runs it.
void mnemonic_key(int menu, int current, int ch) {
    int items[kMaxRecords];
    const int n = mnemonic_items(menu, ch, items);
    if (n == 0) return;
    if (n == 1) {
        choose_item(items[0]);
        return;
    }
    int next = items[0];
    for (int k = 0; k < n; ++k) {
        if (items[k] > current) {
            next = items[k];
            break;
        }
    }
    s_menu.highlight = next;
    s_menu.keys_lead = 1;
}

// ---- The bar under the keys ----

// Whether an Alt key (its scancode) is the game's: bound to a button of
// either player or to an assist. It then opens nothing of the bar.
int alt_is_games(int scancode) {
    for (int32_t key : g_controls.keys)
        if (key == scancode) return 1;
    for (int32_t key : g_controls.assist_keys)
        if (key == scancode) return 1;
    return 0;
}

// Whether the right Alt key types characters in the keyboard's layout
// (AltGr), asked as it is used: the layout may change while the program runs.
int right_alt_is_altgr() { return keyboard_right_alt_is_altgr(s_menu.window); }

// Whether the modifiers hold an Alt key that is the bar's (and no Ctrl or
// GUI key, whose combinations with Alt are no menu keys).
int alt_for_bar(Uint16 mod) {
    if (mod & (KMOD_CTRL | KMOD_GUI)) return 0;
    return ((mod & KMOD_LALT) && !alt_is_games(SDL_SCANCODE_LALT)) ||
           ((mod & KMOD_RALT) && !alt_is_games(SDL_SCANCODE_RALT) && !right_alt_is_altgr());
}

// Whether a pressed key is an Alt key: the left or the right Alt, but not a
// right Alt the layout makes AltGr, which SDL reports as the right Alt key
// with the mode key's code (SDLK_MODE) or, under X, with the right Alt's own.
int is_alt(const SDL_Keysym& key) {
    if (key.sym == SDLK_MODE) return 0;
    if (key.scancode == SDL_SCANCODE_LALT) return 1;
    return key.scancode == SDL_SCANCODE_RALT && !right_alt_is_altgr();
}

// The Alt keys among the modifiers (1 left, 2 right).
int alt_bits(Uint16 mod) { return ((mod & KMOD_LALT) ? 1 : 0) | ((mod & KMOD_RALT) ? 2 : 0); }
int alt_bit(SDL_Scancode key) { return key == SDL_SCANCODE_LALT ? 1 : key == SDL_SCANCODE_RALT ? 2 : 0; }

// Whether the loss of the keyboard waits in SDL's queue, behind however
// many other window events: each one queued is looked at (the buffer grows
// until a look leaves none of them out).
int focus_loss_queued() {
    std::vector<SDL_Event> queued(64);
    int n = 0;
    while ((n = SDL_PeepEvents(queued.data(), static_cast<int>(queued.size()), SDL_PEEKEVENT, SDL_WINDOWEVENT,
                               SDL_WINDOWEVENT)) == static_cast<int>(queued.size()))
        queued.resize(queued.size() * 2);
    for (int k = 0; k < n; ++k)
        if (queued[static_cast<size_t>(k)].window.event == SDL_WINDOWEVENT_FOCUS_LOST) return 1;
    return 0;
}

// The bar takes keys while it is drawn and no window or box is over it.
int bar_usable() {
    return s_menu.bar && s_menu.attached && s_menu.window && !settings_window_is_open() && !pickers_active();
}

// The bar's item `record` gets the keys (no menu open). What is held then
// acts on the bar only once pressed again, as in a menu that opens.
void bar_take_keys(int record) {
    if (s_menu.bar_keys < 0 && s_menu.open_depth == 0) ui_host_withhold_held_keys();
    s_menu.bar_keys = record;
}

// The bar and its menus give the keys back to the game.
void bar_leave() {
    s_menu.bar_keys = -1;
    s_menu.keys_opened = 0;
    if (s_menu.open_depth > 0) {
        s_menu.close_menus = 1;
        s_menu.preview_open = -1;
        s_menu.preview_sub = -1;
        s_menu.keys_lead = 0;
    }
}

// Opens the bar's menu `record` from the keys at the next drawing, its
// first item highlighted.
void bar_open(int record) {
    if (record < 0) return;
    if (s_menu.bar_keys < 0 && s_menu.open_depth == 0) ui_host_withhold_held_keys();
    open_bar_menu(record);
    s_menu.bar_keys = -1;
    s_menu.keys_opened = 1;
}

// A letter or digit for the bar (with Alt, or while the bar has the keys):
// the one item that has it opens its menu; when several share it, the
// keys go to the next of them after the one that has them, round the bar.
// 0 when no item has it.
int bar_letter(int ch) {
    int items[kMaxRecords];
    const int n = mnemonic_items(-1, ch, items);
    if (n == 0) return 0;
    if (n == 1) {
        bar_open(items[0]);
        return 1;
    }
    int next = items[0];
    for (int k = 0; k < n; ++k) {
        if (items[k] > s_menu.bar_keys) {
            next = items[k];
            break;
        }
    }
    bar_take_keys(next);
    return 1;
}

// One key pressed while the bar has the keys and no menu is open: Left and
// Right walk the bar (round it), Down or Return open the menu, Escape
// leaves the bar, a letter as with Alt.
void bar_key(SDL_Keycode key, int repeat) {
    const int count = menu_bar_item_count();
    const int at = bar_index_of(s_menu.bar_keys);
    if (count <= 0 || at < 0) return;
    if (key == SDLK_LEFT || key == SDLK_RIGHT) {
        s_menu.bar_keys = bar_record((at + (key == SDLK_RIGHT ? 1 : count - 1)) % count);
        return;
    }
    if (repeat) return;
    if (key == SDLK_DOWN || key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        bar_open(s_menu.bar_keys);
    } else if (key == SDLK_ESCAPE) {
        bar_leave();
    } else if (key > 0 && key < 128 && std::isalnum(static_cast<int>(key))) {
        bar_letter(static_cast<int>(key));
    }
}

// The bar's part of an event: Alt alone, Alt with a letter, and every key
// while the bar alone has the keys. 1 when the event is the bar's, 0 when
// it goes on to the open menu or the game.
int bar_event(const SDL_Event* event) {
    // An Alt the system reports held as the window gets the keys back was
    // pressed in another window (Alt+F4 closed a window over this one, or
    // the keys came back while it was held): SDL reports it by a press here,
    // and its release is no Alt let go alone. Only a press and a release
    // that both reach the window while it has the keys count.
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        s_menu.alt_elsewhere = alt_bits(static_cast<Uint16>(SDL_GetModState()));
    else if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        s_menu.alt_elsewhere = 0;
    else if (event->type == SDL_KEYUP)
        s_menu.alt_elsewhere &= ~alt_bit(event->key.keysym.scancode);
    if (!bar_usable()) {
        s_menu.alt_alone = 0;
        s_menu.bar_keys = -1;
        return 0;
    }
    const int bar_has_keys = s_menu.bar_keys >= 0 && s_menu.open_depth == 0;
    switch (event->type) {
    case SDL_KEYDOWN: {
        const SDL_Scancode code = event->key.keysym.scancode;
        const Uint16 mod = event->key.keysym.mod;
        if (is_alt(event->key.keysym)) {
            if (event->key.repeat) return bar_has_keys;
            if (s_menu.alt_elsewhere & alt_bit(code)) {
                // SDL's report of the Alt held as the keys came back.
                s_menu.alt_elsewhere &= ~alt_bit(code);
                s_menu.alt_alone = 0;
                return bar_has_keys;
            }
            // Alone so far when no other modifier is held with it.
            s_menu.alt_alone = !alt_is_games(code) && !(mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_GUI)) ? code : 0;
            return bar_has_keys;
        }
        s_menu.alt_alone = 0;
        const SDL_Keycode key = event->key.keysym.sym;
        if (bar_has_keys) {
            bar_key(key, event->key.repeat != 0);
            return 1;
        }
        if (s_menu.open_depth == 0 && !event->key.repeat && alt_for_bar(mod) && key > 0 && key < 128 &&
            std::isalnum(static_cast<int>(key)))
            return bar_letter(static_cast<int>(key));
        return 0;
    }
    case SDL_KEYUP:
        if (s_menu.alt_alone && s_menu.alt_alone == event->key.keysym.scancode) {
            s_menu.alt_alone = 0;
            // The release SDL makes up as the window loses the keys (Alt+Tab)
            // comes just before the loss.
            if (focus_loss_queued()) return bar_has_keys;
            if (s_menu.bar_keys >= 0 || s_menu.open_depth > 0) bar_leave();
            else bar_take_keys(bar_record(0));
            return 1;
        }
        return bar_has_keys;
    case SDL_TEXTINPUT:
        return bar_has_keys;
    case SDL_MOUSEBUTTONDOWN:
        s_menu.alt_alone = 0;
        s_menu.bar_keys = -1;
        return 0;
    case SDL_WINDOWEVENT:
        if (event->window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            s_menu.alt_alone = 0;
            s_menu.bar_keys = -1;
        }
        return 0;
    default:
        return 0;
    }
}

// Alt+Return pressed (not a repeat): the window's fullscreen key, as the
// View menu's Fullscreen item shows it and the frame loop's hotkey takes it
// (Return alone: keypad Enter is no fullscreen key there).
int fullscreen_key(const SDL_Event* event) {
    if (event->type != SDL_KEYDOWN || event->key.repeat || !(event->key.keysym.mod & KMOD_ALT)) return 0;
    return event->key.keysym.sym == SDLK_RETURN;
}

// One key pressed while a menu is open (repeat: an auto-repeat of it).
void menu_key(SDL_Keycode key, int repeat) {
    const int menu = s_menu.open_menu;
    // Closing at the next drawing: the menu still holds the keys, and does nothing more.
    if (menu < 0 || s_menu.close_menus) return;
    const int current =
        s_menu.highlight >= 0 && s_menu.records[s_menu.highlight].parent == menu ? s_menu.highlight : -1;
    switch (key) {
    case SDLK_DOWN:
    case SDLK_UP: {
        int items[kMaxRecords];
        const int n = menu_items(menu, items);
        if (n == 0) return;
        int at = -1;
        for (int k = 0; k < n; ++k)
            if (items[k] == current) at = k;
        const int down = key == SDLK_DOWN;
        if (at < 0) at = down ? 0 : n - 1;
        else at = (at + (down ? 1 : n - 1)) % n;
        s_menu.highlight = items[at];
        s_menu.keys_lead = 1;
        return;
    }
    case SDLK_RIGHT:
        if (current >= 0 && s_menu.records[current].popup && s_menu.records[current].enabled) open_submenu(current);
        else open_neighbour(1);
        return;
    case SDLK_LEFT:
        if (s_menu.open_depth > 1) close_innermost();
        else open_neighbour(-1);
        return;
    default:
        break;
    }
    if (repeat) return;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        choose_item(current);
    } else if (key == SDLK_ESCAPE) {
        // A bar's menu opened by the keys gives the keys back to its item
        // on the bar, as a native bar does.
        const int back_to_bar = s_menu.open_depth == 1 && s_menu.keys_opened ? s_menu.open_path[0] : -1;
        close_innermost();
        if (back_to_bar >= 0) s_menu.bar_keys = back_to_bar;
    } else if (key > 0 && key < 128 && std::isalnum(static_cast<int>(key))) {
        mnemonic_key(menu, current, static_cast<int>(key));
    }
}

}  // namespace

void menu_platform_init(SDL_Window* window) {
    s_menu.window = window;
    s_menu.open_menu = -1;
    s_menu.close_menus = 0;
    ui_host_init(window);
    if (window) presenter_set_top_reserve(menu_bar_reserve);
    // Our own file dialog stands in for the platform's open-file dialog.
    settings_set_file_dialog(picker_open_file);
}

void menu_platform_shutdown() {
    if (s_menu.window) presenter_set_top_reserve(nullptr);
    ui_host_shutdown();
    s_menu.attached = 0;
    s_menu.bar = 0;
    s_menu.window = nullptr;
    s_menu.record_count = 0;
    s_menu.open_menu = -1;
    s_menu.bar_height = 0;
    s_menu.bar_keys = -1;
    s_menu.alt_alone = 0;
    s_menu.keys_opened = 0;
    s_menu.alt_elsewhere = 0;
}

void menu_bar_create() {
    build_tree();
    s_menu.bar = s_menu.next_handle++;
    s_menu.attached = s_menu.window != nullptr;
    // Items that are greyed until the frame loop's first sync says otherwise.
    set_enabled(kMenuRumbleTest, 0);
}

void menu_bar_show(int show) {
    if (!s_menu.window || !s_menu.bar) return;
    const int want = show ? 1 : 0;
    if (want == s_menu.attached) return;
    s_menu.attached = want;
    if (!want) {
        s_menu.close_menus = 1;
        s_menu.bar_height = 0;
        s_menu.bar_keys = -1;
        s_menu.alt_alone = 0;
    }
}

int menu_bar_shown() { return s_menu.bar && s_menu.attached; }

int menu_bar_item_count() {
    if (!s_menu.bar) return 0;
    int n = 0;
    for (int i = 0; i < s_menu.record_count; ++i) n += s_menu.records[i].top_level;
    return n;
}

int menu_bar_handle() { return s_menu.bar; }
int menu_window_menu() { return s_menu.attached ? s_menu.bar : 0; }
int menu_bar_height() { return menu_bar_shown() ? s_menu.bar_height : 0; }

int menu_bar_window_units(int window_width, int window_height) {
    if (!s_menu.window || !menu_bar_shown()) return 0;
    return ui_host_menu_bar_rows(window_width, window_height, 1.0f);
}

int menu_bar_reserve(int drawable_width, int drawable_height) {
    if (!s_menu.window || !menu_bar_shown() || drawable_height <= 0) return 0;
    int window_width = 0, window_height = 0;
    SDL_GetWindowSize(s_menu.window, &window_width, &window_height);
    if (window_width <= 0 || window_height <= 0) return 0;
    (void)drawable_width;
    return ui_host_menu_bar_rows(window_width, window_height,
                                 static_cast<float>(drawable_height) / static_cast<float>(window_height));
}

void menu_queue_command(int command) { s_menu.pending = command; }
int menu_pending_command() { return s_menu.pending; }

void menu_run_pending_command() {
    const int command = s_menu.pending;
    if (!command) return;
    s_menu.pending = 0;
    ui_app_command(command);
}

int menu_handle_event(const SDL_Event* event) {
    if (!event) return 0;
    // Alt+F4 closes the window, whatever has the keys in it; the Alt is no
    // Alt alone.
    if (ui_host_close_key(event)) {
        s_menu.alt_alone = 0;
        return 1;
    }
    if (!ui_host_active()) return 0;
    // A key held since a window opened acts nowhere until it is released.
    if (!ui_host_feed_event(event)) return 1;
    if (fullscreen_key(event) && menu_holds_keyboard()) {
        // The bar and its menus give the keys back, and the frame loop's
        // hotkey switches fullscreen (which hides the bar, or shows it).
        s_menu.alt_alone = 0;
        bar_leave();
        return 0;
    }
    if (bar_event(event)) return 1;
    const ImGuiIO& io = ImGui::GetIO();
    switch (event->type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (s_menu.open_menu >= 0) {
            if (event->type == SDL_KEYDOWN) menu_key(event->key.keysym.sym, event->key.repeat != 0);
            return 1;   // keys belong to the open menu
        }
        return io.WantCaptureKeyboard ? 1 : 0;
    case SDL_TEXTINPUT:
        return (s_menu.open_menu >= 0 || io.WantTextInput) ? 1 : 0;
    case SDL_MOUSEMOTION:
        // The pointer leads again once it moves.
        if (ui_host_pointer_moved(event)) s_menu.keys_lead = 0;
        return io.WantCaptureMouse ? 1 : 0;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        s_menu.keys_lead = 0;
        return io.WantCaptureMouse ? 1 : 0;
    case SDL_MOUSEWHEEL:
        return io.WantCaptureMouse ? 1 : 0;
    default:
        return 0;
    }
}

// A menu closing at the next drawing (an item ran, Escape closed it) holds
// the game's keys no more: the input latch keeps the key that closed it
// away until released, and a key pressed after that reaches the game.
int menu_holds_keyboard() {
    return (s_menu.open_depth > 0 && !s_menu.close_menus) || s_menu.bar_keys >= 0 ? 1 : 0;
}

int menu_bar_keys_index() { return s_menu.bar_keys >= 0 ? bar_index_of(s_menu.bar_keys) : -1; }

int menu_keys_lead() { return s_menu.open_depth > 0 && s_menu.keys_lead ? 1 : 0; }

int menu_highlighted_command() {
    if (s_menu.open_depth <= 0 || s_menu.highlight < 0) return -1;
    const MenuItemRecord& r = s_menu.records[s_menu.highlight];
    return r.popup ? 0 : r.command;
}

const char* menu_open_menu_text() { return s_menu.open_menu >= 0 ? s_menu.records[s_menu.open_menu].text : nullptr; }

void menu_check_item(int command, int on) {
    if (MenuItemRecord* r = find_command(command)) r->checked = on ? 1 : 0;
}

void menu_sync_rumble(int on) {
    if (!s_menu.bar) return;
    menu_check_item(kMenuRumble, on);
    set_enabled(kMenuRumbleTest, on);
}

void menu_sync_pixels(int framegen_on, int square_pixels) {
    if (!s_menu.bar) return;
    menu_check_item(kMenuFrameGeneration, framegen_on);
    menu_check_item(kMenuPixelsAuthentic, !square_pixels);
    menu_check_item(kMenuPixelsSquare, square_pixels);
}

void menu_sync_hd_textures(int on) {
    if (!s_menu.bar) return;
    menu_check_item(kMenuHdTextures, on);
}

void menu_sync_picture(int display, int upscaler, int screen) {
    if (!s_menu.bar) return;
    menu_check_item(kMenuDisplayFlat, display == 0);
    menu_check_item(kMenuDisplayCrt, display == 1);
    static const int kUpscalerCommands[4] = {kMenuUpscalerNearest, kMenuUpscalerBilinear, kMenuUpscalerReconstruct,
                                              kMenuUpscalerSharpBilinear};
    for (int i = 0; i < 4; ++i) menu_check_item(kUpscalerCommands[i], upscaler == i);
    for (int i = 0; i < 4; ++i) menu_check_item(kMenuColorsRaw + i, screen == i);
}

void menu_sync_session(int paused, int fullscreen, int aspect, int edge, int layer_mask,
                       int provenance_on, int music_open, int mod_on) {
    if (!s_menu.bar) return;
    menu_check_item(kMenuPauseToggle, paused);
    menu_check_item(kMenuFullscreen, fullscreen);
    menu_check_item(kMenuMusicPackChoose, music_open);
    menu_check_item(kMenuProvenance, provenance_on);
    menu_check_item(kMenuModifiedEdition, mod_on);
    for (int i = 0; i < 3; ++i) menu_check_item(kMenuAspectNative + i, aspect == i);
    for (int i = 0; i < 4; ++i) menu_check_item(kMenuEdgeReflect + i, edge == i);
    static const int kLayerMasks[5] = {255, 1, 2, 4, 16};
    for (int i = 0; i < 5; ++i) menu_check_item(kMenuLayersAll + i, layer_mask == kLayerMasks[i]);
}

int menu_item_checked(int command) {
    const MenuItemRecord* r = find_command(command);
    return r ? r->checked : -1;
}

int menu_item_enabled(int command) {
    const MenuItemRecord* r = find_command(command);
    return r ? r->enabled : -1;
}

void menu_set_unavailable(int command, const char* reason) {
    MenuItemRecord* r = find_command(command);
    if (!r) return;
    r->enabled = reason && reason[0] ? 0 : 1;
    std::snprintf(r->reason, sizeof r->reason, "%s", reason && reason[0] ? reason : "");
}

const char* menu_item_reason(int command) {
    const MenuItemRecord* r = find_command(command);
    return r ? r->reason : nullptr;
}

const char* menu_item_text(int command) {
    const MenuItemRecord* r = find_command(command);
    return r ? r->text : nullptr;
}

int menu_mnemonic_command(int bar_index, int ch) {
    const int menu = bar_record(bar_index);
    if (menu < 0) return 0;
    int items[kMaxRecords];
    if (mnemonic_items(menu, ch, items) != 1 || s_menu.records[items[0]].popup) return 0;
    return s_menu.records[items[0]].command;
}

void menu_open_for_preview(int bar_index, const char* submenu) {
    s_menu.preview_open = bar_record(bar_index);
    s_menu.preview_sub = -1;
    if (!submenu || s_menu.preview_open < 0) return;
    for (int i = 0; i < s_menu.record_count; ++i) {
        const MenuItemRecord& r = s_menu.records[i];
        if (r.popup && r.parent == s_menu.preview_open) {
            char label[kTextCapacity], shortcut[kTextCapacity];
            split_text(r.text, label, sizeof label, shortcut, sizeof shortcut);
            if (std::strcmp(label, submenu) == 0) s_menu.preview_sub = i;
        }
    }
}

void menu_reset_for_test() {
    s_menu.window = nullptr;
    s_menu.bar = 0;
    s_menu.attached = 0;
    s_menu.pending = 0;
    s_menu.record_count = 0;
    s_menu.open_menu = -1;
    s_menu.close_menus = 0;
    s_menu.bar_height = 0;
    s_menu.preview_open = -1;
    s_menu.preview_sub = -1;
    s_menu.open_depth = 0;
    s_menu.close_to = -1;
    s_menu.highlight = -1;
    s_menu.keys_lead = 0;
    s_menu.bar_keys = -1;
    s_menu.alt_alone = 0;
    s_menu.keys_opened = 0;
    s_menu.alt_elsewhere = 0;
}

void menu_bar_draw(int blocked) {
    ImGuiContext* g = ImGui::GetCurrentContext();
    const int was_open = s_menu.open_depth > 0;
    if (s_menu.close_menus) s_menu.close_to = 0;
    if (s_menu.close_to >= 0) {
        if (g && g->OpenPopupStack.Size > s_menu.close_to) ImGui::ClosePopupToLevel(s_menu.close_to, true);
        s_menu.close_menus = 0;
        s_menu.close_to = -1;
    }
    s_menu.open_menu = -1;
    s_menu.open_depth = 0;
    s_menu.hovered = -1;
    if (!s_menu.bar || !s_menu.attached || !s_menu.window) return;
    // The bar does not react while a modal window or dialog is up.
    if (blocked) ImGui::BeginDisabled();
    if (ImGui::BeginMainMenuBar()) {
        char label[kTextCapacity];
        char shortcut[kTextCapacity];
        // The letters are underlined while the bar or a menu has the keys,
        // or an Alt that may give them to the bar is held.
        const int underlined = s_menu.bar_keys >= 0 || s_menu.alt_alone || was_open || s_menu.preview_open >= 0 ||
                               (g && g->OpenPopupStack.Size > 0);
        ImGuiWindow* bar_window = ImGui::GetCurrentWindow();
        ImDrawList* bar_list = ImGui::GetWindowDrawList();
        const float half_spacing = IM_FLOOR(ImGui::GetStyle().ItemSpacing.x * 0.5f);
        for (int i = 0; i < s_menu.record_count; ++i) {
            const MenuItemRecord& r = s_menu.records[i];
            if (!r.top_level) continue;
            split_text(r.text, label, sizeof label, shortcut, sizeof shortcut);
            ImGui::PushID(i);
            if (s_menu.preview_open == i) {
                ImGui::OpenPopup(label);
                s_menu.preview_open = -1;
            }
            // The label is drawn half an item spacing into its highlight.
            const ImVec2 text_pos(bar_window->DC.CursorPos.x + half_spacing,
                                  bar_window->DC.CursorPos.y + bar_window->DC.CurrLineTextBaseOffset);
            // The item that has the keys is drawn highlighted, behind its label.
            const bool keys_here = s_menu.bar_keys == i;
            if (keys_here) {
                bar_list->ChannelsSplit(2);
                bar_list->ChannelsSetCurrent(1);
            }
            auto label_drawn = [&](bool item_is_last) {
                if (keys_here) {
                    bar_list->ChannelsSetCurrent(0);
                    if (item_is_last)
                        bar_list->AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                                ImGui::GetColorU32(ImGuiCol_HeaderHovered));
                    bar_list->ChannelsMerge();
                }
                if (underlined) underline_mnemonic(bar_list, text_pos, label, mnemonic_offset(r.text), r.enabled);
            };
            if (ImGui::BeginMenu(label, r.enabled != 0)) {
                label_drawn(false);
                if (s_menu.open_menu < 0) {
                    s_menu.open_menu = i;
                    s_menu.open_path[0] = i;
                    s_menu.open_depth = 1;
                }
                draw_menu(i, 1);
                ImGui::EndMenu();
            } else {
                label_drawn(true);
            }
            ImGui::PopID();
        }
        s_menu.bar_height = static_cast<int>(ImGui::GetWindowSize().y * ImGui::GetIO().DisplayFramebufferScale.y + 0.5f);
        ImGui::EndMainMenuBar();
    }
    if (blocked) ImGui::EndDisabled();
    // The keys go on from the item under the pointer while the pointer leads;
    // a highlight outside the innermost menu, or with every menu closed, is
    // forgotten.
    if (!s_menu.keys_lead && s_menu.hovered >= 0 && s_menu.records[s_menu.hovered].parent == s_menu.open_menu)
        s_menu.highlight = s_menu.hovered;
    // A menu that opens acts on the keys pressed from then on, as a window
    // does: a key held since before reaches nothing in it until released.
    if (!was_open && s_menu.open_depth > 0) ui_host_withhold_held_keys();
    if (s_menu.open_depth == 0) {
        s_menu.highlight = -1;
        s_menu.keys_lead = 0;
        s_menu.keys_opened = 0;
    } else if (s_menu.highlight >= 0 && s_menu.records[s_menu.highlight].parent != s_menu.open_menu) {
        s_menu.highlight = -1;
    }
}
