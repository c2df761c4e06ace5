// Flight recorder: while QVR1_FLIGHT_RECORDER is on, keeps the input of the
// last 3600 game frames in a ring and a machine snapshot every 300 frames (16
// slots), and on request writes a repro bundle: the oldest snapshot the ring
// still covers, the input of every frame since, a snapshot of now, raw images
// of the video memories and PPU registers, and "manifest.json" with the
// SHA-256 of every file. Bundles go into "flight-recorder" under the working
// directory, or QVR1_FLIGHT_RECORDER_DIR.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/text_names.h"

constexpr int kFlightRingFrames = 3600;
constexpr int kFlightAnchorSlots = 16;
constexpr int kFlightAnchorEvery = 300;

struct InputRingEntry {
    int32_t frame;
    uint32_t mask;
};

struct FlightAnchor {
    int32_t frame;
    uint8_t* bytes; // owned, grown as needed, never shrunk
    size_t capacity;
    uint64_t size;
    bool valid;
};

// Writes a machine snapshot (null buffer: returns the size); 0 on failure.
using FlightSnapshotWriter = size_t (*)(uint8_t* buffer, size_t capacity);

int flight_recorder_init(char* error, size_t capacity);
void flight_recorder_set_build(const char* text);
void flight_recorder_note_input(int32_t frame, uint32_t mask);
bool flight_recorder_reanchor(int32_t frame, char* error, size_t capacity);
// Writes the bundle of the frame; its path into path_out. A failure says
// why in error, naming the folder or file it could not make (a relative name
// with the folder it was looked for in); error_names (optional) gets the
// places of those names in error, for a line that cuts names to fit.
bool flight_recorder_export(int32_t frame, char* path_out, size_t path_capacity, char* error, size_t capacity,
                            TextNames* error_names = nullptr);
bool flight_recorder_export_tail(const char* folder, int32_t from, int32_t to, char* error, size_t capacity);
bool flight_recorder_enabled();
// The folder the bundles go into, as it was given ("flight-recorder" by default).
const char* flight_recorder_folder();
void flight_recorder_free();
bool flight_recorder_capture_anchor(int32_t frame, char* error, size_t capacity);
const FlightAnchor* flight_recorder_find_anchor(int32_t frame);
bool flight_recorder_bundle_path(int32_t frame, char* out, size_t capacity);
// True when all bytes were written and the file replaced; otherwise reason
// (optional, capacity bytes) says why.
bool write_whole_file(const char* path, const uint8_t* bytes, size_t length, char* reason = nullptr,
                      size_t capacity = 0);
void recorder_error_text(char* error, size_t capacity, const char* message);

// The snapshot source (default: the runtime's savestate_write_mem); null
// restores the default. For tests and tools.
void flight_recorder_set_snapshot_writer(FlightSnapshotWriter writer);
// The allocator of the export's buffers (default: malloc, freed with free);
// null restores the default. For tests of a failed allocation.
using FlightAllocFn = void* (*)(size_t size);
void flight_recorder_set_allocator(FlightAllocFn alloc);
