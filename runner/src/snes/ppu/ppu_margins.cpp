// Widescreen margins of the line renderer: which layers extend on which
// lines, the span shapes of margin shifts, bands and the HUD split, the
// margin fills of layers that cannot be extended, and the extra-layer slots
// that lift a layer out of the picture into a host buffer.
#include <cstring>

#include "ppu.h"
#include "ppu_internal.h"

using namespace ppu_detail;

namespace {

// The range is half-open, so an equal pair such as 0, 0 holds no line and serves as "off".
inline bool in_range(const uint8_t range[2], int line) { return range[0] < range[1] && line >= range[0] && line < range[1]; }

// Empty or reversed pieces are dropped, so callers can pass the results of their cuts unchecked. A
// ninth span is dropped as well.
inline void add_span(PpuDrawSpans* s, int start, int end, int shift) {
    if (start >= end || s->count >= 8) return;
    s->start[s->count] = (int16_t)start;
    s->end[s->count] = (int16_t)end;
    s->shift[s->count] = (int16_t)shift;
    s->count++;
}

// The five band-shaped spans: [-d, a - d) reads d pixels on, [a - d, a) and
// [b, b + e) stay blank, [a, b) is unchanged, [b + e, 256 + e) reads e back.
void five_spans(PpuDrawSpans* out, int a, int b, int d, int e) {
    // add_span appends, so the count has to restart here; whatever spans the caller had in `out`
    // are replaced. With a = 40, b = 216 and d = e = 48, [-48, -8) shows pixels 0-39, [40, 216)
    // stays in place and [264, 304) shows pixels 216-255.
    out->count = 0;
    add_span(out, -d, a - d, d);
    add_span(out, a, b, 0);
    add_span(out, b + e, 256 + e, -e);
}

// The band of a layer that holds this line, or null.
const PpuBand* line_band(const PpuState* ppu, int layer, int line) {
    // Band 0 wins where both bands of a layer hold the line. An x_start of 0 turns a band off.
    for (int b = 0; b < 2; b++) {
        const PpuBand& band = ppu->bands[b][layer];
        if (band.line_start < band.line_end && line >= band.line_start && line < band.line_end && band.x_start != 0 &&
            band.x_start < band.x_end)
            return &band;
    }
    return nullptr;
}

// Bit 7 of hud_lines is the stretch switch; its low seven bits are a line count, which is why
// other readers mask with 0x7F.
inline bool hud_stretch(const PpuState* ppu) { return (ppu->hud_lines & 0x80) && ppu->margin_capacity; }

// x counts from the picture's left edge and may be negative: kPpuLineOrigin moves it to its place
// in the line. The larger word wins, as in merge_max.
inline void merge_word(uint16_t* target, int x, uint16_t w) {
    uint16_t& t = target[kPpuLineOrigin + x];
    if (w > t) t = w;
}

}  // namespace

int ppu_layer_margin(const PpuState* ppu, int layer, int line, int width) {
    if (width == 0) return 0;  // no margin: nothing to decide
    if (layer < 4) {
        // An extend_mask of 0 sets no restriction; otherwise only layers with their bit set are
        // extended.
        if (ppu->extend_mask && !((ppu->extend_mask >> layer) & 1)) return 0;
        if (((ppu->no_extend_mask | ppu->reflect_mask | ppu->wrap_mask) >> layer) & 1) return 0;
        if (in_range(ppu->no_margin_lines[layer], line) || in_range(ppu->wrap_lines[layer], line) ||
            in_range(ppu->stretch_lines[layer], line))
            return 0;
        // Layer 2 is extended only from bg3_extend_line down, and not at all while that is 0.
        if (layer == 2 && (ppu->bg3_extend_line == 0 || line < ppu->bg3_extend_line)) return 0;
    }
    return width;
}

bool ppu_margin_pixel_allowed(const PpuState* ppu, int layer, int bg_x) {
    if (!ppu->margin_cb || layer > 3) return true;
    int left = ppu->margin_exclusion[layer][0], right = ppu->margin_exclusion[layer][1];
    // With no exclusion set, layer 0 is still kept to the picture's columns 0-255 while layers 1-3
    // are unrestricted. Otherwise left = 8 and right = 16 allow columns 8-239.
    if (left == 0 && right == 0) return layer != 0 || (bg_x >= 0 && bg_x <= 255);
    return bg_x >= left && bg_x < 256 - right;
}

// ---------------------------------------------------------------- spans

bool ppu_bg_draw_spans(PpuDrawSpans* out, const PpuState* ppu, int layer, int line, int screen) {
    return draw_spans(out, ppu, layer, line, screen);
}

