// Per-pixel renderer: every pixel of the widened line computed on its own by
// walking the mode's layer order. Slower than the whole-line renderer, but it
// covers every BG mode, window logic, direct colour, hi-res positions,
// offset-per-tile in modes 2, 4 and 6, and mode 7 with EXTBG.
#include "ppu.h"
#include "ppu_internal.h"

using namespace ppu_detail;

namespace {

struct OrderEntry {
    uint8_t layer;  // 0-3 BG, 4 sprites
    uint8_t prio;
};
// A background appears once per tile priority and the sprites once per sprite priority, since
// things of one layer sort at different depths. The walk stops at the first opaque match and reads
// just the first count entries.
struct ModeOrder {
    uint8_t count;
    OrderEntry e[12];
};

// Front to back. Index 8 is mode 1 with BG3 high priority, 9 is mode 7 EXTBG.
constexpr ModeOrder kOrders[10] = {
    {12, {{4, 3}, {0, 1}, {1, 1}, {4, 2}, {0, 0}, {1, 0}, {4, 1}, {2, 1}, {3, 1}, {4, 0}, {2, 0}, {3, 0}}},
    {10, {{4, 3}, {0, 1}, {1, 1}, {4, 2}, {0, 0}, {1, 0}, {4, 1}, {2, 1}, {4, 0}, {2, 0}}},
    {8, {{4, 3}, {0, 1}, {4, 2}, {1, 1}, {4, 1}, {0, 0}, {4, 0}, {1, 0}}},
    {8, {{4, 3}, {0, 1}, {4, 2}, {1, 1}, {4, 1}, {0, 0}, {4, 0}, {1, 0}}},
    {8, {{4, 3}, {0, 1}, {4, 2}, {1, 1}, {4, 1}, {0, 0}, {4, 0}, {1, 0}}},
    {8, {{4, 3}, {0, 1}, {4, 2}, {1, 1}, {4, 1}, {0, 0}, {4, 0}, {1, 0}}},
    {6, {{4, 3}, {0, 1}, {4, 2}, {4, 1}, {0, 0}, {4, 0}}},
    {5, {{4, 3}, {4, 2}, {4, 1}, {0, 0}, {4, 0}}},
    {10, {{2, 1}, {4, 3}, {0, 1}, {1, 1}, {4, 2}, {0, 0}, {1, 0}, {4, 1}, {4, 0}, {2, 0}}},
    {7, {{4, 3}, {4, 2}, {1, 1}, {4, 1}, {0, 0}, {4, 0}, {1, 0}}},
};

// Expects *px and *py with the layer's own scroll already added and replaces that scroll with
// BG3's entries where their layer bit is set. k is the screen tile column: with a scroll of 5,
// screen pixel 3 gives x = 8 and k = 1. Column 0 and the left margin (k <= 0) keep their own
// scroll.
void apply_offset_per_tile(const PpuState* ppu, int mode, int layer, int* px, int* py) {
    int x = *px;
    int hs = ppu->hofs[layer];
    int k = mode == 6 ? (x - (x & 15) - ((hs << 1) & 0xFFF0)) >> 4 : (x - (x & 7) - (hs & 0xFFF8)) >> 3;
    if (k <= 0) return;
    bool big3 = (ppu->bgmode >> 6) & 1;
    int sh3 = big3 ? 4 : 3;
    int mask3 = big3 ? 0x3FF : 0x1FF;
    // Column k takes BG3's entry k - 1, so the first entry serves the second column on screen.
    int col = ((ppu->hofs[2] + (k - 1) * 8) & mask3) >> sh3;
    uint16_t first = ppu_tilemap_entry(ppu, 2, col, (ppu->vofs[2] & mask3) >> sh3);
    uint16_t second = ppu_tilemap_entry(ppu, 2, col, ((ppu->vofs[2] + 8) & mask3) >> sh3);
    bool has_h = true, has_v = true;
    uint16_t h = first, v = second;
    // Mode 4 reads one entry for both directions: bit 15 set makes it a vertical offset, clear a
    // horizontal one.
    if (mode == 4) {
        has_h = !(first & 0x8000);
        has_v = !has_h;
        v = first;
    }
    uint16_t bit = (uint16_t)(0x2000 << layer);
    if (has_h && (h & bit)) {
        if (mode == 6)
            *px = ((h & 0x3F8) + k * 8) * 2 + (x & 15);
        else
            *px = (h & 0x3F8) + k * 8 + (x & 7);
    }
    // *py already includes the layer's vertical scroll, so that is taken off again as the entry's
    // value goes in.
    if (has_v && (v & bit)) *py = (v & 0x3FF) + *py - ppu->vofs[layer];
}

inline void split_colour(uint16_t c, int* r, int* g, int* b) {
    *r = c & 31;
    *g = (c >> 5) & 31;
    *b = (c >> 10) & 31;
}

// Widens 5 bits to 8 by repeating the top bits, so 31 becomes 248 | 7 = 255, then scales by
// brightness. 16 at brightness 7 gives 132 * 7 / 15 = 61.
inline uint32_t pixel_out(int r, int g, int b, int brightness) {
    auto ch = [brightness](int c) { return (uint32_t)(((c << 3) | (c >> 2)) * brightness / 15); };
    return (ch(r) << 16) | (ch(g) << 8) | ch(b);
}

uint32_t draw_pixel(const PpuState* ppu, int x, int line) {
    if (ppu->inidisp & 0x80) return 0;
    int r, g, b;
    int layer = ppu_pixel_for_screen(ppu, x, line, 0, &r, &g, &b);
    bool w = ppu_window_test(ppu, 5, x);
    int cfb = ppu->cgwsel >> 6;
    // Clipping to black comes before colour math, so a clipped pixel can still be given the second
    // colour below.
    if (cfb == 3 || (cfb == 2 && w) || (cfb == 1 && !w)) r = g = b = 0;
    int cmr = (ppu->cgwsel >> 4) & 3;
    // The layer code doubles as the bit number in cgadsub. Code 6, sprite colours below 192, fails
    // the range test and so never takes part in math.
    bool math = layer < 6 && ((ppu->cgadsub >> layer) & 1) && !(cmr == 3 || (cmr == 2 && w) || (cmr == 1 && !w));
    int mode = ppu->bgmode & 7;
    bool add_sub = ppu->cgwsel & 2;
    int sub_layer = -1, sr = 0, sg = 0, sb = 0;
    if ((math && add_sub) || (ppu->setini & 8) || mode == 5 || mode == 6)
        sub_layer = ppu_pixel_for_screen(ppu, x, line, 1, &sr, &sg, &sb);
    if (math) {
        int orr, og, ob;
        // A sub screen pixel that is only backdrop (code 5) is replaced by the fixed colour, and
        // the halving below is then skipped.
        if (add_sub && sub_layer != 5)
            orr = sr, og = sg, ob = sb;
        else
            split_colour(ppu->fixed_colour, &orr, &og, &ob);
        if (ppu->cgadsub & 0x80)
            r -= orr, g -= og, b -= ob;
        else
            r += orr, g += og, b += ob;
        if ((ppu->cgadsub & 0x40) && !(sub_layer == 5 && add_sub)) r >>= 1, g >>= 1, b >>= 1;
        // Limits come after halving: 20 + 20 is 40, halved to 20, whereas limiting first would
        // give 31 >> 1 = 15. Subtraction can leave negative values, which become 0.
        auto lim = [](int v) { return v < 0 ? 0 : (v > 31 ? 31 : v); };
        r = lim(r), g = lim(g), b = lim(b);
    }
    return pixel_out(r, g, b, ppu->inidisp & 15);
}

}  // namespace

