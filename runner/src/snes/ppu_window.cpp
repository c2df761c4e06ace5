// Window spans, colour math, brightness and the output row.
#include "ppu.h"
#include "ppu_internal.h"

#include <cstring>

using namespace ppu_detail;

namespace {

// Output pixels of the 256 CGRAM colours at the current brightness. Rebuilt
// when CGRAM or the brightness tables changed since the last row; comparing
// 512 bytes costs far less than converting every pixel.
struct PpuColourCache {
    bool valid;
    // A copy of the brightness table that the pixels were built with; a brightness change shows up
    // as a difference here.
    uint8_t add[63];
    uint16_t cgram[256];
    uint32_t rgb[256];
};
// One cache serves every caller. Static storage starts it zeroed, so valid is false and the first
// call builds it. A returned pointer shows new colours after the next rebuild.
PpuColourCache g_colours;

}  // namespace

const uint32_t* ppu_detail::cgram_pixels(const PpuState* ppu) {
    PpuColourCache& k = g_colours;
    if (!k.valid || std::memcmp(k.cgram, ppu->mem.cgram, sizeof k.cgram) != 0 ||
        std::memcmp(k.add, ppu->bright_add, sizeof k.add) != 0) {
        std::memcpy(k.cgram, ppu->mem.cgram, sizeof k.cgram);
        std::memcpy(k.add, ppu->bright_add, sizeof k.add);
        for (int i = 0; i < 256; i++) {
            uint16_t c = k.cgram[i];
            // Red sits in the low five bits of a CGRAM colour but in bits 16 to 23 of the output:
            // at full brightness 0x001F becomes 0x00FF0000.
            k.rgb[i] = ((uint32_t)k.add[c & 31] << 16) | ((uint32_t)k.add[(c >> 5) & 31] << 8) | k.add[(c >> 10) & 31];
        }
        k.valid = true;
    }
    return k.rgb;
}

namespace {

// Keeps the edges ascending and unique, with count spans between count + 1 edges. Adding 100 to
// {0, 256} gives {0, 100, 256} and two spans; an edge already present or beyond the last one
// changes nothing.
inline void insert_edge(PpuSpans* s, int edge) {
    int n = s->count + 1;  // edges in use
    for (int i = 0; i < n; i++) {
        if (s->edge[i] == edge) return;
        if (s->edge[i] > edge) {
            for (int j = n; j > i; j--) s->edge[j] = s->edge[j - 1];
            s->edge[i] = (int16_t)edge;
            s->count++;
            return;
        }
    }
}

// Spans i with l <= edge[i] and edge[i + 1] <= r + 1.
inline uint8_t covered(const PpuSpans* s, int l, int r) {
    uint8_t bits = 0;
    for (int i = 0; i < s->count; i++)
        if (s->edge[i] >= l && s->edge[i + 1] <= r + 1) bits |= (uint8_t)(1u << i);
    return bits;
}

// True when the line lies in any BG layer's wrap or stretch lines.
bool any_fill_line(const PpuState* ppu, int line) {
    for (int layer = 0; layer < 4; layer++) {
        const uint8_t* w = ppu->wrap_lines[layer];
        const uint8_t* s = ppu->stretch_lines[layer];
        if ((w[0] < w[1] && line >= w[0] && line < w[1]) || (s[0] < s[1] && line >= s[0] && line < s[1])) return true;
    }
    return false;
}

}  // namespace

// Cuts the line at the borders of the enabled windows, marks the spans each window covers, then
// combines the two sets into one bit per span in inside. Two windows add at most four edges,
// giving at most five spans.
void ppu_window_spans(PpuSpans* spans, const PpuState* ppu, int layer, int line, int left, int right) {
    int start = -ppu_layer_margin(ppu, layer, line, left);
    int end = 256 + ppu_layer_margin(ppu, layer, line, right);
    spans->edge[0] = (int16_t)start;
    spans->edge[1] = (int16_t)end;
    spans->count = 1;
    spans->inside = 0;

    int l[2] = {ppu->window_pos[0], ppu->window_pos[2]};
    int r[2] = {ppu->window_pos[1], ppu->window_pos[3]};
    bool stretch = !(start == 0 && end == 256);
    for (int w = 0; w < 2; w++) {
        if (!stretch) break;
        // On a line with margins, a window touching the picture's edge is extended to the margin's
        // edge. With 32-pixel margins, 0 to 255 becomes -32 to 287; otherwise a full-width window
        // would leave the margins outside.
        if (l[w] == 0) l[w] = start;
        if (r[w] == 255) r[w] = end - 1;
    }
    if ((ppu->widen_mask >> layer) & 1) {
        for (int w = 0; w < 2; w++) {
            // An empty window must be skipped: widening 1 to 0 by 32 on each side would turn it
            // into a real one.
            if (!((ppu->widen_flags >> w) & 1) || r[w] < l[w]) continue;
            int nl = l[w] - ppu->margin_left, nr = r[w] + ppu->margin_right;
            l[w] = nl > start ? nl : start;
            r[w] = nr < end - 1 ? nr : end - 1;
        }
    }
    uint32_t nibble = (ppu->window_sel >> (4 * layer)) & 15;
    bool enabled[2] = {(nibble & 2) != 0, (nibble & 8) != 0};
    bool inverted[2] = {(nibble & 1) != 0, (nibble & 4) != 0};
    for (int w = 0; w < 2; w++) {
        if (!enabled[w] || r[w] < l[w]) continue;
        // Borders on the line's own ends are left out, since they would create no new span.
        if (start < l[w]) insert_edge(spans, l[w]);
        if (r[w] + 1 < end) insert_edge(spans, r[w] + 1);
    }
    // One bit per existing span; inversion and the last logic case must not set bits beyond it.
    uint8_t all = (uint8_t)((1u << spans->count) - 1);
    uint8_t bits[2] = {0, 0};
    for (int w = 0; w < 2; w++) {
        if (!enabled[w]) continue;
        if (r[w] >= l[w]) bits[w] = covered(spans, l[w], r[w]);
        // An enabled but empty window has no bits, so inverting it covers the whole line.
        if (inverted[w]) bits[w] ^= all;
    }
    if (enabled[0] && enabled[1]) {
        switch ((ppu->window_logic >> (2 * layer)) & 3) {
        case 0: spans->inside = bits[0] | bits[1]; break;
        case 1: spans->inside = bits[0] & bits[1]; break;
        case 2: spans->inside = bits[0] ^ bits[1]; break;
        default: spans->inside = (uint8_t)(~(bits[0] ^ bits[1]) & all); break;
        }
    } else {
        // With one window enabled the other's bits are 0, so the OR yields the enabled one; with
        // neither, nothing is inside.
        spans->inside = bits[0] | bits[1];
    }
}

