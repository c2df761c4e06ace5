// The question and information boxes, drawn with Dear ImGui over the game
// window (or in a window of their own before the game window exists), in
// the modal loop the pickers run in (ui/pickers.cpp). Every box's text is on
// standard error, shown or not; where nothing can show a box it reports
// "cancelled" at once, so headless runs never wait.
#include "ui/boxes.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/dialog_modal.h"
#include "ui/ui_draw.h"
#include "ui/ui_host.h"
#include "util/runtime_util.h"

using namespace dialog_modal;

namespace {

// A box's text as it fits the room it has: laid out again only when the
// width, the room or the scale changes.
struct BoxFit {
    float width, room, scale;   // what it was laid out for (width 0: not yet)
    std::string drawn;          // the text as the font draws it, names cut to fit
    float height;               // of drawn, wrapped at the width
    int fits;                   // drawn fits the room (else it scrolls in it)
};
BoxFit s_box_fit;

// A box whose text scrolls reads by keys as by its scroll bar: Up and Down
// a line, Page Up and Page Down its room less a line, Home and End (with
// Ctrl too) to the top and to the end. The keys come from their events and
// act in the next frame, on the text's room, each one noted kept in its
// order; a box whose text fits has nothing to scroll.
struct BoxScroll {
    std::vector<SDL_Keycode> queued;
};
BoxScroll s_box_scroll;

// Button i of the box is pressed: Yes, No, Cancel of a question, OK of the
// other boxes.
void box_press(int i) {
    static const int kAnswers[3] = {kQuestionYes, kQuestionNo, kQuestionCancel};
    if (s_modal.kind == kModalQuestion) s_modal.answer = kAnswers[std::clamp(i, 0, 2)];
    s_modal.done = 1;
}

// The height of text (a box's, before the font's form) wrapped at width.
float box_text_height(const std::string& text, float width, std::string* drawn) {
    *drawn = ui_font_text(text.c_str());
    return ImGui::CalcTextSize(drawn->c_str(), nullptr, false, width).y;
}

// Lays the box's text out in `width` for a room `room` high: whole where it
// fits; else its names are cut at their places by the naming rule
// (text_cut_places: each at its end, marked "...", a path's own file name
// kept where it can be), the lowest rank as far as it must be before the
// next is touched, the words kept whole: the longest such text that fits
// is taken. Where even the words do not fit, a cut buys nothing: the text
// is whole, its names too, and scrolls.
void box_fit(const char* text, const BoxName* names, size_t count, float width, float room) {
    BoxFit& fit = s_box_fit;
    const std::string whole = text ? text : "";
    fit.height = box_text_height(whole, width, &fit.drawn);
    fit.fits = fit.height <= room;
    if (fit.fits) return;
    // The places in the text's order (one inside the text and after the
    // one before, as the box's text put them), each of its rank; the fewest
    // bytes the rule keeps with every name cut (each at the mark alone, a
    // name no longer than the mark left whole) and the most.
    TextNames places = {};
    size_t low = whole.size(), at = 0;
    for (size_t k = 0; k < count; ++k) {
        const BoxName& name = names[k];
        if (name.start < at || name.length == 0 || name.start + name.length > whole.size()) continue;
        const size_t before = places.count;
        text_names_add(&places, name.start, name.length, name.rank, name.keep_file);
        if (places.count == before) break;
        if (name.length > 3) low -= name.length - 3;
        at = name.start + name.length;
    }
    std::vector<char> out(whole.size() + 1);
    auto cut_to = [&](size_t bytes) {
        text_cut_places(out.data(), bytes + 1, whole.c_str(), &places);
        return std::string(out.data());
    };
    std::string drawn;
    std::string best = cut_to(low);
    if (box_text_height(best, width, &drawn) > room) return;  // whole, as measured above: it scrolls
    for (size_t high = whole.size(); low < high;) {
        const size_t mid = low + (high - low + 1) / 2;
        const std::string tried = cut_to(mid);
        if (box_text_height(tried, width, &drawn) <= room) {
            low = mid;
            best = tried;
        } else {
            high = mid - 1;
        }
    }
    fit.height = box_text_height(best, width, &fit.drawn);
    fit.fits = fit.height <= room;
}

// The scroll keys noted since the last frame, in the text's room (the
// current window).
void box_scroll_apply() {
    const float line = ImGui::GetTextLineHeight();
    const float page = std::max(line, ImGui::GetWindowHeight() - line);
    const float end = ImGui::GetScrollMaxY();
    float y = ImGui::GetScrollY();
    for (const SDL_Keycode key : s_box_scroll.queued) {
        switch (key) {
        case SDLK_UP: y -= line; break;
        case SDLK_DOWN: y += line; break;
        case SDLK_PAGEUP: y -= page; break;
        case SDLK_PAGEDOWN: y += page; break;
        case SDLK_HOME: y = 0.0f; break;
        case SDLK_END: y = end; break;
        default: break;
        }
        y = std::clamp(y, 0.0f, end);
    }
    if (!s_box_scroll.queued.empty()) ImGui::SetScrollY(y);
}

// Draws the wrapped text of a box that scrolls by the rows in view (and
// one either side) alone, at the place each has in the whole text: drawn
// whole, a text of words too long for the screen can hold more glyphs than
// one draw list's 16-bit indices reach (about 16,000), which ImGui refuses.
// The rows are the ones ImGui's wrapping makes of the whole text (a row
// ends where CalcWordWrapPositionA says, with at least one character on
// it, or at a line break; the blanks after a wrap and one line break
// after them are skipped), and the content keeps the whole text's height
// as ImGui measures it at the room's width, so the scroll range is the
// text's.
void draw_rows_in_view(const std::string& text) {
    ImFont* font = ImGui::GetFont();
    const float row = ImGui::GetFontSize();
    const float scale = row / font->FontSize;
    const float wrap = ImGui::CalcWrapWidthForPos(ImGui::GetCurrentWindow()->DC.CursorPos, 0.0f);
    const float top = ImGui::GetCursorPosY();
    const float height = ImGui::CalcTextSize(text.c_str(), text.c_str() + text.size(), false, wrap).y;
    const float seen_from = ImGui::GetScrollY() - top - row;
    const float seen_to = ImGui::GetScrollY() - top + ImGui::GetWindowHeight() + row;
    const char* const end = text.c_str() + text.size();
    const char* s = text.c_str();
    const char* from = nullptr;
    const char* to = end;
    int line = 0, from_line = 0;
    // At the start of row `line`: whether the walk goes on.
    const auto row_starts = [&](const char* at) {
        if (!from && (line + 1) * row > seen_from) {
            from = at;
            from_line = line;
        }
        if (line * row >= seen_to) {
            to = at;
            return false;
        }
        return true;
    };
    const char* eol = nullptr;
    for (bool more = row_starts(s); more && s < end;) {
        if (!eol) {
            eol = font->CalcWordWrapPositionA(scale, s, end, wrap);
            if (eol == s) ++eol;
        }
        if (s >= eol) {
            eol = nullptr;
            while (s < end && (*s == ' ' || *s == '\t')) ++s;
            if (s < end && *s == '\n') ++s;
            ++line;
            more = row_starts(s);
            continue;
        }
        unsigned int c = static_cast<unsigned char>(*s);
        if (c < 0x80) {
            ++s;
        } else {
            s += ImTextCharFromUtf8(&c, s, end);
            if (c == 0) break;  // where ImGui's drawing stops too
        }
        if (c == '\n') {
            ++line;
            more = row_starts(s);
        }
    }
    if (from && from < to) {
        ImGui::SetCursorPosY(top + static_cast<float>(from_line) * row);
        ImGui::TextUnformatted(from, to);
    }
    ImGui::SetCursorPosY(top + height);
}

}  // namespace

