/*
 * Moves bytes between a caller's fields and a memory buffer or an open file, and holds the layout
 * version. An init call fixes medium and direction; each transfer then tests the failed flag
 * before moving anything. A memory transfer moves all its bytes or none, whereas a file transfer
 * may have moved some when it fails.
 */
#include "state_stream.h"

#include <cstring>

void state_stream_mem_init(StateStreamMem* s, void* buffer, uint64_t capacity, bool writing) {
    s->base.transfer = state_stream_mem_transfer;
    s->base.writing = writing ? 1 : 0;
    s->base.failed = 0;
    s->buffer = static_cast<uint8_t*>(buffer);
    s->capacity = buffer ? capacity : 0;
    s->position = 0;
}

void state_stream_file_init(StateStreamFile* s, FILE* file, bool writing) {
    s->base.transfer = state_stream_file_transfer;
    s->base.writing = writing ? 1 : 0;
    // A null file starts out failed, which keeps fwrite and fread from being called with it.
    s->base.failed = file ? 0 : 1;
    s->file = file;
}

void state_stream_mem_transfer(StateStream* base, void* bytes, size_t length) {
    StateStreamMem* s = reinterpret_cast<StateStreamMem*>(base);
    if (base->failed) return;
    // Tested by subtraction because the sum could wrap: at position 10, a length of UINT64_MAX - 5
    // would give end 4 and could pass the capacity check.
    if ((uint64_t)length > UINT64_MAX - s->position) {
        base->failed = 1;
        return;
    }
    uint64_t end = s->position + length;
    if (s->buffer) {
        if (end > s->capacity) {
            base->failed = 1;
            return;
        }
        if (length) {
            if (base->writing)
                std::memcpy(s->buffer + s->position, bytes, length);
            else
                std::memcpy(bytes, s->buffer + s->position, length);
        }
    } else if (!base->writing) {
        base->failed = 1;
        return;
    }
    s->position = end;
}

void state_stream_file_transfer(StateStream* base, void* bytes, size_t length) {
    StateStreamFile* s = reinterpret_cast<StateStreamFile*>(base);
    if (base->failed) return;
    if (length == 0) return;
    size_t moved = base->writing ? std::fwrite(bytes, 1, length, s->file)
                                 : std::fread(bytes, 1, length, s->file);
    if (moved != length) base->failed = 1;
}

namespace {
uint32_t g_layout_version = kSnapshotVersion;
}

void savestate_set_version(uint32_t version) {
    g_layout_version = version == 0 ? kSnapshotVersion : version;
}

uint32_t savestate_version() { return g_layout_version; }
