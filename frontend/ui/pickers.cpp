// File and folder pickers, drawn with Dear ImGui over the game window (or
// in a window of their own before the game window exists), and the modal
// loop they and the boxes (ui/boxes.cpp) run in. Where nothing can be
// shown they report "cancelled" at once, so headless runs never wait.
#include "ui/pickers.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <locale.h>
#include <utf8proc.h>
#include <wctype.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "input/input_latch.h"
#include "ui/dialog_modal.h"
#include "ui/picker_model.h"
#include "ui/shown_text.h"
#include "ui/ui_draw.h"
#include "ui/ui_host.h"

namespace fs = std::filesystem;
using namespace dialog_modal;

namespace {

// The remembered directory of each picker, by its title: the cartridge
// picker and the music pickers each start where they were last used.
std::map<std::string, std::string> s_last_dirs;
int s_focus_name;         // give the name field the keyboard on the next frame
int s_select_name;        // ... by Tab: its text is selected as it takes it
// Frames the name field may take to have the keyboard once asked (it has it
// at the frame after the one that asks).
constexpr int kNameFieldFocusFrames = 4;

// The name field's own text. A name taken from the list keeps its bytes in
// the model (PickerModel::name) while the field shows it as ImGui holds text:
// each character above U+FFFF as the box, each byte that is not UTF-8 as
// U+FFFD. Activating the field then changes nothing; only an edit by the
// user makes the field's text the name.
struct NameField {
    char text[sizeof PickerModel::name];
    std::string shown_for;   // the name the text was made from
};
NameField s_field;

// The list by keys, as a file dialog's list takes them once it has the
// keyboard (after a click on it, or Tab from the name field, until a click
// elsewhere, Tab or the name field takes it): Return opens the chosen file
// or enters the chosen folder, as a double click does (with no row chosen,
// what Open takes); Up and Down move the choice a row, Page Up and Page Down
// a page, Home and End to the first and last row; a typed character chooses
// the next name that starts with it (upper and lower case alike, from the
// top again after the last), and types nothing into the name field;
// BackSpace goes up a folder, as the Up button does. The list scrolls to
// keep the choice in view, the name field following it as after a click.
// Tab and Shift+Tab move the keys through the picker's controls in turn, as
// a file dialog's do: the name field, the list, the file-type choice, Open
// (Choose folder), Cancel, Up, and the name field again (Shift+Tab the
// other way). A focused button is drawn framed, and Return or Space presses
// it; on the file-type choice Up and Down (Page Up, Page Down, Home, End)
// change the type, as on a closed drop-down list, and Return takes what
// Open takes. The keys come from their events (a held arrow or letter
// moves with each of the keyboard's repeats) and act in the next frame,
// where the control that has the keys is known: every one a frame takes is
// kept, in its order, however many come together (a burst of typed text is
// bounded by SDL's own queue alone).
struct ListKey {
    SDL_Keycode key;   // 0: a typed character
    Uint32 letter;     // its code point
    int back;          // Tab: with Shift, to the control before
};
// The picker's controls the keys go through, in Tab's order.
enum PickerPlace { kPlaceField, kPlaceList, kPlaceFilter, kPlaceOpen, kPlaceCancel, kPlaceUp, kPlaceCount };
struct ListKeys {
    int place;              // the control with the keys (kPlaceField also when none has them)
    int press_open;         // Open pressed by key: it acts where it is drawn
    std::vector<ListKey> queued;   // noted since the last frame, in their order
    int page_rows;          // rows the list shows at once
    int scroll_to_choice;   // bring the chosen row into view as it is drawn
    float view_height;      // the list's height as drawn last: another brings the choice into view
    std::string dir_shown;  // the folder the list showed last: another starts at the top
    int keys_lead;          // a key came after the pointer last moved, pressed a button or turned the wheel
    int list_had_keys;      // the list had the keys as it was drawn last
};
ListKeys s_list;

void list_keys_reset() {
    s_list.place = kPlaceField;
    s_list.press_open = 0;
    s_list.queued.clear();
    s_list.page_rows = 1;
    s_list.scroll_to_choice = 0;
    s_list.view_height = 0.0f;
    s_list.dir_shown.clear();
    s_list.keys_lead = 0;
    s_list.list_had_keys = 0;
}

void list_key_queue(SDL_Keycode key, Uint32 letter, int back = 0) { s_list.queued.push_back({key, letter, back}); }

// A byte that is not part of a whole UTF-8 character, as next_code gives
// it: kNotUtf8 plus the byte, above every code point, so no typed
// character matches it and bytes apart stay apart.
constexpr Uint32 kNotUtf8 = 0x110000;

// The character at text[*at] of a text of n bytes, *at moved past it: the
// code point of a whole UTF-8 sequence (as shown_text reads one), else
// kNotUtf8 plus the byte at *at alone.
Uint32 next_code(const char* text, size_t n, size_t* at) {
    const auto* b = reinterpret_cast<const unsigned char*>(text) + *at;
    const size_t left = n - *at;
    if (b[0] < 0x80) {
        *at += 1;
        return b[0];
    }
    const shown_text_detail::Lead lead = shown_text_detail::lead_of(b[0]);
    size_t taken = 1;
    while (static_cast<int>(taken) < lead.length && taken < left) {
        const unsigned char c = b[taken];
        if (taken == 1 ? c < lead.low || c > lead.high : (c & 0xC0) != 0x80) break;
        ++taken;
    }
    if (!lead.length || static_cast<int>(taken) != lead.length) {
        *at += 1;
        return kNotUtf8 + b[0];
    }
    *at += taken;
    return shown_text_detail::code_of(b, taken);
}

// Notes a key the list acts on, or a character typed (each of a text's),
// for the next frame; 1 when there was one.
int list_key_note(const SDL_Event* event) {
    if (event->type == SDL_TEXTINPUT) {
        const char* text = event->text.text;
        int noted = 0;
        const size_t n = std::strlen(text);
        for (size_t at = 0; at < n;) {
            const Uint32 c = next_code(text, n, &at);
            if (c >= kNotUtf8) continue;   // a stray byte types no character
            list_key_queue(0, c);
            noted = 1;
        }
        return noted;
    }
    if (event->type != SDL_KEYDOWN) return 0;
    const SDL_Keycode key = event->key.keysym.sym;
    if (event->key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return 0;
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
    case SDLK_HOME:
    case SDLK_END:
    case SDLK_BACKSPACE:
    case SDLK_SPACE:
    case SDLK_TAB:
        break;
    default:
        return 0;
    }
    list_key_queue(key, 0, key == SDLK_TAB && (event->key.keysym.mod & KMOD_SHIFT) ? 1 : 0);
    return 1;
}

// The pointer leads the list again once it moves, a button is pressed or
// let go, or the wheel turns (list_key_note's keys give the lead to the
// keys).
void list_pointer_note(const SDL_Event* event) {
    switch (event->type) {
    case SDL_MOUSEMOTION:
        if (ui_host_pointer_moved(event)) s_list.keys_lead = 0;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        s_list.keys_lead = 0;
        break;
    default:
        break;
    }
}

// A character as the list compares a name's first one with it and orders
// names: upper and lower case alike, in every script the list draws, by the
// C library's Unicode case map. The map is read in a C.UTF-8 locale of the
// list's own, made once for the process, so the fold does not follow the
// program's locale (which falls back to "C" where C.UTF-8 is missing);
// where that locale cannot be made, A-Z and Latin-1's letters alone fold.
locale_t letter_locale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

Uint32 letter_fold(Uint32 c) {
    if (c >= kNotUtf8) return c;
    if (const locale_t locale = letter_locale()) return static_cast<Uint32>(towlower_l(static_cast<wint_t>(c), locale));
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    return c;
}

// The first character of a name (0 for an empty name).
Uint32 first_letter(const std::string& name) {
    size_t at = 0;
    return name.empty() ? 0 : next_code(name.data(), name.size(), &at);
}

// A name as the list orders it and compares a typed letter with it (a
// NameKey): its NFKC_Casefold form, in which a name written decomposed
// (NFD), a compatibility form (a ligature, a full-width letter) and every
// case of it read alike (ß as "ss", ς as σ), and default-ignorable
// characters are gone. A name that is not UTF-8, holds a zero byte or that
// the library refuses goes character by character as letter_fold folds
// each (a byte that is not UTF-8 as kNotUtf8 plus the byte), and `folded`
// is 0.
NameKey name_key(const std::string& name) {
    NameKey key;
    key.folded = 0;
    if (name.find('\0') == std::string::npos) {
        utf8proc_uint8_t* out = utf8proc_NFKC_Casefold(reinterpret_cast<const utf8proc_uint8_t*>(name.c_str()));
        if (out) {
            const utf8proc_ssize_t n = static_cast<utf8proc_ssize_t>(std::strlen(reinterpret_cast<char*>(out)));
            utf8proc_int32_t c = 0;
            for (utf8proc_ssize_t at = 0; at < n;) {
                const utf8proc_ssize_t step = utf8proc_iterate(out + at, n - at, &c);
                if (step <= 0) break;
                key.codes.push_back(static_cast<char32_t>(c));
                at += step;
            }
            std::free(out);
            key.folded = 1;
            return key;
        }
    }
    for (size_t at = 0; at < name.size();) key.codes.push_back(letter_fold(next_code(name.data(), name.size(), &at)));
    return key;
}

// The key of a typed character: that of the text it types.
NameKey letter_key(Uint32 letter) {
    utf8proc_uint8_t text[8] = {};
    if (letter < kNotUtf8 && utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(letter)) &&
        utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter), text) > 0)
        return name_key(reinterpret_cast<const char*>(text));
    NameKey key;
    key.codes.push_back(letter_fold(letter));
    key.folded = 0;
    return key;
}