void ppu_layer_window_spans(PpuSpans* spans, const PpuState* ppu, int layer, int line) {
    ppu_window_spans(spans, ppu, layer, line, ppu->margin_left, ppu->margin_right);
}

void ppu_full_spans(PpuSpans* spans, const PpuState* ppu, int layer, int line) {
    spans->edge[0] = (int16_t)-ppu_layer_margin(ppu, layer, line, ppu->margin_left);
    spans->edge[1] = (int16_t)(256 + ppu_layer_margin(ppu, layer, line, ppu->margin_right));
    spans->count = 1;
    spans->inside = 0;
}

void ppu_rebuild_brightness(PpuState* ppu) {
    int b = ppu->inidisp & 15;
    // Repeats the top bits to expand five bits to eight, then scales by brightness: 31 becomes
    // 255, and at brightness 7 that is 7 * 255 / 15 = 119.
    auto bright = [b](int v) { return (uint8_t)(b * ((v << 3) | (v >> 2)) / 15); };
    // Indexed by the sum of two five-bit channels, up to 62, so the table itself saturates at 31.
    // The half table takes the same sum and halves it: 61 gives the brightness of 30.
    for (int i = 0; i < 63; i++) ppu->bright_add[i] = bright(i < 31 ? i : 31);
    for (int i = 0; i < 64; i++) ppu->bright_half[i] = bright(i >> 1);
}

