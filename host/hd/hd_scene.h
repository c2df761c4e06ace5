// The HD scene's frame flow: frame begin (settings, preload, guard, world
// choice and position), the per-line capture of the registers each line was
// drawn with, frame end (native snapshot and backdrop gradient) and the HD
// output frame, with the scene recognition tests.
#pragma once

#include <cstdint>

struct PpuState;

constexpr int32_t kHdSceneLines = 224;
constexpr int32_t kHdSceneMaxWidth = 342;
constexpr int32_t kHdSceneBands = 16;
constexpr int32_t kHdSceneBandLines = 14;

// One captured line (index = PPU line - 1).
struct HdSceneLine {
    uint16_t hofs[3], vofs[3];
    uint16_t main[kHdSceneMaxWidth]; // main-screen pixel words from the left margin
    uint8_t tm;
    uint8_t color_math; // hd_effective_color_math
    uint16_t coldata;
    uint32_t backdrop;
    uint32_t cgram[256];
};

struct HdSceneFrame {
    uint32_t frame_counter;
    uint32_t scene_frame_counter;
    uint32_t rendered_frame;
    bool rendered_any;
    uint16_t entrance, camera_x, camera_y;
    bool active, captured;
    int32_t frame_width;
    uint8_t brightness;
    int32_t view_offset;
    bool mirror_margins;
    uint8_t fixed_plate_kind; // 0 none, 1 hoard, 2 treehouse
    int32_t current_world;    // 0 main, 1 cave, -1 none chosen yet
    int32_t world_origin_x;
    const uint32_t* canonical_palette;
    bool connected_active;
    int32_t scene_world_x, scene_world_y;
    bool preload_tried;
    HdSceneLine lines[kHdSceneLines];
    uint32_t native[kHdSceneMaxWidth * kHdSceneLines];
    uint32_t smoothed_backdrop[kHdSceneLines];
    uint32_t gradient[kHdSceneLines * 4];
};

HdSceneFrame* hd_scene();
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

bool hd_is_cave_scene(const uint8_t* wram);
bool hd_is_cave_or_hoard_scene(const uint8_t* wram);
bool hd_scene_eligible(const uint8_t* wram);
// The connected scene signature without the level and mode words.
bool hd_connected_signature(const uint8_t* wram);
bool hd_color_window_blocks_math(const PpuState* ppu);
uint8_t hd_effective_color_math(const PpuState* ppu);
