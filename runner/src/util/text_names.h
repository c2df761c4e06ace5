// The places of names in a text, as the writer of the text put them there:
// a name (a path, a folder the text names its files by) at bytes
// [start, start + length). Places of one rank are the mentions of one name;
// ranks say which name is cut first (the lowest). keep_file: a path whose
// own file name (from its last '/') stays after the mark where it can, as
// text_join_name keeps it. A text keeps at most kTextNamesMax places; bytes
// of the words are no place, whatever they spell. The text helpers
// (runtime_util.h) cut a text at its places; these records are all a writer
// of a message needs to say where it put its names.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kTextNamesMax = 8;
struct TextName {
    uint32_t start;
    uint32_t length;
    int32_t rank;
    uint32_t keep_file;
};
struct TextNames {
    uint32_t count;
    TextName at[kTextNamesMax];
};

// The names that tell more of a path of rank r, each a name of its own cut
// before the path: what a link of that name names (a link that leads
// nowhere), then, lower still, the working folder a relative name was
// looked for in. Paths of one text that may each bring such names lie
// kTextRankStep ranks apart.
constexpr int text_rank_target(int rank) { return rank - 1; }
constexpr int text_rank_folder(int rank) { return rank - 2; }
constexpr int kTextRankStep = 3;

// Adds a place (none when names is null, the name is empty or the record
// is full).
inline void text_names_add(TextNames* names, size_t start, size_t length, int rank, bool keep_file = false) {
    if (!names || length == 0 || names->count >= kTextNamesMax || start > UINT32_MAX || length > UINT32_MAX) return;
    names->at[names->count++] = {static_cast<uint32_t>(start), static_cast<uint32_t>(length),
                                 static_cast<int32_t>(rank), keep_file ? 1u : 0u};
}

// The places of more, whose text (its first `length` bytes) was put at
// offset `at` of the text names belongs to (words before it, or a text
// appended), added to names, each rank raised by `rank`; a place past
// those bytes is clipped to them.
inline void text_names_take(TextNames* names, const TextNames* more, size_t at, size_t length = SIZE_MAX,
                            int rank = 0) {
    if (!more) return;
    for (uint32_t i = 0; i < more->count && i < kTextNamesMax; ++i) {
        const TextName& name = more->at[i];
        if (name.start >= length) continue;
        const size_t n = name.length < length - name.start ? name.length : length - name.start;
        text_names_add(names, at + name.start, n, name.rank + rank, name.keep_file != 0);
    }
}