// Whether a typed character (its key `typed`, its code point `letter`)
// chooses the entry: its folded form starts with the character's whole
// folded form, up to a boundary between two characters as drawn (a plain e
// does not choose "e" + U+0331, which no single code point composes). An
// entry or a character without a folded form compares by the first
// character alone, each folded by letter_fold.
bool starts_with_letter(const PickerEntry& e, const NameKey& typed, Uint32 letter) {
    if (!e.key.folded || !typed.folded)
        return letter_fold(first_letter(e.name)) == letter_fold(letter);
    const size_t n = typed.codes.size();
    if (n == 0 || e.key.codes.size() < n || e.key.codes.compare(0, n, typed.codes) != 0) return false;
    if (e.key.codes.size() == n) return true;
    utf8proc_int32_t state = 0;
    bool boundary = true;
    for (size_t i = 1; i <= n; ++i)
        boundary = utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(e.key.codes[i - 1]),
                                                    static_cast<utf8proc_int32_t>(e.key.codes[i]), &state);
    return boundary;
}

void name_field_reset() {
    s_field.text[0] = 0;
    s_field.shown_for.clear();
}

// The list's order: by the names' keys (name_key), code point by code
// point (a byte that is not UTF-8 after every character, by its value), a
// key that is the start of another before it, and names whose keys are
// alike by their bytes. Each name maps to one key, so this is a strict weak
// order (std::sort's need) whatever bytes the names hold.
bool key_less(const NameKey& x, const std::string& a, const NameKey& y, const std::string& b) {
    const int order = x.codes.compare(y.codes);
    return order != 0 ? order < 0 : a < b;
}

bool less_nocase(const std::string& a, const std::string& b) { return key_less(name_key(a), a, name_key(b), b); }