// Cuts each span at the picture's edges and shifts only the margin parts, away from the picture.
// With both shifts 16, [-48, 304) becomes [-48, 0) shifted by -16, [0, 256) unshifted and [256,
// 304) shifted by 16. The spans are rebuilt in place, hence the copy. A span wholly in one margin
// gives empty middle and far pieces, which add_span drops.
void ppu_apply_span_shifts(PpuDrawSpans* spans, const PpuState* ppu, int layer) {
    int ls = ppu->margin_shift[layer][0], rs = ppu->margin_shift[layer][1];
    if ((!ls && !rs) || (!ppu->margin_left && !ppu->margin_right)) return;
    PpuDrawSpans in = *spans;
    spans->count = 0;
    for (int i = 0; i < in.count; i++) {
        int s = in.start[i], e = in.end[i], sh = in.shift[i];
        int cut0 = s < 0 ? (e < 0 ? e : 0) : s;      // [s, cut0) lies left of x = 0
        int cut1 = e > 256 ? (s > 256 ? s : 256) : e;  // [cut1, e) lies right of x = 255
        add_span(spans, s, cut0, sh - ls);
        add_span(spans, cut0, cut1, sh);
        add_span(spans, cut1, e, sh + rs);
    }
}

// On false `out` is untouched, so spans worked out earlier stay valid; on true they are replaced.
bool ppu_band_spans(PpuDrawSpans* out, const PpuState* ppu, int layer, int line) {
    const PpuBand* band = line_band(ppu, layer, line);
    if (!band) return false;
    int d = ppu->margin_left, e = ppu->margin_right;
    // A stretched HUD line uses the full capacity on both sides, whatever margins are currently
    // shown.
    if (hud_stretch(ppu)) d = e = ppu->margin_capacity;
    if (!d && !e) return false;
    five_spans(out, band->x_start, band->x_end, d, e);
    return true;
}

bool ppu_bg3_split_spans(PpuDrawSpans* out, const PpuState* ppu, int line, bool one_plain_span) {
    int c = ppu->margin_capacity;
    if (!c || line >= (ppu->hud_lines & 0x7F)) return false;
    // Without the stretch switch, a line whose layer is cut by windows is not split, since the
    // fixed spans would discard those cuts.
    if (!(ppu->hud_lines & 0x80) && !one_plain_span) return false;
    five_spans(out, ppu->hud_left_anchor, ppu->hud_right_anchor, c, c);
    return true;
}

// The lowest-numbered layer with a band on this line, or -1 when there is none or the HUD is not
// stretched.
int ppu_band_layer(const PpuState* ppu, int line) {
    if (!hud_stretch(ppu)) return -1;
    for (int layer = 0; layer < 4; layer++)
        if (line_band(ppu, layer, line)) return layer;
    return -1;
}

bool ppu_hud_bg3_line(const PpuState* ppu, int line) { return hud_stretch(ppu) && line < (ppu->hud_lines & 0x7F); }

bool ppu_hud_sprite_line(const PpuState* ppu, int line) {
    if (!hud_stretch(ppu) || (!ppu->hud_sprite_count[0] && !ppu->hud_sprite_count[1])) return false;
    // Lines from 224 on qualify whatever hud_sprite_lines holds.
    return line >= 224 || line < ppu->hud_sprite_lines;
}

// ---------------------------------------------------------------- margin fills

void ppu_fill_margins_wrap(const PpuState* ppu, int layer, int line, const uint16_t* scratch, uint16_t* target) {
    bool wrap_line = in_range(ppu->wrap_lines[layer], line);
    bool wrap = wrap_line || ((ppu->wrap_mask >> layer) & 1);
    // Lines in wrap_lines fill the full capacity; layers chosen by mask fill only the current
    // margins.
    int left = wrap_line ? ppu->margin_capacity : ppu->margin_left;
    int right = wrap_line ? ppu->margin_capacity : ppu->margin_right;
    const uint16_t* src = scratch + kPpuLineOrigin;
    uint16_t* dst = target + kPpuLineOrigin;
    merge_max(dst, src, 256);
    if (wrap) {
        merge_max(dst - left, src + 256 - left, left);  // x < 0 shows x + 256
        merge_max(dst + 256, src, right);               // x >= 256 shows x - 256
        return;
    }
    // Reflection turns on the edge pixel without repeating it: x = -1 shows pixel 1 and x = 256
    // shows pixel 254.
    for (int x = -left; x < 0; x++) merge_word(target, x, src[-x]);
    for (int x = 256; x < 256 + right; x++) merge_word(target, x, src[510 - x]);
}

void ppu_fill_margins_stretch(const PpuState* ppu, const uint16_t* scratch, uint16_t* target) {
    int cap = ppu->margin_capacity;
    const uint16_t* src = scratch + kPpuLineOrigin;
    for (int x = -cap; x < 256 + cap; x++) {
        // Spreads the 256 picture pixels over the whole widened line. With cap = 48 (352 pixels),
        // x = -48 reads pixel 0, x = 128 reads 128 and x = 303 reads 255.
        int from = ((x + cap) * 256) / (2 * cap + 256);
        from = from < 0 ? 0 : (from > 255 ? 255 : from);
        merge_word(target, x, src[from]);
    }
}