namespace dialog_modal {

// A key pressed on a box (ui/pickers.cpp's modal loop hands it on).
void box_key(const SDL_Event* event) {
    // The boxes take their keys from the events themselves, so a key
    // pressed and released between two frames still counts: Return or
    // Space presses the focused button (once, however long it is held:
    // the modal step hands on no repeat of it), Tab and the arrows move
    // the focus.
    const int buttons = s_modal.kind == kModalQuestion ? 3 : 1;
    switch (event->key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        box_press(s_modal.focus);
        break;
    case SDLK_TAB:
        s_modal.focus = (s_modal.focus + ((event->key.keysym.mod & KMOD_SHIFT) ? buttons - 1 : 1)) % buttons;
        break;
    case SDLK_RIGHT:
        s_modal.focus = std::min(s_modal.focus + 1, buttons - 1);
        break;
    case SDLK_LEFT:
        s_modal.focus = std::max(s_modal.focus - 1, 0);
        break;
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
    case SDLK_HOME:
    case SDLK_END:
        if (!(event->key.keysym.mod & (KMOD_ALT | KMOD_GUI))) s_box_scroll.queued.push_back(event->key.keysym.sym);
        break;
    default:
        break;
    }
}

void draw_box() {
    const float s = ui_host_scale();
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImGuiIO& io = ImGui::GetIO();
    // The room the box has: the screen's usable area for a box shown alone
    // (its window is sized to it), the game window for one over the game;
    // 10 units of margin around it either way.
    float room_w = io.DisplaySize.x, room_h = io.DisplaySize.y;
    int area_w = 0, area_h = 0;
    const bool alone = ui_host_dialog_active();
    if (alone && ui_host_dialog_room(&area_w, &area_h)) {
        room_w = static_cast<float>(area_w);
        room_h = static_cast<float>(area_h);
    }
    room_w -= 20.0f;
    room_h -= 20.0f;
    // As wide as the room allows, up to 520 units: in a narrow game window
    // the box keeps inside it and wraps its text there.
    const float width = std::max(std::min(520.0f * s, room_w), 1.0f);
    // Around the text: the title bar, the padding, the rule and the row of
    // buttons.
    const float frame = ImGui::GetFrameHeight() * 2.0f + 2.0f * style.WindowPadding.y + 3.0f * style.ItemSpacing.y;
    // The text is measured at the width the box's window then wraps it at
    // (its width a whole number of pixels): a text measured a fraction of a
    // pixel wider could wrap once more as drawn, its last line and the OK
    // below it then past the box's edge.
    const float wrap = dialog_wrap_width(dialog_span(width, 200.0f, io.DisplaySize.x));
    const float text_room = std::max(room_h - frame, ImGui::GetTextLineHeight());
    BoxFit& fit = s_box_fit;
    if (fit.width != wrap || fit.room != text_room || fit.scale != s) {
        fit.width = wrap;
        fit.room = text_room;
        fit.scale = s;
        box_fit(s_modal.text, s_modal.names, s_modal.name_count, wrap, text_room);
    }
    const float text_height = std::min(fit.height, text_room);
    const float height = std::min(std::max(220.0f * s, frame + text_height), std::max(room_h, frame + text_height));
    if (alone) ui_host_dialog_fit(static_cast<int>(width + 20.0f), static_cast<int>(height + 20.0f));
    centre_next_window(width, height);
    if (!ImGui::Begin(s_modal.title ? s_modal.title : "", nullptr, kDialogFlags | ImGuiWindowFlags_NoScrollbar)) {
        ImGui::End();
        return;
    }
    // A text that fits is drawn in the box; one whose words alone are too
    // long for the screen scrolls in its room, the buttons kept below it.
    if (!fit.fits) {
        ImGui::BeginChild("##text", ImVec2(0.0f, text_height), false);
        box_scroll_apply();
    }
    s_box_scroll.queued.clear();
    ImGui::PushTextWrapPos(0.0f);
    if (fit.fits) {
        ImGui::TextUnformatted(fit.drawn.c_str());
    } else {
        draw_rows_in_view(fit.drawn);
    }
    ImGui::PopTextWrapPos();
    if (!fit.fits) ImGui::EndChild();
    ImGui::Separator();
    static const char* const kQuestionButtons[3] = {"Yes", "No", "Cancel"};
    static const char* const kInfoButtons[1] = {"OK"};
    const bool question = s_modal.kind == kModalQuestion;
    const char* const* labels = question ? kQuestionButtons : kInfoButtons;
    const int buttons = question ? 3 : 1;
    // 110 units each, narrower where the box is: the row keeps inside it.
    const float row = ImGui::GetContentRegionAvail().x - (buttons - 1) * style.ItemSpacing.x;
    const ImVec2 size(std::max(std::min(110.0f * s, row / buttons), 1.0f), 0);
    for (int i = 0; i < buttons; ++i) {
        if (i) ImGui::SameLine();
        if (ImGui::Button(labels[i], size)) box_press(i);
        if (i == s_modal.focus) focus_frame();
    }
    ImGui::End();
}

void boxes_reset() {
    s_box_fit = BoxFit{};
    s_box_scroll.queued.clear();
}

}  // namespace dialog_modal