bool matches_filter(const PickerModel* m, const std::string& name) {
    if (m->filters.empty()) return true;
    const int index = std::clamp(m->filter_index, 0, static_cast<int>(m->filters.size()) - 1);
    for (const std::string& pattern : m->filters[index].patterns) {
        if (picker_pattern_match(pattern.c_str(), name.c_str())) return true;
    }
    return false;
}

void accept_path(PickerModel* m, const fs::path& path, const fs::path& remember) {
    m->result = path.string();
    m->done = 1;
    m->error.clear();
    s_last_dirs[m->title] = remember.string();
}

// The name as the field holds it: drawn as the list draws it, then through
// ImGui's 16-bit characters and back, as the field itself converts its text
// when it becomes active. The result converts to itself.
std::string field_text(const char* name) {
    const std::string drawn = ui_font_name(name);
    std::vector<ImWchar> wide(drawn.size() + 1);
    ImTextStrFromUtf8(wide.data(), static_cast<int>(wide.size()), drawn.c_str(), nullptr);
    std::string out(drawn.size() * 3 + 1, '\0');
    out.resize(static_cast<size_t>(ImTextStrToUtf8(out.data(), static_cast<int>(out.size()), wide.data(), nullptr)));
    return out;
}

// What a name chosen in a file picker turned out to be. Everything there
// that is not a folder is handed to the caller, whose opener gives the true
// reason when it refuses it (a named pipe, a device, a socket, a link that
// leads back to itself, a file this user may not read): the picker itself
// only knows a name that is gone.
enum class ChosenKind { kGone, kFolder, kOther };

ChosenKind chosen_kind(const fs::path& path) {
    std::error_code ec;
    const fs::file_status followed = fs::status(path, ec);
    if (followed.type() == fs::file_type::directory) return ChosenKind::kFolder;
    if (followed.type() != fs::file_type::not_found) return ChosenKind::kOther;
    // Nothing at the end of the name; a link whose target is gone counts as
    // gone as well, while a name that is there but cannot be looked at (a
    // folder on the way this user may not search) is handed on.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        return ChosenKind::kOther;
    return ChosenKind::kGone;
}

// Why a folder cannot be shown: no error when it is a directory that can be
// listed.
std::error_code folder_unreadable(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) return ec;
    fs::directory_iterator probe(path, ec);
    return ec;
}

char* copy_text(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out) std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// ---- Modal loop ----

int on_event(const SDL_Event* event, void*) {
    if (s_modal.done) return 1;
    if (event->type == SDL_QUIT) {
        s_modal.quit_seen = 1;
        s_modal.done = 1;
        s_modal.answer = kQuestionCancel;
        if (s_modal.picker) picker_model_cancel(s_modal.picker);
    } else if ((event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_ESCAPE) ||
               ui_host_dialog_close_request(event)) {
        // Escape, or the close of a window of its own (its close button,
        // Alt+F4): Cancel, or OK for a box that has only that.
        s_modal.done = 1;
        s_modal.answer = kQuestionCancel;
        if (s_modal.picker) picker_model_cancel(s_modal.picker);
    } else if (s_modal.kind == kModalPicker) {
        if (list_key_note(event)) s_list.keys_lead = 1;
        else list_pointer_note(event);
    } else if (event->type == SDL_KEYDOWN) {
        box_key(event);
    }
    return s_modal.done;
}

}  // namespace

namespace dialog_modal {

ModalState s_modal = {kModalNone, nullptr, nullptr, nullptr, 0, 0, 0, 0, nullptr, 0};

// Runs the modal in s_modal until it is answered. 0 when nothing can show it.
int run_modal(const char* window_title) {
    if (!ui_host_can_show_dialog()) return 0;
    const bool own_window = !ui_host_window() && !ui_host_dialog_active();
    if (own_window && !ui_host_dialog_begin(window_title)) return 0;
    ui_host_withhold_held_keys();
    while (!s_modal.done) {
        ui_host_modal_step(on_event, nullptr);
        if (s_modal.picker && s_modal.picker->done) s_modal.done = 1;
    }
    // What is beneath gets the keys back: the key that closed the dialog,
    // and any other still held, act there only once pressed again; the game
    // gets none of them, nor a key held since before the dialog opened,
    // until every one is released.
    ui_host_withhold_held_keys();
    input_hold_until_released(own_window);
    if (own_window) ui_host_dialog_end();
    if (s_modal.quit_seen) {
        SDL_Event quit;
        std::memset(&quit, 0, sizeof quit);
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return 1;
}

// One axis of a dialog in the middle of the window (display long): where
// it starts and how long it is, at least `least` units where the window has
// room for that and never past its edges (10 units of margin). Both are
// whole pixels, as ImGui holds a window's place and size (it cuts what it
// is given to a whole pixel): what is reckoned from them (the width the
// box's text wraps at) is what the window then has.
DialogSpan dialog_span(float length, float least, float display) {
    const float whole = std::floor(std::min(std::max(length, least), std::max(display - 20.0f, 1.0f)));
    return {std::floor((display - whole) * 0.5f), whole};
}

// The width a dialog's text wraps at, drawn from the left of a window that
// spans `x`: ImGui wraps at the window's work area's right edge less the
// text's start. The work area starts at the window's padding (or its
// border, the wider) cut to a whole pixel and is as wide as the window less
// the padding on either side; the text starts at the padding.
float dialog_wrap_width(const DialogSpan& x) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float work_start = std::floor(x.start + std::max(style.WindowPadding.x, style.WindowBorderSize));
    const float work_end = work_start + std::max(x.length - 2.0f * style.WindowPadding.x, 0.0f);
    return std::max(work_end - (x.start + style.WindowPadding.x), 1.0f);
}

// Places the dialog in the middle of the window. A dialog owns the focus
// until it closes (over the settings window too, which gives it up while a
// dialog is open), but not while one of its own lists is open: taking the
// focus then would close the list. A dialog is `least_height` high at
// least, from the window's top where the window is lower than that.
void centre_next_window(float width, float height, float least_height) {
    const ImGuiIO& io = ImGui::GetIO();
    const DialogSpan x = dialog_span(width, 200.0f, io.DisplaySize.x);
    DialogSpan y = dialog_span(height, 120.0f, io.DisplaySize.y);
    if (y.length < least_height) {
        const float whole = std::ceil(least_height);
        y = {std::max(std::floor((io.DisplaySize.y - whole) * 0.5f), 0.0f), whole};
    }
    ImGui::SetNextWindowPos(ImVec2(x.start, y.start));
    ImGui::SetNextWindowSize(ImVec2(x.length, y.length));
    if (!ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopup)) ImGui::SetNextWindowFocus();
}

