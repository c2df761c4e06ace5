// Level-stream, prefetch and margin-proxy state that travels with snapshots.
#pragma once

#include <cstddef>
#include <cstdint>

// The "ZVS1" block: 2344 bytes in version 2 (with the "MPX1" proxy block),
// 288 bytes in version 1 (no proxy state).
constexpr size_t kStreamStateSize = 2344;
constexpr size_t kStreamStateSizeV1 = 288;

size_t stream_state_size(); // 2344

// Writes the block; false, writing nothing, for a null buffer, a length below
// 2344 or when the proxy block cannot be written.
bool stream_state_save(uint8_t* buffer, size_t length);

// Accepts a 288-byte version-1 or a 2344-byte version-2 block after checking
// magic, version, size and counts; restores the state (the scene-wide flag and
// the view offset are applied to the current widescreen setting). False, and
// nothing changed, otherwise.
bool stream_state_load(const uint8_t* buffer, size_t length);

// Clears the stream, prefetch and proxy state. Called when the widescreen
// margin changes, after a state bundle import and after a cold state load.
void stream_state_reset();
