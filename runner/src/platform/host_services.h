// Services the runtime asks of the game host: the fatal exit, the status sink,
// the lines for the user on the standard streams, the lock hooks around work
// on shared console state, and the reset notice. These are the only ways the
// runtime ends the process or reports status on its own initiative.
#pragma once

#include <cstdint>
#include <cstdio>

// Host notification record; the runtime keeps a pointer to it and calls the
// reset slot on every runtime reset.
struct HostNotify {
    uint64_t reserved0;
    uint64_t reserved1;
    void (*reset)(HostNotify* self);
    void (*notify)(void* ptr, uint64_t value); // never called by the runtime
};

// Prints "fatal: <message>\n" ("unknown error" when message is null) to
// stderr and exits with status 1.
[[noreturn]] void host_fatal(const char* message);

// A line for the user on a standard stream (stdout or stderr), written out
// at once: the stream is flushed after it, whatever its buffering. A reader
// that went away (a pipe whose reader left) loses the line and no signal
// ends the process for it: SIGPIPE is held back while the stream is written
// (one pending before stays pending). False when the line did not reach the
// stream.
bool host_user_line(FILE* stream, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Status-message sink of the runtime; shows nothing.
void host_status_message(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The runtime brackets its work on shared console state with these; the
// runtime, the game and the frame loop all share the main thread, so they
// take no lock and return at once.
void host_runtime_lock();
void host_runtime_unlock();

// Reset notification: does nothing.
void host_reset_notify(HostNotify* record);

// The process-wide notification record (reset slot = host_reset_notify).
HostNotify* host_notify_record();