int ui_question_box(const char* title, const char* text) {
    // The question on standard error before it waits, as every box's text,
    // then the answer.
    const char* name = title ? title : "";
    std::fprintf(stderr, "%s: %s\n", name, text ? text : "");
    int answer = kQuestionCancel;
    int shown = 0;
    if (ui_host_can_show_dialog() && s_modal.kind == kModalNone) {
        s_modal = {kModalQuestion, nullptr, title, text, kQuestionCancel, 0, 0, 0, nullptr, 0};
        boxes_reset();
        shown = run_modal(title);
        if (shown) answer = s_modal.answer;
        s_modal = {kModalNone, nullptr, nullptr, nullptr, 0, 0, 0, 0, nullptr, 0};
    }
    const char* words = answer == kQuestionYes ? "Yes" : answer == kQuestionNo ? "No" : "Cancel";
    std::fprintf(stderr, "%s: answered %s%s\n", name, words, shown ? "" : " (the box could not be shown)");
    std::fflush(stderr);
    return answer;
}

void ui_info_box(const char* title, const char* text) {
    // Every box's text is on standard error, shown or not, before it waits.
    std::fprintf(stderr, "%s: %s\n", title ? title : "", text ? text : "");
    std::fflush(stderr);
    if (!ui_host_can_show_dialog() || s_modal.kind != kModalNone) return;
    s_modal = {kModalInfo, nullptr, title, text, 0, 0, 0, 0, nullptr, 0};
    boxes_reset();
    run_modal(title);
    s_modal = {kModalNone, nullptr, nullptr, nullptr, 0, 0, 0, 0, nullptr, 0};
}

int ui_error_box(const char* title, const char* text, const BoxName* names, size_t count) {
    if (!ui_host_can_show_dialog() || s_modal.kind != kModalNone) return 0;
    s_modal = {kModalInfo, nullptr, title, text, 0, 0, 0, 0, names, names ? count : 0};
    boxes_reset();
    const int shown = run_modal(title);
    ui_host_keys_wait(0);
    s_modal = {kModalNone, nullptr, nullptr, nullptr, 0, 0, 0, 0, nullptr, 0};
    return shown;
}