// The frame a dialog draws inside the control that has the keys (a box's
// focused button, a picker's focused button or file-type choice): a line
// of the text's colour 3 pixels inside the last item drawn.
void focus_frame() {
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    ImGui::GetWindowDrawList()->AddRect(ImVec2(a.x + 3.0f, a.y + 3.0f), ImVec2(b.x - 3.0f, b.y - 3.0f),
                                        ImGui::GetColorU32(ImGuiCol_Text), 0.0f, 0, 1.0f);
}

}  // namespace dialog_modal

namespace {

// The distance from one row of the list to the next, a whole number of
// pixels. ImGui places each row at the one before plus its height and the
// spacing, cut to a whole pixel towards zero: with rows as high as a font
// scaled to no whole number of pixels (14.67 at a scale of 0.92), the rows
// above the screen's top edge (at negative positions, once the list has
// scrolled that far) would lie a pixel further apart than those below it,
// and the scroll that brings the chosen row into view, reckoned where the
// rows stood before it, would stop short of where they are then drawn (at
// that scale End left the last of 60 rows out of view by a row and a half,
// the last of 500 by over twenty). Rows of a whole number of pixels stand
// where they are reckoned at every scroll.
float list_row_pitch() { return std::ceil(ImGui::GetTextLineHeight() + ImGui::GetStyle().ItemSpacing.y); }

// The band of a row under the pointer, where one is lit: unlike the chosen
// row's (ImGuiCol_Header), between it and the list's background.
const ImVec4 kListHoverColour(46 / 255.0f, 47 / 255.0f, 56 / 255.0f, 1.0f);

// One row of the list: a name drawn whole. ImGui hides a widget's label
// from "##" on and takes "###" as the start of its ID, so a file named
// "a##b.sfc" would be listed as "a", and "x##1.sfc" and "x##2.sfc" alike.
// The row's ID comes from the caller's PushID (the entry's index) and an
// empty label; the name is drawn where ImGui draws a label, clipped to the
// row, and the row is as high as the text (to the whole pixel of
// list_row_pitch) and spans the list as before. The chosen row is drawn in
// the chosen colour, under the pointer too; another row under the pointer
// in kListHoverColour where `pointer_lights`, else as the rows around it.
bool name_row(const std::string& text, bool selected, bool pointer_lights, ImGuiSelectableFlags flags) {
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    const ImVec2 size = ImGui::CalcTextSize(begin, end, false);
    const float height = list_row_pitch() - ImGui::GetStyle().ItemSpacing.y;
    ImVec2 at = ImGui::GetCursorScreenPos();
    at.y += ImGui::GetCurrentWindow()->DC.CurrLineTextBaseOffset;
    ImGui::PushStyleColor(ImGuiCol_HeaderHovered, selected         ? ImGui::GetStyleColorVec4(ImGuiCol_Header)
                                                  : pointer_lights ? kListHoverColour
                                                                   : ImVec4(0.0f, 0.0f, 0.0f, 0.0f));
    const bool pressed =
        ImGui::Selectable("##row", selected, flags | ImGuiSelectableFlags_SpanAvailWidth, ImVec2(size.x, height));
    ImGui::PopStyleColor();
    if (ImGui::IsItemVisible()) {
        const ImRect row(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
        ImGui::RenderTextClippedEx(ImGui::GetWindowDrawList(), at, ImVec2(row.Max.x, at.y + size.y), begin, end,
                                   &size, ImVec2(0.0f, 0.0f), &row);
    }
    return pressed;
}

// Scrolls the list (the current window) so that the band of the row just
// drawn (its item rectangle: the row and half the spacing above and below
// it, as the list draws it) lies wholly inside the list's frame, at its
// nearer edge where the first row stands at the list's top and the last at
// its end: the padding less half the spacing inside the frame, the list's
// background between. A row already there stays where it is. ImGui's own
// scroll to an item counts one that reaches a pixel past the list's inner
// edge as in view: its band was drawn cut by the frame or up to it. The
// scroll applies from the next frame on.
void list_scroll_to_row() {
    ImGuiWindow* list = ImGui::GetCurrentWindow();
    const ImGuiStyle& style = ImGui::GetStyle();
    const float half = std::floor(style.ItemSpacing.y * 0.5f);
    const float view_top = list->InnerRect.Min.y + list->WindowPadding.y - half;
    const float view_bottom = list->InnerRect.Max.y - list->WindowPadding.y + (style.ItemSpacing.y - half);
    const float top = ImGui::GetItemRectMin().y, bottom = ImGui::GetItemRectMax().y;
    float scroll = list->Scroll.y;
    if (top < view_top)
        scroll -= std::ceil(view_top - top);
    else if (bottom > view_bottom)
        scroll += std::ceil(bottom - view_bottom);
    if (scroll != list->Scroll.y) ImGui::SetScrollY(std::max(scroll, 0.0f));
}

// A row chosen, by a click or a key: a file's name (a folder's in a folder
// picker) is what the name field shows and Open takes.
void choose_row(PickerModel* m, int i) {
    m->selected = i;
    const PickerEntry& e = m->entries[static_cast<size_t>(i)];
    if (!e.is_dir || m->folder_mode) std::snprintf(m->name, sizeof m->name, "%s", e.name.c_str());
}

// Return in the list: the chosen row as a double click takes it, or, with
// none chosen, what Open takes.
void list_open(PickerModel* m) {
    if (m->selected >= 0 && m->selected < static_cast<int>(m->entries.size()))
        picker_model_activate(m, m->selected);
    else
        picker_model_accept(m);
}

// The next row after the chosen one (from the top again after the last)
// whose name starts with the character (starts_with_letter); -1 when none
// does.
int next_row_starting_with(const PickerModel* m, Uint32 letter) {
    const int rows = static_cast<int>(m->entries.size());
    const NameKey typed = letter_key(letter);
    for (int step = 1; step <= rows; ++step) {
        const int i = ((m->selected < 0 ? -1 : m->selected) + step) % rows;
        if (starts_with_letter(m->entries[static_cast<size_t>(i)], typed, letter)) return i;
    }
    return -1;
}

// The control Tab (back: Shift+Tab) moves the keys to from `place`: the
// next in Tab's order, from the first again after the last; the file-type
// choice only where the picker has one.
int next_place(const PickerModel* m, int place, int back) {
    do {
        place = (place + (back ? kPlaceCount - 1 : 1)) % kPlaceCount;
    } while (place == kPlaceFilter && m->filters.empty());
    return place;
}

// A key on the file-type choice: Up and Down the type before or after,
// Page Up and Home the first, Page Down and End the last, the list then
// showing the files of that type; Return takes what Open takes.
void filter_key(PickerModel* m, SDL_Keycode key) {
    const int last = static_cast<int>(m->filters.size()) - 1;
    const int at = std::clamp(m->filter_index, 0, std::max(last, 0));
    int to = at;
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: s_list.press_open = 1; return;
    case SDLK_UP: to = at - 1; break;
    case SDLK_DOWN: to = at + 1; break;
    case SDLK_PAGEUP:
    case SDLK_HOME: to = 0; break;
    case SDLK_PAGEDOWN:
    case SDLK_END: to = last; break;
    default: return;
    }
    to = std::clamp(to, 0, std::max(last, 0));
    if (last < 0 || to == at) return;
    m->filter_index = to;
    picker_model_list(m);
}

// The keys noted for the picker since the last frame, in their order: Tab
// and Shift+Tab wherever the keys are, the others on the control that has
// them (the name field takes its own from ImGui). The name field (name_id)
// is drawn after the list: a Tab that takes the keys from the field, and
// what follows it, wait (field_drawn 0) until the field has taken the
// text typed before the Tab in this frame, then act (field_drawn 1). A
// frame holds no key after a Tab (ui_host_modal_step), so what is typed
// after it reaches the control it moved the keys to. 1 when keys wait for
// the field.
int list_keys_apply(PickerModel* m, ImGuiID name_id, int field_drawn) {
    // (No key is noted while the frame is drawn: the queue holds what the
    // events before it gave.)
    const size_t count = s_list.queued.size();
    for (size_t k = 0; k < count && !m->done; ++k) {
        const ListKey key = s_list.queued[k];
        if (key.key == SDLK_TAB) {
            const bool field_active = s_list.place == kPlaceField && ImGui::GetActiveID() == name_id;
            if (field_active && !field_drawn) {
                s_list.queued.erase(s_list.queued.begin(), s_list.queued.begin() + static_cast<std::ptrdiff_t>(k));
                return 1;
            }
            if (field_active) ImGui::ClearActiveID();
            s_list.place = next_place(m, s_list.place, key.back);
            if (s_list.place == kPlaceField) {
                // The name field has the keyboard from the next frame on,
                // its text selected: the keys typed after the Tab wait for it.
                s_focus_name = 1;
                s_select_name = 1;
                ui_host_keys_wait(kNameFieldFocusFrames);
            }
            continue;
        }
        const bool press = key.key == SDLK_RETURN || key.key == SDLK_KP_ENTER || key.key == SDLK_SPACE;
        switch (s_list.place) {
        case kPlaceFilter: filter_key(m, key.key); continue;
        case kPlaceOpen: s_list.press_open |= press ? 1 : 0; continue;
        case kPlaceCancel:
            if (press) picker_model_cancel(m);
            continue;
        case kPlaceUp:
            if (press) picker_model_up(m);
            continue;
        case kPlaceList: break;
        default: continue;
        }
        const int last = static_cast<int>(m->entries.size()) - 1;
        const int page = std::max(1, s_list.page_rows - 1);
        const int at = m->selected;
        int to = at;
        switch (key.key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: list_open(m); continue;
        case SDLK_BACKSPACE: picker_model_up(m); continue;
        case SDLK_DOWN: to = at < 0 ? 0 : at + 1; break;
        case SDLK_UP: to = at < 0 ? 0 : at - 1; break;
        case SDLK_PAGEDOWN: to = at < 0 ? 0 : at + page; break;
        case SDLK_PAGEUP: to = at < 0 ? 0 : at - page; break;
        case SDLK_HOME: to = 0; break;
        case SDLK_END: to = last; break;
        case 0:
            to = next_row_starting_with(m, key.letter);
            if (to < 0) continue;
            break;
        default: continue;
        }
        if (last < 0) continue;
        choose_row(m, std::clamp(to, 0, last));
        s_list.scroll_to_choice = 1;
    }
    s_list.queued.clear();
    return 0;
}

// The least height of the picker's list: a whole row (its band, the list's
// background above and below it) inside its frame.
float least_list_height() {
    const ImGuiStyle& style = ImGui::GetStyle();
    return list_row_pitch() + 2.0f * (style.WindowPadding.y + style.ChildBorderSize);
}

void draw_picker(PickerModel* m) {
    const float s = ui_host_scale();
    // In a window too low for the picker, it is at least as high as its
    // title, the row of Up and a list of a whole row: the controls below
    // the list scroll instead.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float title_bar = ImGui::GetFontSize() + 2.0f * style.FramePadding.y;
    centre_next_window(760.0f * s, 560.0f * s,
                       title_bar + 2.0f * style.WindowPadding.y + ImGui::GetFrameHeight() + style.ItemSpacing.y +
                           least_list_height());
    // Tab is the picker's own (list_keys_apply): ImGui's tabbing, which
    // would take it to the name field from anywhere, is off in the picker.
    if (!ImGui::Begin(m->title.c_str(), nullptr, kDialogFlags | ImGuiWindowFlags_NoNavInputs)) {
        ImGui::End();
        return;
    }
    if (ImGui::Button("Up")) picker_model_up(m);
    const bool up_clicked = ImGui::IsItemClicked();
    if (s_list.place == kPlaceUp) focus_frame();
    ImGui::SameLine();
    // The user's names are drawn through ui_font_name (characters above
    // U+FFFF as the box, a control character as a sign within the row);
    // what is opened keeps the names' own bytes.
    ImGui::TextUnformatted(ui_font_name(m->dir.c_str()).c_str());
    const float footer = ImGui::GetFrameHeightWithSpacing() * 3.0f;
    // The list is never lower than a whole row: in a window too low for
    // that the picker's other controls scroll below it instead. The
    // picker's own window is kept at least as high as the whole picker with
    // such a list (and the margin around it, dialog_span's).
    const float least_list = least_list_height();
    const float list_room = ImGui::GetContentRegionAvail().y - footer;
    if (ui_host_dialog_active())
        ui_host_dialog_least_height(static_cast<int>(std::ceil(ImGui::GetWindowHeight() - list_room + least_list + 20.0f)));
    int activate = -1;
    const char* name_label = m->folder_mode ? "Folder" : "File name";
    const ImGuiID name_id = ImGui::GetID(name_label);
    // The list's frame is drawn as the box draws its focused button while
    // the list has the keys.
    int tab_waits = 0;   // a Tab from the name field acts once the field is drawn
    const bool list_keys = s_list.place == kPlaceList;
    if (list_keys) ImGui::PushStyleColor(ImGuiCol_Border, ImGui::GetStyleColorVec4(ImGuiCol_Text));
    bool bring_list = false;   // the choice moved: the list is brought into view
    const bool list_shown =
        ImGui::BeginChild("entries", ImVec2(0, std::max(list_room, least_list)), true, ImGuiWindowFlags_NoNavInputs);
    if (list_keys) ImGui::PopStyleColor();
    if (list_shown) {
        // A click gives the list the keys or takes them away (the name
        // field may still be active as the click comes); the name field
        // takes them too once it is active, and a button or the file-type
        // choice clicked (below).
        if (ImGui::IsMouseClicked(0))
            s_list.place = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) ? kPlaceList
                                                                                                 : kPlaceField;
        if (up_clicked) s_list.place = kPlaceUp;
        tab_waits = list_keys_apply(m, name_id, 0);
        // A folder entered is shown from its top, whatever the one before
        // was scrolled to.
        if (m->dir != s_list.dir_shown) {
            s_list.dir_shown = m->dir;
            ImGui::SetScrollY(0.0f);
        }
        s_list.page_rows = std::max(1, static_cast<int>(ImGui::GetWindowHeight() / list_row_pitch()));
        // A list made lower (the window shrunk with the picker open) may
        // leave the chosen row out of view: it is brought back at once.
        if (ImGui::GetWindowHeight() != s_list.view_height) {
            s_list.view_height = ImGui::GetWindowHeight();
            if (m->selected >= 0) s_list.scroll_to_choice = 1;
        }
        bring_list = s_list.scroll_to_choice != 0;
        // While the keys lead the list, a pointer resting over a row lights
        // it not: the chosen row is the only one drawn apart.
        const bool pointer_lights = !(list_keys && s_list.keys_lead);
        for (size_t i = 0; i < m->entries.size() && !m->done; ++i) {
            const PickerEntry& e = m->entries[i];
            const std::string label = ui_font_name((e.is_dir ? "[" + e.name + "]" : e.name).c_str());
            ImGui::PushID(static_cast<int>(i));
            if (name_row(label, m->selected == static_cast<int>(i), pointer_lights,
                         ImGuiSelectableFlags_AllowDoubleClick)) {
                choose_row(m, static_cast<int>(i));
                if (ImGui::IsMouseDoubleClicked(0)) activate = static_cast<int>(i);
            }
            if (s_list.scroll_to_choice && m->selected == static_cast<int>(i)) {
                list_scroll_to_row();
                s_list.scroll_to_choice = 0;
            }
            ImGui::PopID();
        }
    }
    ImGui::EndChild();
    // A picker that scrolls (too low for all of it) brings the list into
    // view as the list takes the keys and as they move its choice; the
    // wheel scrolls the picker as before in between.
    if (list_keys && (bring_list || !s_list.list_had_keys)) ImGui::ScrollToItem(ImGuiScrollFlags_KeepVisibleEdgeY);
    s_list.list_had_keys = list_keys ? 1 : 0;
    if (activate >= 0) picker_model_activate(m, activate);
    ImGui::SetNextItemWidth(-260.0f * s);
    // A path can be typed at once: the name field has the keyboard first.
    if (s_focus_name) {
        ImGui::SetKeyboardFocusHere();
        s_focus_name = 0;
    }
    // The name field shows the name as the list does; the name keeps its own
    // bytes until the user changes the field's text, which then is the name.
    // (Typed text holds what ImGui's 16-bit characters can: a character above
    // U+FFFF becomes U+FFFD.)
    if (s_field.shown_for != m->name) {
        // A name from the list, or none after a folder was entered. ImGui
        // keeps a copy of the text of an active field and writes it back:
        // the field lets go of the old text first.
        s_field.shown_for = m->name;
        std::snprintf(s_field.text, sizeof s_field.text, "%s", field_text(m->name).c_str());
        if (ImGui::GetActiveID() == name_id) ImGui::ClearActiveID();
    }
    // Tab into the field selects its text, as in a file dialog: what is
    // typed next replaces the name the list put there.
    bool accept = ImGui::InputText(name_label, s_field.text, sizeof s_field.text,
                                   ImGuiInputTextFlags_EnterReturnsTrue |
                                       (s_select_name ? ImGuiInputTextFlags_AutoSelectAll : 0));
    // The field has the keyboard: the keys typed as the picker opened come,
    // and the list's keys are the field's.
    if (ImGui::IsItemActive()) {
        ui_host_keys_wait(0);
        s_list.place = kPlaceField;
        s_select_name = 0;
    }
    if (ImGui::IsItemEdited()) {
        std::snprintf(m->name, sizeof m->name, "%s", s_field.text);
        s_field.shown_for = m->name;
    }
    // A Tab from the field, once it has taken the text typed before it.
    if (tab_waits) list_keys_apply(m, name_id, 1);
    if (!m->filters.empty()) {
        ImGui::SameLine();
        ImGui::SetNextItemWidth(-1.0f);
        const int index = std::clamp(m->filter_index, 0, static_cast<int>(m->filters.size()) - 1);
        const std::string preview = m->filters[index].name;
        if (ImGui::BeginCombo("##filter", preview.c_str())) {
            s_list.place = kPlaceFilter;
            for (size_t i = 0; i < m->filters.size(); ++i) {
                if (ImGui::Selectable(m->filters[i].name.c_str(), static_cast<int>(i) == index)) {
                    m->filter_index = static_cast<int>(i);
                    picker_model_list(m);
                }
            }
            ImGui::EndCombo();
        } else if (s_list.place == kPlaceFilter) {
            focus_frame();
        }
    }
    if (ImGui::Button(m->folder_mode ? "Choose folder" : "Open", ImVec2(140.0f * s, 0)) || s_list.press_open)
        accept = true;
    s_list.press_open = 0;
    if (ImGui::IsItemClicked()) s_list.place = kPlaceOpen;
    if (s_list.place == kPlaceOpen) focus_frame();
    ImGui::SameLine();
    if (ImGui::Button("Cancel", ImVec2(140.0f * s, 0))) picker_model_cancel(m);
    if (ImGui::IsItemClicked()) s_list.place = kPlaceCancel;
    if (s_list.place == kPlaceCancel) focus_frame();
    if (!m->error.empty()) {
        ImGui::SameLine();
        ImGui::TextUnformatted(ui_font_name(m->error.c_str()).c_str());
    }
    if (accept) {
        picker_model_accept(m);
        // Return took the keyboard from the field. A picker that stays open
        // (no name, a name that is not there, a folder entered) gives it
        // back, as a file dialog keeps its name field under the keys: what
        // is typed next, and BackSpace, reach the field at once.
        if (!m->done) {
            s_focus_name = 1;
            s_list.place = kPlaceField;
            ui_host_keys_wait(kNameFieldFocusFrames);
        }
    }
    ImGui::End();
}

