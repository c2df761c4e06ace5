// The HD scene's frame flow: frame begin (settings, preload, guard, world
// choice and position), the per-line capture of the registers each line was
// drawn with, frame end (native snapshot and backdrop gradient) and the HD
// output frame. The frame record it fills and the scene recognition tests
// are hd_scene_frame.h.
#pragma once

#include <cstdint>

#include "hd_scene_frame.h"

struct PpuState;

// Zeroes the scene state (the HD frame buffer is kept).
void hd_scene_reset();

bool hd_scene_begin_frame(PpuState* ppu, const uint8_t* wram, int32_t view_offset);
void hd_scene_capture_line(PpuState* ppu, int32_t line);
void hd_scene_end_frame(PpuState* ppu);
const uint32_t* hd_scene_output_frame(const uint32_t* frame, int32_t width, int32_t height);
// Clears every cache entry's frame mark, then touches the primary and the
// secondary entry of every cell of the three layer images.
void hd_scene_touch_materials();
// Renders output rows 56 b .. 56 b + 55 of the HD frame (band b of 16).
void hd_scene_render_band(int32_t band);
// Renders the 16 bands of the HD frame: pooled, on the band pool (what the
// output frame does); otherwise bands 0 to 15 in turn on this thread. Both
// make the same frame and statistics.
void hd_scene_render_bands(bool pooled);
struct HdBandStats;
// The statistics of the 16 bands of the last rendered HD frame.
const HdBandStats* hd_scene_band_stats();
// How many bands have been rendered since the reset (for tests).
uint64_t hd_scene_bands_rendered();

bool hd_color_window_blocks_math(const PpuState* ppu);
uint8_t hd_effective_color_math(const PpuState* ppu);
