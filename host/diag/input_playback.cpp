/*
 * Expands a text file of hex input masks into one flat array with an entry per frame, so that
 * finding a frame's mask is a plain array read. playback_load trims and parses the lines and hands
 * mask and repeat count to playback_append, which grows the array; once the file is open, a
 * failure goes through fail, which empties the table. Nothing is kept between calls: the state is
 * all in the caller's PlaybackTable, whose array stays allocated until playback_free.
 */
#include "input_playback.h"

#include "diag_text.h"
#include "util/file_sync.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kMaxMask = 0xFFFFFF;
constexpr uint64_t kMaxRepeat = 1000000;
constexpr uint64_t kMaxEntries = (uint64_t{1} << 62) - 1;
constexpr size_t kLineBytes = 256; // 255 characters and the terminator

// The cast matters: std::isspace is undefined for negative values other than EOF, which a plain
// char above 0x7F can be.
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Common exit for load errors; returns false so that callers can return its result directly. A
// null message leaves the error buffer as it is, and a null file means there is nothing left to
// close.
bool fail(PlaybackTable* table, FILE* file, char* error, size_t capacity, const char* message, long line) {
    if (message) playback_error_text(error, capacity, message, line);
    if (file) std::fclose(file);
    playback_free(table);
    return false;
}

} // namespace

// Cuts the end first, so text of white space alone shrinks to an empty string and the second loop
// stops at its terminator. The result points into the same buffer and must not be freed by itself.
char* trim_space(char* text) {
    size_t n = std::strlen(text);
    while (n > 0 && is_space(text[n - 1])) text[--n] = '\0';
    while (is_space(*text)) ++text;
    return text;
}

void playback_error_text(char* error, size_t capacity, const char* message, long line) {
    if (!error || capacity == 0) return;
    if (line > 0)
        std::snprintf(error, capacity, "line %ld: %s", line, message);
    else
        std::snprintf(error, capacity, "%s", message);
}

uint32_t playback_mask_at(const PlaybackTable* table, uint64_t index) {
    if (!table || !table->masks || index >= table->count) return 0;
    return table->masks[index];
}

// Clearing pointer and count makes a second call harmless and lets the table be filled again. The
// table struct itself stays the caller's.
void playback_free(PlaybackTable* table) {
    if (!table) return;
    std::free(table->masks);
    table->masks = nullptr;
    table->count = 0;
}

bool playback_append(PlaybackTable* table, uint32_t mask, uint64_t count, char* error, size_t capacity,
                     long line) {
    if (count == 0 || count > kMaxRepeat) {
        playback_error_text(error, capacity, "repeat count must be 1..1000000", line);
        return false;
    }
    // Compared by subtraction so that the sum cannot wrap; count is at most 1000000 here, so the
    // right side stays positive.
    if (table->count > kMaxEntries - count) {
        playback_error_text(error, capacity, "recording is too large", line);
        return false;
    }
    uint64_t total = table->count + count;
    // Guards the byte size below. With a 32-bit size_t, for example, the limit is 0x3FFFFFFF
    // entries, far below kMaxEntries.
    if (total > SIZE_MAX / sizeof(uint32_t)) {
        playback_error_text(error, capacity, "out of memory", line);
        return false;
    }
    // The result goes into its own variable because a failed realloc leaves the old block
    // allocated; masks still points to it and the old entries survive. For an empty table masks is
    // null and realloc acts as malloc.
    void* grown = std::realloc(table->masks, static_cast<size_t>(total) * sizeof(uint32_t));
    if (!grown) {
        playback_error_text(error, capacity, "out of memory", line);
        return false;
    }
    table->masks = static_cast<uint32_t*>(grown);
    for (uint64_t i = table->count; i < total; ++i) table->masks[i] = mask;
    table->count = total;
    return true;
}

bool playback_load(const char* path, PlaybackTable* table, char* error, size_t capacity) {
    if (!path || !path[0] || !table) {
        playback_error_text(error, capacity, "missing playback path", 0);
        return false;
    }
    // Overwritten, not freed, so an array still held here would leak. Emptying the table before
    // the open also means that the error paths free only what this load has added.
    table->masks = nullptr;
    table->count = 0;
    FileOpenStatus status;
    FILE* file = fopen_regular_file(path, kPlaybackMaxFileBytes, nullptr, &status);
    if (!file) {
        // Copied at once, since later library calls may change errno.
        const int reason = errno;
        if (status == FileOpenStatus::kMissing || status == FileOpenStatus::kError) {
            // The system's reason after the words: no such file, a file this
            // user may not read, a link that leads back to itself.
            char text[160];
            std::snprintf(text, sizeof text, "unable to open playback file: %s", std::strerror(reason));
            playback_error_text(error, capacity, text, 0);
        } else if (status == FileOpenStatus::kTooLarge) {
            char text[96];
            std::snprintf(text, sizeof text, "playback file is larger than %llu MiB",
                          static_cast<unsigned long long>(kPlaybackMaxFileBytes >> 20));
            playback_error_text(error, capacity, text, 0);
        } else {
            char text[96];
            std::snprintf(text, sizeof text, "playback path %s, not a file",
                          file_open_status_text(status, reason).c_str());
            playback_error_text(error, capacity, text, 0);
        }
        return false;
    }
    char buffer[kLineBytes];
    long line = 0;
    while (std::fgets(buffer, sizeof buffer, file)) {
        ++line;
        // Cuts at the first comment sign; the newline of a line without a comment goes with the
        // trimming.
        buffer[std::strcspn(buffer, "#;")] = '\0';
        char* text = trim_space(buffer);
        if (!*text) continue;
        uint64_t mask = 0;
        // Traced for "0x80 * 3": mask becomes 0x80, the trimmed tail is "* 3", the star is skipped
        // and count becomes 3, so three entries of 0x80 are added. "80 3" and "80*3" give the
        // same.
        const char* rest = diag_parse_unsigned(text, 16, &mask);
        if (!rest || mask > kMaxMask)
            return fail(table, file, error, capacity, "expected 1-6 digit hex input mask", line);
        char* tail = trim_space(const_cast<char*>(rest));
        uint64_t count = 1;
        if (*tail) {
            if (*tail == '*') tail = trim_space(tail + 1);
            const char* after = diag_parse_unsigned(tail, 10, &count);
            if (!after || *trim_space(const_cast<char*>(after)))
                return fail(table, file, error, capacity, "expected optional decimal repeat count", line);
        }
        // playback_append checks the range of the count and has already written its message, so
        // fail gets none and must not replace it.
        if (!playback_append(table, static_cast<uint32_t>(mask), count, error, capacity, line))
            return fail(table, file, nullptr, 0, nullptr, 0);
    }
    // fgets returns null both at the end of the file and on a read error; only ferror tells them
    // apart.
    if (std::ferror(file)) return fail(table, file, error, capacity, "unable to read playback file", 0);
    // After fclose the stream is gone even when it reports an error, so fail gets no file to close
    // again.
    if (std::fclose(file) != 0) return fail(table, nullptr, error, capacity, "unable to close playback file", 0);
    return true;
}