char* run_picker(const char* title, const char* filter, int folder_mode) {
    if (!ui_host_can_show_dialog()) return nullptr;
    if (s_modal.kind != kModalNone) return nullptr;   // one dialog at a time
    PickerModel model;
    picker_model_begin(&model, title, filter, folder_mode);
    s_modal = {kModalPicker, &model, nullptr, nullptr, 0, 0, 0, 0, nullptr, 0};
    s_focus_name = 1;
    s_select_name = 0;
    list_keys_reset();
    // Keys typed before the name field has the keyboard wait for it.
    ui_host_keys_wait(kNameFieldFocusFrames);
    name_field_reset();
    const int shown = run_modal(title);
    ui_host_keys_wait(0);
    s_modal = {kModalNone, nullptr, nullptr, nullptr, 0, 0, 0, 0, nullptr, 0};
    if (!shown || model.done != 1) return nullptr;
    return copy_text(model.result);
}

}  // namespace

// ---- Model ----

std::vector<PickerFilter> picker_filter_parse(const char* filter) {
    std::vector<PickerFilter> out;
    if (!filter) return out;
    const char* p = filter;
    // Pairs of texts, each ended by a zero; an empty name ends the list.
    for (int guard = 0; *p && guard < 64; ++guard) {
        PickerFilter f;
        f.name = p;
        p += std::strlen(p) + 1;
        const std::string patterns = p;
        p += patterns.size() + 1;
        size_t start = 0;
        while (start <= patterns.size()) {
            size_t end = patterns.find(';', start);
            if (end == std::string::npos) end = patterns.size();
            std::string one = patterns.substr(start, end - start);
            while (!one.empty() && one.front() == ' ') one.erase(one.begin());
            while (!one.empty() && one.back() == ' ') one.pop_back();
            if (!one.empty()) f.patterns.push_back(one);
            start = end + 1;
        }
        out.push_back(std::move(f));
        if (patterns.empty()) break;
    }
    return out;
}

