// The HD scene's frame record: what frame begin decided and each line
// captured, read by the layer images, the objects, the composition and the
// diagnostics of the frame; and the scene recognition tests on the game's
// RAM. The frame flow that fills it is hd_scene.h.
#pragma once

#include <cstdint>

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

// The frame record, allocated on first use (null only when that fails).
HdSceneFrame* hd_scene();
// The frame record when it was ever allocated, else null (allocates nothing).
HdSceneFrame* hd_scene_if_allocated();
// Zeroes the record, when there is one (no world chosen yet).
void hd_scene_frame_clear();

bool hd_is_cave_scene(const uint8_t* wram);
bool hd_is_cave_or_hoard_scene(const uint8_t* wram);
bool hd_scene_eligible(const uint8_t* wram);
// The connected scene signature without the level and mode words.
bool hd_connected_signature(const uint8_t* wram);
