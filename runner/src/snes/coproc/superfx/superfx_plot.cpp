// SuperFX bitmap plotting: PLOT, RPIX and the colour rules, the screen
// layouts in the console's character format, and the two pixel caches that
// gather a character row of eight pixels before writing its bitplanes.
#include "superfx.h"

namespace {

// Indexed by the low two bits of SCMR; modes 1 and 2 both mean four planes.
constexpr uint8_t kBitplanes[4] = {2, 4, 4, 8};

inline uint32_t t_mem(const GsuState* g) { return g->clsr ? 5u : 6u; }

// Layouts 0, 1 and 2 are columns 16, 20 and 24 characters high. Layout 3 is chosen by POR bit 4 or
// by both SCMR bits together.
inline uint32_t layout(const GsuState* g) {
    if (g->por & 0x10) return 3;
    return ((g->scmr >> 5) & 1) * 2 + ((g->scmr >> 2) & 1);
}

// Planes lie in pairs of interleaved bytes, 16 bytes per pair: planes 0-3 of a row are at +0, +1,
// +16 and +17.
inline uint32_t plane_address(uint32_t row, uint32_t n) { return row + (n >> 1) * 16 + (n & 1); }

// Moves the current line into the previous one, flushing what the previous
// line still holds.
void retire_current(GsuState* g) {
    gsu_flush_pixel_cache(g, &g->pixel_cache[1]);
    g->pixel_cache[1] = g->pixel_cache[0];
    // The offset stays, so more plots into the same row gather here again without another flush.
    g->pixel_cache[0].pending = 0;
}

} // namespace

uint32_t gsu_bitplanes(const GsuState* g) { return kBitplanes[g->scmr & 3]; }

// POR bit 2 is tested first and wins over bit 3. With COLR $A0 and value $5C, bit 2 gives $A5, bit
// 3 gives $AC, and neither gives $5C.
uint8_t gsu_plot_colour(const GsuState* g, uint8_t v) {
    if (g->por & 0x04) return (uint8_t)((g->colr & 0xF0) | ((v >> 4) & 0x0F));
    if (g->por & 0x08) return (uint8_t)((g->colr & 0xF0) | (v & 0x0F));
    return v;
}

bool gsu_colour_transparent(const GsuState* g) {
    if (g->por & 0x01) return false;
    if ((g->scmr & 3) != 3) return (g->colr & 0x0F) == 0;
    if (g->por & 0x08) return (g->colr & 0x0F) == 0;
    return g->colr == 0;
}

uint8_t gsu_dithered_colour(const GsuState* g, int32_t x, int32_t y) {
    if ((g->por & 0x02) && (g->scmr & 3) != 3)
        return ((x ^ y) & 1) ? (uint8_t)(g->colr >> 4) : (uint8_t)(g->colr & 0x0F);
    return g->colr;
}

uint32_t gsu_char_number(const GsuState* g, uint32_t x, uint32_t y) {
    const uint32_t cx = x >> 3, cy = (y >> 3) & 31;
    switch (layout(g)) {
    case 0: return cx * 16 + cy;
    case 1: return cx * 20 + cy;
    case 2: return cx * 24 + cy;
    default:
        // Characters run 16 to a line in blocks of 128 by 128 pixels, 256 characters each: x =
        // 136, y = 8 gives 1 + 16 + 256 = 273.
        return (cx & 15) | (((y >> 3) & 15) << 4) | ((x >> 7) << 8) | ((y >> 7) << 9);
    }
}

// For x = 19, y = 10 in layout 0 with four planes and SCBR 0, the character is 2 * 16 + 1 = 33, so
// the row is at 33 * 32 + 2 * 2 = 1060 in RAM.
uint32_t gsu_pixel_address(const GsuState* g, uint32_t x, uint32_t y) {
    return 0x700000u + gsu_char_number(g, x, y) * (gsu_bitplanes(g) * 8) + (uint32_t)g->scbr * 1024 +
           (y & 7) * 2;
}

void gsu_flush_pixel_cache(GsuState* g, GsuPixelCache* c) {
    if (!c->pending) return;
    const uint32_t x = (uint32_t)(c->offset & 31) * 8, y = (uint32_t)c->offset >> 5;
    const uint32_t row = gsu_pixel_address(g, x, y);
    const uint32_t planes = gsu_bitplanes(g);
    for (uint32_t n = 0; n < planes; ++n) {
        uint8_t b = 0;
        for (uint32_t i = 0; i < 8; ++i) b |= (uint8_t)(((c->data[i] >> n) & 1) << i);
        const uint32_t at = plane_address(row, n);
        // A partly plotted row must keep its other pixels, so each plane byte is read and merged
        // first, which doubles the memory clocks of the flush.
        if (c->pending != 0xFF) {
            gsu_clock(g, t_mem(g));
            b = (uint8_t)((b & c->pending) | (gsu_bus_read(g, at) & ~c->pending));
        }
        gsu_clock(g, t_mem(g));
        gsu_bus_write(g, at, b);
    }
    c->pending = 0;
}

void gsu_plot(GsuState* g, uint32_t x, uint32_t y) {
    if (gsu_colour_transparent(g)) return;
    // x = 19, y = 10 gives offset 322 and bit 4. The flush turns 322 back into x = 16, y = 10, the
    // start of the row.
    const uint16_t offset = (uint16_t)(((y & 0xFF) << 5) | ((x >> 3) & 31));
    GsuPixelCache& cur = g->pixel_cache[0];
    if (offset != cur.offset) {
        retire_current(g);
        cur.offset = offset;
    }
    const uint32_t i = 7 - (x & 7);
    cur.data[i] = gsu_dithered_colour(g, (int32_t)x, (int32_t)y);
    cur.pending |= (uint8_t)(1u << i);
    if (cur.pending == 0xFF) retire_current(g);
}

uint8_t gsu_rpix(GsuState* g, uint32_t x, uint32_t y) {
    // Plotted pixels may still be waiting, so both lines go to RAM before reading. The previous
    // line goes first because both can cover the same row, and the newer pixels must win.
    gsu_flush_pixel_cache(g, &g->pixel_cache[1]);
    gsu_flush_pixel_cache(g, &g->pixel_cache[0]);
    const uint32_t row = gsu_pixel_address(g, x, y);
    const uint32_t planes = gsu_bitplanes(g);
    uint8_t colour = 0;
    for (uint32_t n = 0; n < planes; ++n) {
        gsu_clock(g, t_mem(g));
        const uint8_t b = gsu_bus_read(g, plane_address(row, n));
        colour |= (uint8_t)(((b >> (7 - (x & 7))) & 1) << n);
    }
    return colour;
}

uint8_t gsu_peek_pixel(GsuState* g, uint32_t x, uint32_t y) {
    const uint32_t row = gsu_pixel_address(g, x, y);
    const uint32_t planes = gsu_bitplanes(g);
    uint8_t colour = 0;
    for (uint32_t n = 0; n < planes; ++n) {
        const uint8_t b = gsu_bus_read(g, plane_address(row, n));
        colour |= (uint8_t)(((b >> (7 - (x & 7))) & 1) << n);
    }
    return colour;
}
