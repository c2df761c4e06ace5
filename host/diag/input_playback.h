// Input playback files: a plain text list of input masks, one per game frame,
// with optional repeat counts. The front end feeds entry k to the k-th game
// frame run since start (and a second table to its assist hotkeys). The
// per-frame input record of the session logs has this format too, so a
// recorded run plays back unchanged.
//
// Format, line by line (a line is read up to 255 characters; a longer line is
// read as several): the first "#" or ";" starts a comment; white space at both
// ends is ignored and an empty line skipped; otherwise a hex mask (optional
// "0x", at most 0xFFFFFF), then optionally white space, an optional "*" and a
// decimal repeat count 1..1000000.
#pragma once

#include <cstddef>
#include <cstdint>

// Largest playback file read: 64 MiB, a recording of about 40 hours at one
// line per frame. A larger file is refused before it is read.
constexpr uint64_t kPlaybackMaxFileBytes = uint64_t{64} << 20;

struct PlaybackTable {
    uint32_t* masks; // one mask per frame, owned
    uint64_t count;
};

// Reads the file into the table (which the caller passes empty). False with
// the message in the error buffer; the table is then empty. A file larger
// than kPlaybackMaxFileBytes is refused unread ("playback file is larger
// than 64 MiB").
bool playback_load(const char* path, PlaybackTable* table, char* error, size_t capacity);

// The entry at the index; 0 without a table or at or past the end.
uint32_t playback_mask_at(const PlaybackTable* table, uint64_t index);

// Frees the array and empties the table.
void playback_free(PlaybackTable* table);

// Appends the mask count times; false with the message (the table keeps its
// old entries).
bool playback_append(PlaybackTable* table, uint32_t mask, uint64_t count, char* error, size_t capacity,
                     long line);

// "line %ld: %s", or the message alone when the line is 0 or less; nothing
// without a buffer.
void playback_error_text(char* error, size_t capacity, const char* message, long line);

// Removes white space at the end in place; returns the first character that
// is not white space.
char* trim_space(char* text);
