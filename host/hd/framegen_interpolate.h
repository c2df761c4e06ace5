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

// The steps, on the luma planes of the last interpolation (current and
// previous render; `which` 0 and 1 for framegen_interpolate_luma).
// Luma of 0x00RRGGBB: (77 R + 150 G + 29 B) >> 8.
void luma_plane(uint8_t* luma, const uint32_t* image, int32_t pitch, int32_t width, int32_t height);
// |a(xa, ya) - b(xb, yb)|, or 96 when either lies outside the frame.
int32_t luma_abs_diff(const uint8_t* a, const uint8_t* b, int32_t width, int32_t height, int32_t xa, int32_t ya,
                      int32_t xb, int32_t yb);
// Symmetric 8 x 8 cost around the 4 x 4 block at (x, y); stops after a row
// once the sum exceeds limit.
int32_t block_match_cost(int32_t width, int32_t height, int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t limit);
// Symmetric 3 x 3 cost around pixel (x, y).
int32_t pixel_match_cost(int32_t width, int32_t height, int32_t x, int32_t y, int32_t dx, int32_t dy);
uint8_t* framegen_interpolate_luma(int which);
