// Helpers of the in-between classification: OAM position edits, the boxes of
// guessed sprites and the scroll-step arithmetic.
#pragma once

#include <cstdint>

struct FramegenCapture;
struct FrameRecord;

// v sign-extended from its low 10 bits.
int32_t scroll_wrap10(int32_t v);
// v / 2 truncated toward zero.
int32_t half_toward_zero(int32_t v);

// ok = 0, the text stored as the rejection; returns false.
bool capture_reject(FramegenCapture* capture, const char* text);

// x clamped to -256..511; the entry's x and y bytes, its high-table x bit and
// its right-margin sprite mask bit (set when 256 <= x < 256 + right margin).
void oam_set_position(uint8_t* oam, uint8_t* oam_high, uint8_t* margin_mask, int32_t right_margin, int32_t index,
                      int32_t x, int32_t y);
// oam_set_position on the capture's newest OAM copy.
void capture_move_sprite(FramegenCapture* capture, const FrameRecord* newest, int32_t index, int32_t x, int32_t y);
// Appends a size x size box unless it lies wholly off the wide frame or 256
// boxes are held.
void capture_add_box(FramegenCapture* capture, int32_t x, int32_t y, int32_t size);
