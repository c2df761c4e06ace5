// Transfer records through which the console serialisation and the snapshot
// hooks write and read a snapshot. One routine serves save and load: it hands
// each field's bytes to the stream, which copies them out (writing) or
// overwrites them (reading). Failure is sticky: once a transfer fails, no
// later transfer moves any byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct StateStream;
using StateTransferFn = void (*)(StateStream* stream, void* bytes, size_t length);

// Common head of every stream record.
struct StateStream {
    StateTransferFn transfer;
    uint8_t writing; // 1: bytes go out of the record into the medium
    uint8_t failed;  // sticky
};

// Memory medium. Without a buffer, writing only counts the bytes (the size
// query); reading fails.
struct StateStreamMem {
    StateStream base;
    uint8_t* buffer;
    uint64_t capacity;
    uint64_t position;
};

// File medium over an open standard file stream.
struct StateStreamFile {
    StateStream base;
    FILE* file;
};

void state_stream_mem_init(StateStreamMem* s, void* buffer, uint64_t capacity, bool writing);
void state_stream_file_init(StateStreamFile* s, FILE* file, bool writing);

void state_stream_mem_transfer(StateStream* s, void* bytes, size_t length);
void state_stream_file_transfer(StateStream* s, void* bytes, size_t length);

// Passes one field through the stream.
inline void state_transfer(StateStream* s, void* bytes, size_t length) {
    s->transfer(s, bytes, length);
}

template <typename T>
inline void state_transfer_value(StateStream* s, T* value) {
    s->transfer(s, value, sizeof(T));
}

inline bool state_stream_failed(const StateStream* s) { return s->failed != 0; }
inline bool state_stream_writing(const StateStream* s) { return s->writing != 0; }

// Process-wide layout version of the image being saved or loaded; 0 means the
// current version.
constexpr uint32_t kSnapshotVersion = 9;
void savestate_set_version(uint32_t version);
uint32_t savestate_version();
