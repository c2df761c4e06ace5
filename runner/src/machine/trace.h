// Runtime diagnostics switched on by environment variables: per-frame traces
// of WRAM, APU RAM, S-DSP registers and S-DSP output, frame dumps of WRAM,
// and BMP images of the frame.
#pragma once

#include <cstddef>
#include <cstdint>

// Per-frame traces, called after every frame's run.
void trace_wram_frame();   // KESTRUN_WRAM_TRACE_FILE, WRAM $0000-$1FFF
void trace_apuram_frame(); // KESTRUN_APURAM_TRACE_FILE, APU RAM
void trace_dspreg_frame(); // KESTRUN_DSPREG_TRACE_FILE, S-DSP registers $00-$7F
void trace_dspout_frame(); // KESTRUN_DSPOUT, raw 32,040 Hz s16 stereo PCM

// Frame dumps of WRAM: installs framedump_frame_callback as the frame
// callback of runtime_run_frame.
void framedump_start(const char* directory);
void framedump_frame_callback(uint32_t frame, const uint8_t* wram);

uint32_t crc32_compute(const void* bytes, size_t length);

// Copies the picture to the destination, then writes BMP images as
// KESTRUN_FRAME_BMP* ask.
void frame_present_and_dump(uint8_t* dest, int dest_pitch, const uint32_t* pixels, int width, int height);
// 54-byte header, then the pixels top row first. False when the file does
// not open or a write fails.
bool bmp_write_frame(const char* path, const uint32_t* pixels, int width, int height);
// The header bmp_write_frame writes.
constexpr size_t kBmpHeaderBytes = 54;
void bmp_header(uint8_t out[kBmpHeaderBytes], int width, int height);

// All traces back to undecided, files closed. For tests.
void trace_reset();