void ppu_compose_row(PpuState* ppu, int line, bool sub_drawn) {
    // The pair turns a two-bit region setting and the inside bit into a yes or no through (inside
    // & M) ^ X: 0 is always, 1 inside, 2 outside, 3 never.
    static constexpr uint8_t kM[4] = {0, 1, 1, 0};
    static constexpr uint8_t kX[4] = {1, 0, 1, 0};
    // On HUD band and band-layer lines the colour window covers the whole
    // capacity, and so does a plain one on HUD lines and wrap or stretch lines;
    // there pixels beyond the margin widths show only the layers allowed there.
    PpuSpans spans;
    int cap = ppu->margin_capacity;
    bool hud_bg3 = ppu_hud_bg3_line(ppu, line);
    bool hud_sprites = ppu_hud_sprite_line(ppu, line);
    int band_layer = ppu_band_layer(ppu, line);
    if (hud_bg3 || hud_sprites || band_layer >= 0) {
        ppu_window_spans(&spans, ppu, 5, line, cap, cap);
    } else {
        ppu_layer_window_spans(&spans, ppu, 5, line);
        // Only a single span outside the window can be widened this way, because there are no
        // inner edges or window state to preserve.
        if (cap && spans.count == 1 && !spans.inside && (line < (ppu->hud_lines & 0x7F) || any_fill_line(ppu, line))) {
            spans.edge[0] = (int16_t)-cap;
            spans.edge[1] = (int16_t)(256 + cap);
        }
    }
    uint32_t* out = ppu->output + (size_t)(line - 1) * (ppu->output_pitch / 4) + ppu->margin_capacity;
    const uint16_t* main = ppu->line_buf[kPpuBufMain] + kPpuLineOrigin;
    const uint16_t* sub = ppu->line_buf[kPpuBufSub] + kPpuLineOrigin;
    const uint8_t* add = ppu->bright_add;
    const uint8_t* half = ppu->bright_half;
    int mode = ppu->bgmode & 7;
    bool direct = (ppu->cgwsel & 1) && (mode == 3 || mode == 4 || mode == 7);
    bool tile_palettes = mode == 3 || mode == 4;
    const uint8_t* main_pal = tile_palettes ? direct_palette_row(0) + kPpuLineOrigin : nullptr;
    const uint8_t* sub_pal = tile_palettes ? direct_palette_row(1) + kPpuLineOrigin : nullptr;
    int cfb = ppu->cgwsel >> 6;
    int cmr = (ppu->cgwsel >> 4) & 3;
    uint8_t math_layers = ppu->cgadsub & 0x3F;
    bool subtract = ppu->cgadsub & 0x80;
    bool halve = ppu->cgadsub & 0x40;
    bool add_sub = ppu->cgwsel & 2;
    uint16_t fixed = ppu->fixed_colour;
    int fr = fixed & 31, fg = (fixed >> 5) & 31, fbl = (fixed >> 10) & 31;
    int left = ppu->margin_left, right = ppu->margin_right;

    for (int i = 0; i < spans.count; i++) {
        int inside = (spans.inside >> i) & 1;
        bool keep = (inside & kM[cfb]) ^ kX[cfb];
        bool math = (inside & kM[cmr]) ^ kX[cmr];
        int x0 = spans.edge[i], x1 = spans.edge[i + 1];
        if (x0 < -cap) x0 = -cap;
        if (x1 > 256 + cap) x1 = 256 + cap;
        // Adding or subtracting a zero fixed colour without halving, and with no sub screen drawn,
        // changes nothing, so the cheaper paths suffice.
        bool plain = !math || !math_layers || (fixed == 0 && !halve && !sub_drawn);
        // Outside the kept region the main colour becomes black but can still take part in the
        // math below.
        uint16_t cmask = keep ? 0x7FFF : 0;
        if (plain) {
            if (!keep) {
                for (int x = x0; x < x1; x++) out[x] = 0;
            } else if (!direct) {
                const uint32_t* rgb = cgram_pixels(ppu);
                for (int x = x0; x < x1; x++) out[x] = rgb[main[x] & 0xFF];
            } else {
                for (int x = x0; x < x1; x++) {
                    uint16_t c = word_colour(ppu, main[x], true, main_pal, x) & cmask;
                    out[x] = ((uint32_t)add[c & 31] << 16) | ((uint32_t)add[(c >> 5) & 31] << 8) | add[(c >> 10) & 31];
                }
            }
            continue;
        }
        for (int x = x0; x < x1; x++) {
            uint16_t w = main[x];
            uint16_t c = word_colour(ppu, w, direct, main_pal, x) & cmask;
            int r = c & 31, g = (c >> 5) & 31, b = (c >> 10) & 31;
            // Bits 8 to 11 of a line word name its source layer. Sprites with palettes 0 to 3 are
            // written with 6 instead of 4, and the 0x3F mask has no bit 6, so they skip the math.
            int s = (w >> 8) & 15;
            if (!((math_layers >> s) & 1)) {
                out[x] = ((uint32_t)add[r] << 16) | ((uint32_t)add[g] << 8) | add[b];
                continue;
            }
            int orr, og, ob;
            const uint8_t* table;
            if (add_sub && (sub[x] & 0xFF)) {
                uint16_t o = word_colour(ppu, sub[x], direct, sub_pal, x);
                orr = o & 31, og = (o >> 5) & 31, ob = (o >> 10) & 31;
                table = halve ? half : add;
            } else {
                orr = fr, og = fg, ob = fbl;
                // A transparent sub pixel falls back to the fixed colour, and in that case halving
                // is dropped.
                table = (!add_sub && halve) ? half : add;
            }
            if (subtract) {
                r = r > orr ? r - orr : 0;
                g = g > og ? g - og : 0;
                b = b > ob ? b - ob : 0;
            } else {
                // Sums may reach 62 and are not clamped here; the table lookup does that.
                r += orr, g += og, b += ob;
            }
            out[x] = ((uint32_t)table[r] << 16) | ((uint32_t)table[g] << 8) | table[b];
        }
    }
    int x_first = spans.edge[0] < -cap ? -cap : spans.edge[0];
    int x_end = spans.edge[spans.count] > 256 + cap ? 256 + cap : spans.edge[spans.count];
    // If nothing was composed beyond the margin widths, there is nothing to blank.
    if (x_first >= -left && x_end <= 256 + right) return;
    auto blank_unshown = [&](int from, int to) {
        for (int x = from; x < to; x++) {
            int s = (main[x] >> 8) & 15;
            // Out there a pixel survives only if its source layer is the one that reaches the full
            // capacity on this line: layer 2 for the HUD, tags 4 and 6 for sprites, or the band
            // layer.
            bool shown =
                (hud_bg3 && s == 2) || (hud_sprites && (s == 4 || s == 6)) || (band_layer >= 0 && s == band_layer);
            if (!shown) out[x] = 0;
        }
    };
    // With a capacity of 96 and margins of 32, this covers -96 to -33 and the next call 288 to
    // 351. The limits make a range empty when its side was not extended.
    blank_unshown(x_first, x_end < -left ? x_end : -left);
    blank_unshown(x_first > 256 + right ? x_first : 256 + right, x_end);
}