// True means x is masked for the layer; layer 5 is the colour window. Each layer has four bits,
// invert then enable for window 1 and the same for window 2. With neither enabled nothing is
// masked.
bool ppu_window_test(const PpuState* ppu, int layer, int x) {
    uint32_t nibble = (ppu->window_sel >> (4 * layer)) & 15;
    bool e1 = nibble & 2, e2 = nibble & 8;
    if (!e1 && !e2) return false;
    // Both edges are inclusive. A left edge beyond the right gives an empty window, which the
    // invert bit turns into the whole line.
    bool w1 = (ppu->window_pos[0] <= x && x <= ppu->window_pos[1]) != ((nibble & 1) != 0);
    bool w2 = (ppu->window_pos[2] <= x && x <= ppu->window_pos[3]) != ((nibble & 4) != 0);
    if (e1 && e2) {
        switch ((ppu->window_logic >> (2 * layer)) & 3) {
        case 0: return w1 || w2;
        case 1: return w1 && w2;
        case 2: return w1 != w2;
        default: return w1 == w2;
        }
    }
    return e1 ? w1 : w2;
}

// Takes scrolled map coordinates and returns a palette index, or 0 for transparent. A tile of the
// other priority also returns 0, so the caller meets it at that priority's own place in the order.
int ppu_bg_pixel(const PpuState* ppu, int x, int y, int layer, int priority) {
    int mode = ppu->bgmode & 7;
    int depth = kBgDepth[mode][layer & 3];
    if (!depth) return 0;
    bool big = (ppu->bgmode >> (4 + layer)) & 1;
    bool wide = big || mode == 5 || mode == 6;
    bool tall = big;
    uint8_t sc = ppu->bgsc[layer];
    int xs = wide ? 4 : 3, ys = tall ? 4 : 3;
    // A map screen is 32x32 words. With 8x8 tiles, x = 20 and y = 13 give row 1, column 2, word 34
    // of the screen.
    uint32_t a = (uint32_t)(sc >> 2) * 1024 + (uint32_t)(((y >> ys) * 32) & 0x3FF) + (uint32_t)((x >> xs) & 31);
    if (((x >> (wide ? 9 : 8)) & 1) && (sc & 1)) a += 1024;
    // The lower screens follow the upper ones, so they start 2048 words on when the map is also
    // two screens wide, else 1024.
    if (((y >> (tall ? 9 : 8)) & 1) && (sc & 2)) a += (sc & 1) ? 2048 : 1024;
    uint16_t entry = ppu->mem.vram[a & 0x7FFF];
    if (((entry >> 13) & 1) != priority) return 0;
    bool hflip = entry & 0x4000, vflip = entry & 0x8000;
    uint32_t tile = entry & 0x3FF;
    // A double-width tile is made of neighbouring tile numbers; a flip must swap the halves as
    // well as the pixels within each. The lower half lies 16 tiles on.
    if (wide) tile += ((x >> 3) ^ (hflip ? 1 : 0)) & 1;
    if (tall) tile += (((y >> 3) ^ (vflip ? 1 : 0)) & 1) * 16;
    tile &= 0x3FF;
    int row = vflip ? 7 - (y & 7) : (y & 7);
    uint32_t addr = tile_base(ppu, layer) + tile * 4 * depth + row;
    int f = hflip ? 7 - (x & 7) : (x & 7);
    int colour = tile_pixel(ppu->mem.vram, addr, f, depth);
    if (!colour) return 0;
    int palette = (entry >> 10) & 7;
    if (mode == 0) palette += layer * 8;
    // Mode 0, layer 2, palette 3, colour 2 gives (3 + 16) * 4 + 2 = 78. At 8 bits the palette
    // lands above bit 7, where direct colour picks it up and the CGRAM lookup masks it off.
    return colour + palette * (depth == 2 ? 4 : depth == 4 ? 16 : 256);
}

