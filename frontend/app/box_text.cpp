// The two forms of a box's text: the names in it drawn by the one rule.
#include "app/box_text.h"

#include <algorithm>
#include <cstring>

#include "ui/shown_text.h"
#include "util/path_text.h"

std::string host_shown_name(const char* name) { return shown_text(name, 0); }

void host_box_add_text(HostBoxText* box, const char* own) {
    if (!own) return;
    box->line += own;
    box->shown += own;
}

namespace {

// Appends a name of that rank (see host_box_add_name).
void add_name(HostBoxText* box, const char* name, int rank, bool keep_file) {
    if (!name) return;
    const size_t start = box->shown.size();
    host_box_add_message(box, name);
    if (box->shown.size() > start) box->names.push_back({start, box->shown.size() - start, rank, keep_file});
}

// The rank of the next name a box's text adds: names are cut in the order
// they come, each a step above those before it, so that a path's folder
// can rank below it and above the names before.
int next_rank(const HostBoxText* box) { return static_cast<int>(box->names.size()) * kTextRankStep; }

// Appends a text whose names stand at the places given (names, may be
// null): its words as a message, never shortened, each name as a name of
// its rank raised by `rank`. The places in the text's order; one that
// overlaps the one before, or lies past the text's end, is no place.
void add_named(HostBoxText* box, const char* text, const TextNames* names, int rank = 0) {
    if (!text) return;
    const size_t length = std::strlen(text);
    std::vector<TextName> places;
    for (uint32_t i = 0; names && i < names->count && i < kTextNamesMax; ++i)
        if (names->at[i].length > 0 && names->at[i].start < length) places.push_back(names->at[i]);
    std::sort(places.begin(), places.end(), [](const TextName& a, const TextName& b) { return a.start < b.start; });
    size_t at = 0;
    for (const TextName& place : places) {
        if (place.start < at) continue;
        const size_t n = std::min<size_t>(place.length, length - place.start);
        host_box_add_message(box, std::string(text + at, place.start - at).c_str());
        add_name(box, std::string(text + place.start, n).c_str(), place.rank + rank, place.keep_file != 0);
        at = place.start + n;
    }
    host_box_add_message(box, text + at);
}

} // namespace

void host_box_add_name(HostBoxText* box, const char* name) { add_name(box, name, next_rank(box), true); }

void host_box_add_path(HostBoxText* box, const char* path) {
    if (!path) return;
    // The path and its note as every line gives them (path_text_add), at
    // the box's next rank.
    std::string text;
    TextNames names = {};
    path_text_add(&text, &names, path, next_rank(box));
    add_named(box, text.c_str(), &names);
}

void host_box_add_message(HostBoxText* box, const char* message) {
    if (!message) return;
    box->line += message;
    box->shown += host_shown_name(message);
}

void host_box_add_named(HostBoxText* box, const char* message, const TextNames* names, int rank) {
    add_named(box, message, names, rank);
}

HostBoxText host_box_message(const char* message) {
    HostBoxText box;
    host_box_add_message(&box, message);
    return box;
}

HostBoxText host_box_named_message(const char* message, const TextNames* names) {
    HostBoxText box;
    add_named(&box, message, names);
    return box;
}

HostBoxText host_box_own(const char* own) {
    HostBoxText box;
    host_box_add_text(&box, own);
    return box;
}

HostBoxText host_box_named_input(const char* message, const char* variable, const char* path) {
    HostBoxText box = host_box_message(message);
    host_box_add_text(&box, "\n\n");
    host_box_add_text(&box, variable);
    host_box_add_text(&box, "=");
    host_box_add_path(&box, path ? path : "");
    return box;
}

HostBoxText host_box_state_input(const char* path, const char* reason) {
    HostBoxText box = host_box_own("Unable to load QVR1_SAVESTATE_INPUT. State file ");
    host_box_add_path(&box, path);
    host_box_add_text(&box, " ");
    host_box_add_message(&box, reason);
    host_box_add_text(&box, ".");
    return box;
}
