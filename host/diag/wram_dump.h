// WRAM dumps: chosen ranges of the 128 KB work RAM after each game frame of a
// window of frames, for frame-by-frame comparison of two runs. Switched on by
// QVR1_WRAM_DUMP ("first-last" relative frames), written to the payload file
// QVR1_WRAM_DUMP_PATH (one fixed-size record per frame, the ranges of
// QVR1_WRAM_DUMP_RANGES in list order) and to "<payload>.jsonl", an index in
// JSON Lines: a manifest line, then one line per frame with the record's
// offset, length and SHA-256.
//
// In a regular file of its own each record is written at its own offset, so
// a failed write never shifts the records after it: the index always points
// at the bytes it describes. Into a device, a pipe or the file of standard
// output or standard error a record follows the last, never sought or cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "util/runtime_util.h"

constexpr size_t kWramDumpMaxRanges = 32;

struct WramDumpState {
    uint32_t first_frame, last_frame; // inclusive window of relative frames
    uint32_t ranges[kWramDumpMaxRanges][2];
    uint64_t range_count;
    uint64_t payload_size;        // bytes per record
    uint64_t next_payload_offset; // where the next record starts
    uint64_t next_index_offset;   // end of the last complete index line
    FILE* payload_file;
    FILE* index_file;
    bool payload_seekable;        // a regular file of its own (no standard stream's):
                                  // a record goes at its own offset
    bool index_seekable;
    uint8_t* payload_buffer;
    char payload_path[768];
    char index_path[800];
};

// 1 (on), 0 (off) or -1 (error, message in the buffer, nothing left open).
// A failure names the files it could not make (a relative name with the
// folder it was looked for in, what a link names); error_names (optional)
// gets their places in error where it is whole (none where it was cut to
// fit: its marks are in it already), for a box that cuts names to fit.
int wram_dump_open(WramDumpState* state, char* error, size_t capacity, TextNames* error_names = nullptr);

// Writes the frame's record and index line when the frame lies in the
// window; true also when nothing had to be written. A failure names the
// file it could not write (a relative name with the folder it was looked
// for in); error_names (optional) gets the file's place in error.
bool wram_dump_frame(WramDumpState* state, uint32_t relative_frame, int64_t emulator_frame, const uint8_t* wram,
                     char* error, size_t capacity, TextNames* error_names = nullptr);

// Closes both files (each close attempted), frees the buffer.
bool wram_dump_close(WramDumpState* state, char* error, size_t capacity);

bool wram_dump_parse_frames(const char* text, uint32_t* first, uint32_t* last);
bool wram_dump_parse_ranges(WramDumpState* state, const char* text);

// False for an absent or empty text, or one beginning with "+", "-", a blank,
// a tab, a carriage return or a line feed; otherwise an unsigned number in
// the base ("0x" accepted in base 16) of at most the maximum.
bool parse_bounded_uint(const char* text, int base, uint64_t maximum, const char** end, uint64_t* value);

void write_hex_digest(FILE* stream, const uint8_t digest[32]);
// The message into error (capacity bytes); where it does not fit, the names
// at their places (names, may be null: the folder of the dump's outputs
// first, then the files' own names) are cut and marked, never the words
// between them or the reason (text_cut_places). error_names (optional)
// gets the names' places where the message is whole (none where it was cut:
// its marks are in it already).
void wram_dump_error_text(char* error, size_t capacity, const char* message, const TextNames* names,
                          TextNames* error_names = nullptr);
