// Re-rendering of a saved PPU state into a caller's buffer, for the frames
// that frame generation needs but the game never rendered, and the box blend
// of two rendered frames.
#pragma once

#include <cstdint>

struct PpuState;
struct FramegenCapture;

// What the re-render takes over from the host. The frame-generation drivers
// set the pass id around each call (-1 outside their passes; 1 and 3 are the
// layer-capture passes, 2 the in-between pass; any value >= 0 hands each line
// to frame-generation capture). The composer sets the rest for every frame it
// captures: the view offset it presented the frame with (0 when not wide),
// whether the frame fell back to the centred picture with widescreen on, and
// the bars it cut into the frame (byte counts and the right bar's byte offset
// within a line; all 0 without bars).
struct WsRerenderState {
    int32_t pass_id;
    int32_t frame_view_offset;
    uint8_t blank_first;
    int32_t left_blank_bytes;
    int32_t right_blank_bytes;
    int32_t right_blank_start;
};

WsRerenderState* ws_rerender_state();

// Back to the start-up state (pass id -1, everything else 0). For tests.
void ws_rerender_reset();

// Renders a whole wide frame (225 PPU lines) from saved_ppu, which is copied
// over the live record; other_ppu (may be null) supplies VRAM and CGRAM;
// oam_low (512 bytes), oam_high (32) and margin_mask (16) replace the OAM;
// capture supplies per-line scroll offsets. The caller saves and restores the
// live record around the call.
void ws_rerender_ppu(const PpuState* saved_ppu, const PpuState* other_ppu, const uint8_t* oam_low,
                     const uint8_t* oam_high, const uint8_t* margin_mask, const FramegenCapture* capture,
                     uint32_t* pixels, int32_t pitch);

// Averages pixels with second inside the capture's actor boxes; returns the
// number of pixels blended. Pitches are in bytes.
int32_t framegen_blend_boxes(uint32_t* pixels, int32_t pitch, const uint32_t* second, int32_t second_pitch,
                             const FramegenCapture* capture, int32_t frame_width, int32_t x_offset,
                             int32_t margin_capacity);

// Where a re-render pass hands its lines (line, pass id); frame-generation
// capture registers itself when it is switched on. Null: lines go nowhere.
using WsLineCaptureFn = void (*)(const PpuState* ppu, int32_t line, int32_t pass);
void ws_rerender_set_line_capture(WsLineCaptureFn fn);
