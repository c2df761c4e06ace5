/*
 * Computes the final colour of a captured pixel from its line's registers. set_pixel_colour merges
 * the sprite code into the main and sub codes, and row_pixel_colour applies clipping, colour math
 * and brightness.
 */
#include "framegen_colour.h"

namespace {

// 5-bit channel i (0 red, 1 green, 2 blue) of a BGR555 colour.
inline int channel(uint16_t c, int i) { return (c >> (5 * i)) & 31; }

// Repeating the top bits makes 31 reach 255; brightness 15 leaves the value unchanged.
inline uint32_t expand(int v, int brightness) {
    return static_cast<uint32_t>(((v << 3) | (v >> 2)) * brightness / 15);
}

} // namespace

uint32_t row_pixel_colour(const LineRecord* r, bool inside, uint16_t main_code, uint16_t sub_code) {
    // Clipping blackens only the main colour; the addend still applies below.
    const bool keep = row_region_test(r->cgwsel >> 6, inside);
    const int layer = (main_code >> 8) & 15;
    // Only CGADSUB bits 0-5 name layers: sprites of palettes 0-3 (layer 6)
    // never take part.
    const bool math = row_region_test((r->cgwsel >> 4) & 3, inside) && layer < 6 && ((r->cgadsub >> layer) & 1);
    uint16_t addend = r->fixed_colour;
    bool half = false;
    if (math) {
        half = (r->cgadsub & 0x40) != 0;
        if (r->cgwsel & 2) {
            if (sub_code & 0xFF)
                addend = r->cgram[sub_code & 0xFF];
            else
                half = false;  // a transparent sub pixel adds the fixed colour unhalved
        }
    }
    const uint16_t colour = r->cgram[main_code & 0xFF];
    const bool subtract = (r->cgadsub & 0x80) != 0;
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        int v = keep ? channel(colour, i) : 0;
        if (math) {
            v = subtract ? v - channel(addend, i) : v + channel(addend, i);
            if (v < 0) v = 0;
            // Halving comes before the upper clamp, so 31 + 31 gives 31, not 15.
            if (half) v >>= 1;
            if (v > 31) v = 31;
        }
        out |= expand(v, r->brightness) << (16 - 8 * i);
    }
    return out;
}

uint32_t set_pixel_colour(const CaptureSet* set, int32_t width, int32_t column, int32_t row, uint16_t sprite_code) {
    const LineRecord& r = set->lines[row];
    if (column < r.left_bound || column >= r.right_bound) return 0;
    // Rows are packed at the set's own width, not at kFramegenMaxWidth.
    const int32_t at = row * width + column;
    uint16_t main = set->main_plane[at];
    uint16_t sub = set->sub_plane[at];
    // The higher code wins and a tie keeps the background; each screen has its own sprite enable
    // bit.
    if ((r.tm & 0x10) && main < sprite_code) main = sprite_code;
    if ((r.ts & 0x10) && sub < sprite_code) sub = sprite_code;
    const int32_t margin = (width - 256) / 2;
    // At width 342 the margin is 43, so column 0 is screen x -43.
    return row_pixel_colour(&r, row_colour_window(&r, column - margin, margin), main, sub);
}
