// HD texture pass: the per-frame entry points that the widescreen composer
// and the front end call, and the user-facing HD textures switch.
#pragma once

#include <cstdint>

struct PpuState;

// Frame begin, before the lines are rendered: chooses the frame's HD sprite
// candidate and starts the HD scene capture. view_offset is the horizontal
// view offset the composer applies to this frame.
void hd_sprite_capture(PpuState* ppu, const uint8_t* wram, int32_t view_offset);

// After the PPU rendered line `line` (0..224).
void hd_sprite_render_line(PpuState* ppu, int32_t line);

// After the last line of the frame.
void hd_frame_end(PpuState* ppu);

// The frame to present and its scale (written to *out_scale when given): the
// input frame at scale 1 unless HD textures are on and the frame is 256 to
// 342 pixels wide and 224 high, then a frame four times as wide and high.
// The returned pixels stay valid until the next call.
const uint32_t* hd_output_frame(const uint32_t* frame, int32_t width, int32_t height, int32_t* out_scale);

// The HD textures switch (starts from QVR1_HD_SPRITES) and its menu toggle.
bool hd_sprites_enabled();
void hd_sprites_toggle();
