// In-between block interpolation: repairs the in-between render around the
// boxes of guessed sprites by a motion search between two in-between renders.
#pragma once

#include <cstdint>

struct FramegenCapture;
struct FramegenStats;

// Pitches in bytes, pixels 0x00RRGGBB. Does nothing unless every buffer and
// the capture are given, 0 < width <= 342 and 0 < height <= 224.
void framegen_interpolate_frame(uint32_t* out, int32_t out_pitch, const uint32_t* current, int32_t current_pitch,
                                const uint32_t* previous, int32_t previous_pitch, int32_t width, int32_t height,
                                const FramegenCapture* capture, int32_t sprite_x_offset, int32_t margin,
                                FramegenStats* stats);
