// Geometry of the wide view: the margin added on each side of the console's
// 256-pixel picture, the horizontal view offset, the scene-wide flag, the
// level-edge mode and its per-frame layout, and the coordinate hooks that
// translated game routines call so their screen-space limits follow the
// wider picture.
#pragma once

#include <cstdint>

enum WsEdgeMode : int32_t {
    kWsEdgeReflect = 0,
    kWsEdgeBars = 1,
    kWsEdgeShift = 2,
    kWsEdgeGlide = 3,
};

// Per-frame result of the edge mode.
struct WsEdgeLayout {
    int32_t view_offset;  // presentation bias for the frame
    int32_t left_width;   // margin widths the PPU fills on each side
    int32_t right_width;
    uint8_t bars;         // camera near a bound, answered with bars or clipping
    int32_t left_clip;    // x range of real content in wide-picture coordinates
    int32_t right_clip;
};

// Settings.
bool ws_set_frame_width(int32_t width); // even, 256..448; else false, nothing changes
bool ws_set_aspect(int32_t index);      // 1: 308, 2: 342, else 256
bool ws_set_widescreen(bool on);        // aspect 2 when on, else 0
int32_t ws_aspect_index();              // 0 (margin 0), 1 (26), 2 (43), 3 other
bool ws_enabled();
int32_t ws_margin();
int32_t ws_frame_width();
bool ws_set_scene_wide(bool flag);      // returns the new value
bool ws_active();
void ws_set_view_offset(int32_t offset);
int32_t ws_view_offset();
void ws_set_edge_mode(uint32_t mode);   // above 3 stored as 3
int32_t ws_edge_mode();

// Edge layout.
WsEdgeLayout ws_edge_layout(int32_t mode, int32_t camera_x, int32_t lower, int32_t upper, int32_t margin);
WsEdgeLayout ws_edge_layout_for_camera(int32_t camera_x, int32_t lower, int32_t upper);
WsEdgeLayout ws_edge_extents(); // camera x and level bounds from WRAM
int32_t ws_view_offset_for_edges();
bool ws_bounds_allow_margins(int32_t lower, int32_t upper, int32_t margin);
int32_t ws_clamp(int64_t value, int64_t low, int64_t high);

// Coordinate hooks called from game code (16-bit in, low 16 bits kept).
uint16_t ws_x_to_wide(uint16_t x);
uint16_t ws_x_right_edge(uint16_t x);
uint16_t ws_x_rebase(uint16_t x);
uint16_t ws_obj_size_bit(uint16_t value);
uint16_t ws_screen_x_adjust(uint16_t x);
uint16_t ws_screen_x_adjust_right(uint16_t x);

// Back to the start-up state (margin 0, glide, everything else 0). For tests
// and for a fresh runtime.
void ws_geometry_reset();

// WRAM words the edge extents read.
constexpr uint32_t kWsWramCameraX = 0x088B;
constexpr uint32_t kWsWramLevelLower = 0x1B23;
constexpr uint32_t kWsWramLevelUpper = 0x1B25;
