// Name tables, the level-edge parser, the window title texts (and the
// character type they reach the window system in) and the re-centring of the
// frame buffer: the pure parts of the display actions.
#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/host_internal.h"
#include "app/host_session.h"
#include "ui/shown_text.h"
#include "util/runtime_util.h"

const char* aspect_name(int index) {
    if (index == 1) return "16:10";
    if (index == 2) return "16:9";
    return "4:3";
}

const char* layer_mask_name(int mask) {
    switch (mask & 0xFF) {
    case 1: return "BG1";
    case 2: return "BG2";
    case 4: return "BG3";
    case 16: return "OBJ";
    default: return "composite";
    }
}

const char* edge_mode_name(int mode) {
    static const char* const kNames[4] = {"reflect", "bars", "shift", "glide"};
    return mode >= 0 && mode < 4 ? kNames[mode] : "unknown";
}

int edge_mode_parse(const char* text, int* mode_out) {
    struct Row {
        const char* text;
        int mode;
    };
    static const Row kRows[] = {{"reflect", 0}, {"mirror", 0}, {"0", 0}, {"bars", 1},  {"clamp", 1},
                                {"1", 1},       {"shift", 2},  {"bias", 2}, {"2", 2}, {"glide", 3},
                                {"3", 3}};
    if (!text) return 0;
    for (const Row& r : kRows) {
        if (std::strcmp(text, r.text) == 0) {
            if (mode_out) *mode_out = r.mode;
            return 1;
        }
    }
    return 0;
}

int scaling_upscaler(int mode) {
    static const int kUpscaler[3] = {1, 3, 0};
    return mode >= 0 && mode < 3 ? kUpscaler[mode] : 3;
}

const char* scaling_mode_name(int mode) {
    static const char* const kNames[3] = {"smooth", "sharp bilinear", "pixel sharp"};
    return mode >= 0 && mode < 3 ? kNames[mode] : kNames[1];
}

int display_width_for(int frame_width, int square_pixels) {
    return square_pixels ? frame_width : (frame_width * 7 + 3) / 6;
}

int window_scale_fitting(int wanted, int usable_width, int usable_height, WindowSizeFn size_at) {
    int scale = wanted < 1 ? 1 : (wanted > 4 ? 4 : wanted);
    if (usable_width <= 0 || usable_height <= 0) return scale;
    for (; scale > 1; --scale) {
        int w = 0, h = 0;
        size_at(scale, &w, &h);
        if (w <= usable_width && h <= usable_height) break;
    }
    return scale;
}

void window_position_fitting(int* x, int* y, int w, int h, const int borders[4], const SDL_Rect& usable) {
    const int top = borders[0], left = borders[1], bottom = borders[2], right = borders[3];
    if (*x + w + right > usable.x + usable.w) *x = usable.x + usable.w - w - right;
    if (*y + h + bottom > usable.y + usable.h) *y = usable.y + usable.h - h - bottom;
    if (*x < usable.x + left) *x = usable.x + left;
    if (*y < usable.y + top) *y = usable.y + top;
}

void frame_buffer_recentre(uint32_t* pixels, int old_width, int new_width) {
    std::vector<uint32_t> scratch(static_cast<size_t>(kFrameMaxWidth) * kFrameHeight, 0);
    const int count = old_width < new_width ? old_width : new_width;
    const int from = old_width > new_width ? (old_width - new_width) / 2 : 0;
    const int to = new_width > old_width ? (new_width - old_width) / 2 : 0;
    for (int y = 0; y < kFrameHeight; ++y)
        std::memcpy(&scratch[static_cast<size_t>(y) * new_width + to],
                    &pixels[static_cast<size_t>(y) * old_width + from], static_cast<size_t>(count) * 4);
    std::memcpy(pixels, scratch.data(), static_cast<size_t>(new_width) * kFrameHeight * 4);
}

