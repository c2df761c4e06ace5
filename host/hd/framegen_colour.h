// Colour model of the captured line planes: turns a pixel code into its final
// colour with the register state of the line it was captured on (colour
// window, clip-to-black and prevent-math regions, colour addition or
// subtraction with the fixed colour or the sub screen, halving, brightness).
// Its results equal the PPU renderer's colours bit for bit: the in-between
// synthesis checks every captured image against them.
#pragma once

#include <cstdint>

#include "framegen_history.h"

// Whether screen x (negative in the left margin) lies inside the colour
// window. Window edges at 0 and 255 reach out to cover the margins.
inline bool row_colour_window(const LineRecord* r, int32_t x, int32_t margin) {
    const uint32_t sel = r->window_select;
    const bool e1 = (sel >> 21) & 1, e2 = (sel >> 23) & 1;
    if (!e1 && !e2) return false;
    auto inside = [&](int i, bool invert) {
        int32_t left = r->wh[2 * i], right = r->wh[2 * i + 1];
        if (left == 0) left = -margin;
        if (right == 255) right = 255 + margin;
        return (left <= x && x <= right) != invert;
    };
    const bool w1 = e1 && inside(0, (sel >> 20) & 1);
    const bool w2 = e2 && inside(1, (sel >> 22) & 1);
    if (!e2) return w1;
    if (!e1) return w2;
    switch ((r->window_logic >> 10) & 3) {
    case 0: return w1 || w2;
    case 1: return w1 && w2;
    case 2: return w1 != w2;
    default: return w1 == w2;
    }
}

// Region 0 always, 1 inside the window, 2 outside, 3 never.
inline bool row_region_test(int32_t region, bool inside) {
    switch (region & 3) {
    case 0: return true;
    case 1: return inside;
    case 2: return !inside;
    default: return false;
    }
}

// Each channel rounded to the nearest integer and clamped to 0..255, packed
// as 0x00RRGGBB.
inline uint32_t rgb_pack(float r, float g, float b) {
    auto ch = [](float v) {
        int i = static_cast<int>(v + 0.5f);
        return static_cast<uint32_t>(i < 0 ? 0 : (i > 255 ? 255 : i));
    };
    return ch(r) << 16 | ch(g) << 8 | ch(b);
}

// Colour (0x00RRGGBB) of a main-screen code over a sub-screen code on a line.
uint32_t row_pixel_colour(const LineRecord* r, bool inside, uint16_t main_code, uint16_t sub_code);

// Colour of the captured pixel at (column, row) of a set whose rows are
// `width` codes long, with `sprite_code` put on top where it outranks the
// background (0 or the backdrop code for none). Black outside the line's
// drawn columns.
uint32_t set_pixel_colour(const CaptureSet* set, int32_t width, int32_t column, int32_t row, uint16_t sprite_code);
