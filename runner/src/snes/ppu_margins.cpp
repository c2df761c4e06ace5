// Margin geometry of the layers and the extra-layer hooks of the line
// renderer. Layers are drawn into the screen buffers directly: no extra-layer
// slot diverts them, and the margin fills are not applied.
#include <cstring>

#include "ppu.h"

namespace {

// Decides how far a layer may extend beyond the 256-pixel picture on a line and which of its
// pixels may appear there. The span code takes its outer edges from ppu_layer_margin, where any
// matching mask or line range reduces the width to 0. Line ranges are half-open, and an empty one
// matches nothing.
inline bool in_range(const uint8_t range[2], int line) { return range[0] < range[1] && line >= range[0] && line < range[1]; }

}  // namespace

int ppu_layer_margin(const PpuState* ppu, int layer, int line, int width) {
    if (layer < 4) {
        // A zero mask restricts nothing; otherwise a clear bit denies the layer its margin.
        if (ppu->extend_mask && !((ppu->extend_mask >> layer) & 1)) return 0;
        if (((ppu->no_extend_mask | ppu->reflect_mask | ppu->wrap_mask) >> layer) & 1) return 0;
        if (in_range(ppu->no_margin_lines[layer], line) || in_range(ppu->wrap_lines[layer], line) ||
            in_range(ppu->stretch_lines[layer], line))
            return 0;
        if (layer == 2 && (ppu->bg3_extend_line == 0 || line < ppu->bg3_extend_line)) return 0;
    }
    return width;
}

bool ppu_margin_pixel_allowed(const PpuState* ppu, int layer, int bg_x) {
    if (!ppu->margin_cb || layer > 3) return true;
    int left = ppu->margin_exclusion[layer][0], right = ppu->margin_exclusion[layer][1];
    if (left == 0 && right == 0) return layer != 0 || (bg_x >= 0 && bg_x <= 255);
    // Exclusions of 8 and 16 leave columns 8 to 239.
    return bg_x >= left && bg_x < 256 - right;
}

uint16_t* ppu_layer_target(PpuState*, int, int, int, uint16_t* target) { return target; }

void ppu_merge_layer_target(PpuState*, int, int, int, uint16_t*, uint16_t*) {}

void ppu_clear_extra_rows(PpuState* ppu, int line) {
    if (line < 1 || line > 224) return;
    for (int slot = 0; slot < 5; slot++) {
        if (!ppu->extra_buf[slot] || !ppu->extra_len[slot]) continue;
        std::memset(reinterpret_cast<uint8_t*>(ppu->extra_buf[slot]) + (size_t)(line - 1) * ppu->extra_len[slot], 0,
                    ppu->extra_len[slot]);
    }
}

bool ppu_overlay_active(const PpuState* ppu, int slot, int row) {
    if (slot < 0 || slot >= 5 || !ppu->extra_buf[slot] || !ppu->extra_len[slot]) return false;
    const OverlayRect& r = ppu->overlay[slot];
    return r.x0 < r.x1 && r.y0 < r.y1 && row >= r.y0 && row < r.y1;
}

void ppu_emit_extra_layer(PpuState*, int, int) {}
