/*
 * Keeps the wide view's settings in one record and turns them, with the camera and level bounds,
 * into a frame layout and shifted 16-bit coordinates. The width comes first: it fixes the margin,
 * and without one the scene flag and view offset stay 0. A new margin clears both, so they have to
 * be set again. The layout functions only compute; their offset reaches the coordinate hooks once
 * it is stored with ws_set_view_offset. Those hooks return their input unchanged unless the view
 * is enabled and the scene is wide.
 */
#include "ws_geometry.h"

#include "recomp_cpu.h"
#include "margin_proxy.h"
#include "stream_state.h"

namespace {

// Rules kept by the setters: margin is 0 to 96, enabled means margin is not 0, scene_wide needs
// enabled, and view_offset lies within the margin on either side.
struct WsGeometry {
    int32_t margin;
    uint8_t enabled;
    uint8_t scene_wide;
    int32_t view_offset;
    int32_t edge_mode;
};

constexpr WsGeometry kStart = {0, 0, 0, 0, kWsEdgeGlide};
WsGeometry g = kStart;

// Low byte first. Without WRAM the camera and both bounds read as 0, a span too small for margins,
// so the layout stays the plain one.
inline uint16_t wram_word(uint32_t address) {
    const uint8_t* w = g_cpu.wram;
    if (!w) return 0;
    return (uint16_t)(w[address] | w[address + 1] << 8);
}

} // namespace

void ws_geometry_reset() { g = kStart; }

bool ws_set_frame_width(int32_t width) {
    if (width < 256 || width > 448 || (width & 1)) return false;
    const int32_t margin = (width - 256) / 2;
    // Setting the same width again keeps the scene flag and offset; an offset clamped to the old
    // margin could be out of range for a new one.
    if (margin != g.margin) {
        g.scene_wide = 0;
        g.view_offset = 0;
        stream_state_reset();
    }
    g.enabled = margin != 0;
    g.margin = margin;
    return true;
}

bool ws_set_aspect(int32_t index) {
    return ws_set_frame_width(index == 1 ? 308 : index == 2 ? 342 : 256);
}

bool ws_set_widescreen(bool on) { return ws_set_aspect(on ? 2 : 0); }

// Index 3 cannot be fed back: ws_set_aspect(3) selects 256, not the width in use.
int32_t ws_aspect_index() {
    switch (g.margin) {
    case 0: return 0;
    case 26: return 1;
    case 43: return 2;
    default: return 3;
    }
}

bool ws_enabled() { return g.enabled != 0; }
int32_t ws_margin() { return g.margin; }
int32_t ws_frame_width() { return 256 + 2 * g.margin; }

bool ws_set_scene_wide(bool flag) {
    g.scene_wide = (g.enabled && flag) ? 1 : 0;
    return g.scene_wide != 0;
}

bool ws_active() { return g.enabled && g.scene_wide; }

void ws_set_view_offset(int32_t offset) {
    g.view_offset = g.enabled ? ws_clamp(offset, -g.margin, g.margin) : 0;
}

int32_t ws_view_offset() { return g.enabled ? g.view_offset : 0; }

void ws_set_edge_mode(uint32_t mode) { g.edge_mode = mode > 3 ? 3 : (int32_t)mode; }
int32_t ws_edge_mode() { return g.edge_mode; }

int32_t ws_clamp(int64_t value, int64_t low, int64_t high) {
    if (value < low) value = low;
    if (value > high) value = high;
    return (int32_t)value;
}

// The subtraction is unsigned because the span of two 32-bit bounds can overflow a signed one. A
// margin of 43 needs a span of 86, so 0 to 86 passes and 0 to 85 does not.
bool ws_bounds_allow_margins(int32_t lower, int32_t upper, int32_t margin) {
    return margin > 0 && upper >= lower && (uint32_t)upper - (uint32_t)lower >= 2u * (uint32_t)margin;
}