void window_title_format(const TitleInputs* in, char* out, size_t capacity) {
    if (!out || capacity == 0) return;
    std::string title;
    if (in->live) {
        title = std::string(in->mod_build ? "Wren Wildwood Run HD Experiment" : "QVR1 HD Experiment") + " " +
                (in->revision ? in->revision : "") + " | frame " + std::to_string(in->host_frame) + " | " +
                (in->paused ? "PAUSED" : "running") + " | " + aspect_name(in->aspect_index) + " | " +
                layer_mask_name(in->layer_mask) + " | " + (in->status ? in->status : "");
    } else {
        title = "QVR1Recomp";
        if (in->mod_build) title += " - Wren Wildwood Run";
        if (in->paused) title += " (paused)";
        if ((in->layer_mask & 0xFF) != 255) title = title + " [" + layer_mask_name(in->layer_mask) + " only]";
        if (in->provenance) title += " [provenance overlay]";
        if (in->status && in->status[0]) title = title + " | " + in->status;
    }
    // Handed on as valid UTF-8 (the window system keeps the old title for
    // one that is not, and the status can carry a path's bytes), by the rule
    // the interface draws the status line with (one U+FFFD per maximal
    // subpart of bytes that are not UTF-8, a control character as a sign, a
    // letter and its accents composed).
    // A title of kWindowTitleBytes holds the status line's longest drawn
    // form whole; one longer than the title's characters or the capacity is
    // cut at a whole character and marked, so the cut is never taken for
    // the end.
    const std::string shown = shown_text(title.c_str(), 0);
    auto starts_character = [&](size_t i) { return (static_cast<unsigned char>(shown[i]) & 0xC0) != 0x80; };
    size_t characters = 0;
    for (size_t i = 0; i < shown.size(); ++i) characters += starts_character(i) ? 1 : 0;
    if (characters <= kWindowTitleCharacters && shown.size() < capacity) {
        std::memcpy(out, shown.data(), shown.size() + 1);
        return;
    }
    constexpr char kMark[] = "...";
    constexpr size_t kMarkLength = sizeof kMark - 1;
    const size_t limit = capacity - 1;
    const bool marked = limit >= kMarkLength;
    // The first characters that leave room for the mark, in characters and bytes.
    size_t n = 0;
    for (size_t kept = 0; n < shown.size(); ++n)
        if (starts_character(n) && ++kept > kWindowTitleCharacters - kMarkLength) break;
    const size_t room = marked ? limit - kMarkLength : limit;
    if (n > room) n = room;
    while (n > 0 && n < shown.size() && !starts_character(n)) --n;
    std::memcpy(out, shown.data(), n);
    if (marked) std::memcpy(out + n, kMark, kMarkLength);
    out[n + (marked ? kMarkLength : 0)] = '\0';
}


bool title_locale_set_utf8() {
    // SDL hands the title to the X server through Xlib's text conversion,
    // which follows the C library's character type: in the "C" locale a
    // character beyond ASCII leaves WM_NAME with mangled bytes and
    // _NET_WM_NAME with the previous title. The program's texts are UTF-8,
    // so the character type is a UTF-8 one: C.UTF-8, else the user's own
    // where that is UTF-8. Only LC_CTYPE changes: number formats and the
    // rest stay as the program's files and logs expect them.
    if (std::setlocale(LC_CTYPE, "C.UTF-8")) return true;
    if (std::setlocale(LC_CTYPE, "") && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return true;
    std::setlocale(LC_CTYPE, "C");
    return false;
}

bool start_status_format(const StartStatusInputs* in, char* out, size_t capacity) {
    if (!out || capacity == 0) return false;
    auto present = [](const char* text) { return text && text[0]; };
    if (present(in->settings_problem)) {
        text_cut_places(out, capacity, in->settings_problem, in->settings_problem_names);
    } else if (present(in->not_remembered)) {
        text_cut_places(out, capacity, in->not_remembered, in->not_remembered_names);
    } else if (present(in->music_closed)) {
        std::snprintf(out, capacity, "MSU-1 music disabled: %s", in->music_closed);
    } else if (present(in->other_image)) {
        std::snprintf(out, capacity, "%s", in->other_image);
    } else if (present(in->listing_summary)) {
        std::snprintf(out, capacity, "%s", in->listing_summary);
    } else {
        std::snprintf(out, capacity, "%s", present(in->hint) ? in->hint : "");
        return false;
    }
    return true;
}