int picker_pattern_match(const char* pattern, const char* name) {
    // "*.*" matches every name, as on the system whose filters these are.
    if (std::strcmp(pattern, "*.*") == 0 || std::strcmp(pattern, "*") == 0) return 1;
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' ||
                   std::tolower(static_cast<unsigned char>(*pattern)) ==
                       std::tolower(static_cast<unsigned char>(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return 0;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == 0;
}

void picker_model_begin(PickerModel* m, const char* title, const char* filter, int folder_mode) {
    m->folder_mode = folder_mode ? 1 : 0;
    m->title = title && title[0] ? title : (folder_mode ? "Choose folder" : "Open file");
    m->filters = folder_mode ? std::vector<PickerFilter>() : picker_filter_parse(filter);
    m->filter_index = 0;
    m->selected = -1;
    m->name[0] = 0;
    m->done = 0;
    m->result.clear();
    m->error.clear();
    std::error_code ec;
    const auto last = s_last_dirs.find(m->title);
    if (last == s_last_dirs.end() || !picker_model_enter(m, last->second)) {
        const fs::path cwd = fs::current_path(ec);
        if (ec || !picker_model_enter(m, cwd.string())) {
            m->error.clear();
            m->dir = "/";
            picker_model_list(m);
        }
    }
}

bool picker_name_less(const std::string& a, const std::string& b) { return less_nocase(a, b); }

void picker_model_list(PickerModel* m) {
    m->entries.clear();
    m->selected = -1;
    std::vector<PickerEntry> dirs, files;
    std::error_code ec;
    fs::directory_iterator it(m->dir, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        m->error = "Cannot read this folder: " + ec.message();
        return;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code type_ec;
        if (it->is_directory(type_ec)) {
            dirs.push_back({name, 1, name_key(name)});
        } else if (!m->folder_mode && matches_filter(m, name)) {
            files.push_back({name, 0, name_key(name)});
        }
    }
    // Each name folded once, as it is read (picker_name_less's order).
    auto by_name = [](const PickerEntry& a, const PickerEntry& b) { return key_less(a.key, a.name, b.key, b.name); };
    std::sort(dirs.begin(), dirs.end(), by_name);
    std::sort(files.begin(), files.end(), by_name);
    m->entries = std::move(dirs);
    m->entries.insert(m->entries.end(), files.begin(), files.end());
}

int picker_model_enter(PickerModel* m, const std::string& dir) {
    std::error_code ec;
    fs::path path(dir);
    if (path.is_relative() && !m->dir.empty()) path = fs::path(m->dir) / path;
    path = fs::weakly_canonical(path, ec);
    if (!ec) ec = folder_unreadable(path);
    if (ec) {
        // The folder shown stays, and the line under the list says why.
        m->error = "Cannot read this folder: " + ec.message();
        return 0;
    }
    m->dir = path.string();
    m->error.clear();
    // A name chosen in the folder left behind means nothing here: entering
    // a folder (a double click on "[msu]" first puts "msu" in the field)
    // empties the field, so "Choose folder" takes the folder entered.
    m->name[0] = 0;
    picker_model_list(m);
    return 1;
}

void picker_model_up(PickerModel* m) {
    const fs::path parent = fs::path(m->dir).parent_path();
    if (!parent.empty()) picker_model_enter(m, parent.string());
}

int picker_model_activate(PickerModel* m, int index) {
    if (index < 0 || index >= static_cast<int>(m->entries.size())) return 0;
    const PickerEntry e = m->entries[index];
    const fs::path path = fs::path(m->dir) / e.name;
    if (e.is_dir) {
        picker_model_enter(m, path.string());
        return 0;
    }
    switch (chosen_kind(path)) {
    case ChosenKind::kGone:
        m->error = "The file no longer exists";
        picker_model_list(m);
        return 0;
    case ChosenKind::kFolder:
        // A folder now stands under the name: it is entered.
        picker_model_enter(m, path.string());
        return 0;
    case ChosenKind::kOther:
        break;
    }
    accept_path(m, path, m->dir);
    return 1;
}

int picker_model_accept(PickerModel* m) {
    std::error_code ec;
    const std::string typed = m->name;
    if (m->folder_mode) {
        fs::path chosen = typed.empty() ? fs::path(m->dir) : fs::path(typed);
        if (chosen.is_relative()) chosen = fs::path(m->dir) / chosen;
        chosen = fs::weakly_canonical(chosen, ec);
        if (ec || !fs::is_directory(chosen, ec)) {
            m->error = "Not a folder";
            return 0;
        }
        accept_path(m, chosen, chosen);
        return 1;
    }
    if (typed.empty()) {
        m->error = "Choose a file";
        return 0;
    }
    fs::path path(typed);
    if (path.is_relative()) path = fs::path(m->dir) / path;
    // The folders on the way are resolved; the last name stays as typed, so
    // a link that cannot be followed (one that leads back to itself) is
    // still the name chosen, as in the list.
    const fs::path leaf = path.filename();
    if (leaf.empty() || leaf == "." || leaf == "..") {
        path = fs::weakly_canonical(path, ec);
    } else {
        const fs::path parent = fs::weakly_canonical(path.parent_path(), ec);
        if (!ec) path = parent / leaf;
    }
    switch (chosen_kind(path)) {
    case ChosenKind::kFolder:
        // A folder's name opens it (which empties the field); one that cannot
        // be read keeps the name, and the error says why.
        picker_model_enter(m, path.string());
        return 0;
    case ChosenKind::kGone:
        m->error = "File not found";
        return 0;
    case ChosenKind::kOther:
        break;
    }
    accept_path(m, path, path.parent_path());
    return 1;
}

void picker_model_cancel(PickerModel* m) {
    m->done = -1;
    m->result.clear();
}

const char* picker_last_directory(const char* title) {
    const auto last = s_last_dirs.find(title ? title : "");
    return last == s_last_dirs.end() ? nullptr : last->second.c_str();
}

void picker_start_in_folder_of(const char* title, const char* path) {
    if (!title || !path || !path[0]) return;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) s_last_dirs[title] = parent.string();
}

void picker_reset_for_test() {
    s_last_dirs.clear();
    name_field_reset();
    boxes_reset();
    s_modal = {kModalNone, nullptr, nullptr, nullptr, 0, 0, 0, 0, nullptr, 0};
}

// ---- Dialogs ----

char* picker_open_file(const char* title, const char* filter) { return run_picker(title, filter, 0); }

char* picker_choose_folder(const char* title) { return run_picker(title, nullptr, 1); }

int pickers_active() { return s_modal.kind != kModalNone; }

void pickers_draw() {
    switch (s_modal.kind) {
    case kModalPicker:
        if (s_modal.picker) draw_picker(s_modal.picker);
        break;
    case kModalQuestion:
    case kModalInfo:
        draw_box();
        break;
    default:
        break;
    }
}