// Yields 5-bit components and a code for the source: 0-3 background, 4 sprite colours from 192 up,
// 6 sprite colours below that, 5 backdrop. The sprite line must already be evaluated for this
// line.
int ppu_pixel_for_screen(const PpuState* ppu, int x, int line, int screen, int* red, int* green, int* blue) {
    int mode = ppu->bgmode & 7;
    int index = mode;
    if (mode == 1 && (ppu->bgmode & 8)) index = 8;
    if (mode == 7 && (ppu->setini & 0x40)) index = 9;
    const ModeOrder& order = kOrders[index];
    int size = mosaic_size(ppu);
    for (int i = 0; i < order.count; i++) {
        int layer = order.e[i].layer, prio = order.e[i].prio;
        if (!layer_enabled(ppu, layer, screen)) continue;
        if (layer_windowed(ppu, layer, screen) && ppu_window_test(ppu, layer, x)) continue;
        if (layer == 4) {
            uint16_t w = ppu->line_buf[kPpuBufSprites][kPpuLineOrigin + x];
            // Sprite priorities 0 to 3 are stored as classes 2, 6, 10 and 14 in the top four bits.
            if ((w >> 12) != prio * 4 + 2) continue;
            uint8_t colour = (uint8_t)w;
            if (!colour) continue;
            split_colour(ppu->mem.cgram[colour], red, green, blue);
            return colour < 192 ? 6 : 4;
        }
        int bx = x, by = line;
        // A band moves the content left of its x range out to the left edge
        // and right of it to the right edge, with blank gaps between.
        if (mode != 7 && (ppu->margin_left || ppu->margin_right) && !layer_windowed(ppu, layer, screen)) {
            const PpuBand* band = nullptr;
            for (int b = 0; b < 2 && !band; b++) {
                const PpuBand& c = ppu->bands[b][layer];
                // The first matching band wins; line_end is exclusive, and a band starting at 0 or
                // with no width is ignored.
                if (line >= c.line_start && line < c.line_end && c.x_start != 0 && c.x_start < c.x_end) band = &c;
            }
            if (band) {
                int xs = band->x_start, xe = band->x_end, l = ppu->margin_left, r = ppu->margin_right;
                // With xs = 100 and l = 40, x = -40 shows column 0, x = 59 shows column 99, and 60
                // to 99 are the gap, where layers further back show through.
                if (bx < xs - l)
                    bx += l;
                else if (bx < xs || (bx >= xe && bx < xe + r))
                    continue;
                else if (bx >= xe + r)
                    bx -= r;
            }
        }
        bool mosaic = ((ppu->mosaic >> layer) & 1) && size > 1;
        if (mosaic) {
            bx = bx - floor_mod(bx, size);
            by = line - floor_mod(line - ppu->mosaic_start_line, size);
        }
        int value, depth;
        if (mode == 7) {
            value = ppu_mode7_pixel(ppu, bx, layer, prio);
            // The depth of 7 keeps mode 7's second layer out of the direct colour test below.
            depth = layer == 0 ? 8 : 7;
        } else {
            int X = bx + ppu->hofs[layer];
            int Y = by;
            if (mode == 5 || mode == 6) {
                // Hi-res doubles the columns: the main screen takes the odd one of each pair and
                // the sub screen the even one. Under mosaic both take the even one.
                X = X * 2 + ((screen == 0 && !mosaic) ? 1 : 0);
                if (ppu->setini & 1) Y = Y * 2 + ((ppu->field == 0 && !mosaic) ? 1 : 0);
            }
            Y += ppu->vofs[layer];
            if (mode == 2 || mode == 4 || mode == 6) apply_offset_per_tile(ppu, mode, layer, &X, &Y);
            // The mask wraps at 1024 pixels, the largest map, and brings negative margin positions
            // into range: -8 becomes 1016.
            value = ppu_bg_pixel(ppu, X & 0x3FF, Y & 0x3FF, layer, prio);
            depth = kBgDepth[mode][layer];
        }
        if (!value) continue;
        if ((ppu->cgwsel & 1) && depth == 8) {
            split_colour(direct_colour(value & 0xFF, value >> 8), red, green, blue);
        } else {
            split_colour(ppu->mem.cgram[value & 0xFF], red, green, blue);
        }
        return layer;
    }
    split_colour(ppu->mem.cgram[0], red, green, blue);
    return 5;
}

void ppu_render_line_pixels(PpuState* ppu, int line) {
    if (line < 1 || line > 224 || !ppu->output) return;
    if (ppu->output_pitch < (256u + 2u * ppu->margin_capacity) * 4u) return;
    ppu_clear_extra_rows(ppu, line);
    // ppu_mode7_pixel is given no line number, so this has to run before the line's first pixel.
    if ((ppu->bgmode & 7) == 7) ppu_mode7_line_start(ppu, line);
    // Points at picture column 0, past the left margin's room, so negative x stays inside the row
    // as long as margin_left is at most margin_capacity. The pitch is in bytes, hence the division
    // by 4.
    uint32_t* out = ppu->output + (size_t)(line - 1) * (ppu->output_pitch / 4) + ppu->margin_capacity;
    if (ppu->inidisp & 0x80) {
        for (int x = -ppu->margin_capacity; x < 256 + ppu->margin_capacity; x++) out[x] = 0;
        return;
    }
    for (int x = -ppu->margin_left; x < 256 + ppu->margin_right; x++) out[x] = draw_pixel(ppu, x, line);
}
