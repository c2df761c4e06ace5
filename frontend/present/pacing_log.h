// Pacing log: JSON Lines written through a single-producer, single-consumer
// ring of 8192 preformatted lines that a writer thread drains to the file, so
// the frame loop never waits for the disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr uint32_t kPacingLogSlots = 8192;
constexpr uint32_t kPacingLogLineBytes = 4096;

struct SDL_Thread;
struct SDL_mutex;
struct SDL_cond;

struct PacingLogSlot {
    uint32_t length;
    char text[kPacingLogLineBytes];
};

// Allocated zero-filled as one block by pacing_log_open.
struct PacingLogRing {
    FILE* file;
    SDL_mutex* wake_mutex;   // wake event (auto-reset): mutex, condition, flag
    SDL_cond* wake_cond;
    int wake_signalled;
    int writer_held;         // tests: the writer does not drain until released or stopped
    SDL_Thread* writer;
    uint32_t write_index;    // producer only; published atomically
    uint32_t read_index;     // consumer only; published atomically
    uint32_t stop;           // atomic
    uint32_t dropped;        // producer only
    uint32_t io_errors;      // consumer only until close
    uint32_t records;        // consumer only until close
    char status_path[1200];
    uint8_t status_off;      // the log is written in place: no status file beside it
    PacingLogSlot slots[kPacingLogSlots];
};

// Takes ownership of file on success; on failure (null) the caller closes it.
PacingLogRing* pacing_log_open(FILE* file, const char* log_path);
void pacing_log_printf(PacingLogRing* ring, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Drains, joins, closes the file, writes the status file, frees the ring.
void pacing_log_close(PacingLogRing* ring);

// Writes text as the inside of a JSON string (quotes, backslashes and control
// characters escaped), at most max_chars source characters (< 0: no limit),
// never splitting an escape; out always ends with a zero byte. Returns the
// length written.
size_t pacing_json_escape(const char* text, long max_chars, char* out, size_t capacity);

// Tests: hold the writer (it drains nothing until released or closed).
void pacing_log_hold_writer(PacingLogRing* ring, int hold);