void ppu_fill_margins_mirror_range(const PpuState* ppu, int layer, int line, const uint16_t* scratch,
                                   uint16_t* target) {
    // A layer that may not extend on this line gets a margin of 0, so the loop then covers just
    // the picture.
    int i0 = -ppu_layer_margin(ppu, layer, line, ppu->margin_left);
    int i1 = 256 + ppu_layer_margin(ppu, layer, line, ppu->margin_right);
    int x0 = ppu->mirror_x0[layer], x1 = ppu->mirror_x1[layer];
    bool edge = (ppu->edge_fill_mask >> layer) & 1;
    const uint16_t* src = scratch + kPpuLineOrigin;
    for (int x = i0; x < i1; x++) {
        int from = x;
        if (x < (x0 < 0 ? x0 : 0)) {
            // This mirror repeats the pixel at its axis: with x0 = -8, x = -9 shows -8 and x = -10
            // shows -7. A source outside [i0, i1) is refused and the pixel keeps its own word.
            int m = 2 * x0 - 1 - x;
            if (m >= i0 && m < i1) from = m;
        } else if (x >= 256 && edge) {
            // Edge fill takes precedence over the right-hand mirror and repeats the picture's last
            // pixel.
            from = 255;
        } else if (x >= 256 && x >= x1) {
            int m = 2 * x1 - 1 - x;
            if (m >= i0 && m < i1) from = m;
        }
        merge_word(target, x, src[from]);
    }
}

// ---------------------------------------------------------------- extra layers

uint16_t* ppu_layer_target(PpuState* ppu, int layer, int screen, int line, uint16_t* target) {
    (void)screen;
    // Overlay rows count from 0 and lines from 1, hence line - 1. Without an active overlay the
    // caller gets its own target back and draws straight into it.
    if (layer < 0 || layer > 3 || !ppu_overlay_active(ppu, layer, line - 1)) return target;
    uint16_t* work = ppu->line_buf[kPpuBufExtra0 + layer];
    // The scratch line must start empty: old words would win the later maximum and show up in the
    // host buffer. It is shared by both screens, so a layer has to be merged before its target is
    // requested again.
    std::memset(work, 0, sizeof ppu->line_buf[0]);
    return work;
}

void ppu_merge_layer_target(PpuState* ppu, int layer, int screen, int line, uint16_t* work, uint16_t* target) {
    // The host buffer takes the layer from screen 0 only.
    if (screen == 0) ppu_emit_extra_layer(ppu, layer, line);
    const OverlayRect& r = ppu->overlay[layer];
    int skip0 = kPpuLineWords, skip1 = kPpuLineWords;  // withheld entries [skip0, skip1)
    // An exclusive overlay keeps its columns out of the picture, so they appear only in the host
    // buffer.
    if (r.exclusive & 1) {
        skip0 = r.x0 + kPpuLineOrigin;
        skip1 = r.x1 + kPpuLineOrigin;
    }
    if (skip0 >= kPpuLineWords) {
        merge_max(target, work, kPpuLineWords);
        return;
    }
    merge_max(target, work, skip0);
    merge_max(target + skip1, work + skip1, kPpuLineWords - skip1);
}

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
    // Both ends are exclusive, and an empty rectangle counts as inactive.
    return r.x0 < r.x1 && r.y0 < r.y1 && row >= r.y0 && row < r.y1;
}

uint32_t ppu_overlay_colour(const PpuState* ppu, uint16_t word) {
    uint8_t index = (uint8_t)word;
    // Colour index 0 is transparent and gives 0, alpha included; other indexes come out opaque.
    if (!index) return 0;
    return 0xFF000000u | cgram_pixels(ppu)[index];
}

void ppu_emit_extra_layer(PpuState* ppu, int slot, int line) {
    int row = line - 1;
    if (!ppu_overlay_active(ppu, slot, row)) return;
    const OverlayRect& r = ppu->overlay[slot];
    int width = (int)(ppu->extra_len[slot] / 4);
    // The picture is centred in the host row: 1408 bytes are 352 pixels, so m = 48 and x = -48
    // lands in column 0. A row narrower than 256 pixels has no margin and is clipped on the right.
    int m = (width - 256) / 2;
    if (m < 0) m = 0;
    int xa = r.x0 > -m ? r.x0 : -m;
    int xb = r.x1 < width - m ? r.x1 : width - m;  // exclusive
    // A clipped rectangle reaching outside x = -96 to 351 skips the whole row rather than being
    // cut further.
    if (xa >= xb || xa < -96 || xb - 1 > 351) return;
    uint32_t* dst = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(ppu->extra_buf[slot]) +
                                                (size_t)row * ppu->extra_len[slot]) +
                    m;
    const uint16_t* work = ppu->line_buf[kPpuBufExtra0 + slot] + kPpuLineOrigin;
    const uint32_t* rgb = cgram_pixels(ppu);
    for (int x = xa; x < xb; x++) {
        uint8_t index = (uint8_t)work[x];
        // Transparent pixels are written too, so the rectangle fully replaces what the row held
        // there.
        dst[x] = index ? 0xFF000000u | rgb[index] : 0;
    }
}