WsEdgeLayout ws_edge_layout(int32_t mode, int32_t camera_x, int32_t lower, int32_t upper, int32_t m) {
    WsEdgeLayout out = {0, m, m, 0, -32768, 32767};
    if (!ws_bounds_allow_margins(lower, upper, m)) return out;
    // Level edges relative to the camera. The upper bound is a camera position, so the picture's
    // 256 pixels are added to reach the level's end.
    const int64_t left = (int64_t)lower - camera_x;
    const int64_t right = (int64_t)upper + 256 - camera_x;
    const bool near_left = left > -m;
    const bool near_right = right < m + 256;
    switch (mode) {
    case kWsEdgeBars:
        out.left_width = ws_clamp((int64_t)camera_x - lower, 0, m);
        out.right_width = ws_clamp((int64_t)upper - camera_x, 0, m);
        out.bars = out.left_width < m || out.right_width < m;
        break;
    // Moves the view just far enough: camera 20, lower bound 0 and margin 43 give 23. The span
    // test above keeps the two limits from crossing.
    case kWsEdgeShift: {
        int64_t p = camera_x;
        if (p < (int64_t)lower + m) p = (int64_t)lower + m;
        if (p > (int64_t)upper - m) p = (int64_t)upper - m;
        out.view_offset = (int32_t)(p - camera_x);
        break;
    }
    // The offset fades over 8 margins: at margin 43 it is 43 on the lower bound, 33 at 80 pixels
    // and 0 from 344. In a short level the two fades overlap: bounds 0 to 86 with camera 0 give 43
    // - 33 = 10, which the lower limit lifts back to 43.
    case kWsEdgeGlide: {
        const int64_t a = (int64_t)camera_x - lower;
        const int64_t b = (int64_t)upper - camera_x;
        int64_t f = 0;
        if (a >= 0 && a < 8 * (int64_t)m) f = m - a / 8;
        if (b >= 0 && b < 8 * (int64_t)m) f -= m - b / 8;
        if (f < (int64_t)lower + m - camera_x) f = (int64_t)lower + m - camera_x;
        if (f > (int64_t)upper - m - camera_x) f = (int64_t)upper - m - camera_x;
        out.view_offset = ws_clamp(f, -m, m);
        break;
    }
    default: // reflect, and any unknown mode
        out.bars = near_left || near_right;
        // Clips 8 pixels inside the level's edge: camera 20 and lower bound 0 give -12.
        if (near_left) out.left_clip = ws_clamp(left + 8, -m, 256);
        if (near_right) out.right_clip = ws_clamp(right - 8, 0, (int64_t)m + 256);
        break;
    }
    return out;
}

WsEdgeLayout ws_edge_layout_for_camera(int32_t camera_x, int32_t lower, int32_t upper) {
    return ws_edge_layout(g.edge_mode, camera_x, lower, upper, g.enabled ? g.margin : 0);
}

WsEdgeLayout ws_edge_extents() {
    return ws_edge_layout_for_camera(wram_word(kWsWramCameraX), wram_word(kWsWramLevelLower),
                                     wram_word(kWsWramLevelUpper));
}

int32_t ws_view_offset_for_edges() { return ws_edge_extents().view_offset; }

uint16_t ws_x_to_wide(uint16_t x) {
    if (!ws_active()) return x;
    const int32_t v = (int32_t)x + g.margin - g.view_offset;
    return v < 0 ? 0 : (uint16_t)v;
}

uint16_t ws_x_right_edge(uint16_t x) {
    return ws_active() ? (uint16_t)(x + 2 * g.margin) : x;
}

// The sum wraps at 16 bits, so a negative screen x works: 0xFFF0 (-16) with margin 43 and no
// offset gives 27.
uint16_t ws_x_rebase(uint16_t x) {
    return ws_active() ? (uint16_t)(x + g.margin - g.view_offset) : x;
}

// Bit 8 also sets bit 15, so 0x0134 becomes 0x8134; a bit 15 already set is kept.
uint16_t ws_obj_size_bit(uint16_t value) {
    return (ws_active() && (value & 0x0100)) ? (uint16_t)(value | 0x8000) : value;
}

// With the margin proxies on, x passes through and the caller's limits stay those of the 256-pixel
// picture.
uint16_t ws_screen_x_adjust(uint16_t x) {
    return margin_proxies_enabled() ? x : ws_x_to_wide(x);
}

uint16_t ws_screen_x_adjust_right(uint16_t x) {
    return margin_proxies_enabled() ? x : ws_x_right_edge(x);
}
