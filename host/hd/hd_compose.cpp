#include "hd_compose.h"

#include "hd_layer.h"
#include "hd_objects.h"
#include "hd_pack.h"
#include "hd_scene_frame.h"

namespace {

struct Sample {
    uint32_t color, native;
    int32_t depth, layer;
};

int32_t clamp255(int32_t v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
int32_t ch(uint32_t c, int shift) { return (int32_t)((c >> shift) & 0xFF); }

// Per channel clamp(t + a - b), keeping t's alpha.
uint32_t shift_colour(uint32_t t, uint32_t a, uint32_t b) {
    uint32_t out = t & 0xFF000000u;
    for (int s = 0; s <= 16; s += 8) out |= (uint32_t)clamp255(ch(t, s) + ch(a, s) - ch(b, s)) << s;
    return out;
}

} // namespace

uint32_t hd_argb_over(uint32_t a, uint32_t b) {
    const uint32_t A = a >> 24, B = b >> 24;
    if (A == 255) return a;
    if (A == 0) return b;
    if (B == 0) return a;
    const uint32_t c = B * (255 - A), d = A * 255 + c;
    uint32_t out = ((d + 127) / 255) << 24;
    for (int s = 0; s <= 16; s += 8)
        out |= (((a >> s & 0xFF) * A * 255 + (b >> s & 0xFF) * c + d / 2) / d) << s;
    return out;
}

namespace {

// A line's colour math on colour c of a layer (6 and above: none) whose
// native colour is n.
inline uint32_t line_color_math(const HdSceneLine& line, uint32_t c, uint32_t n, int32_t layer) {
    if (layer >= 6) return c;
    const uint8_t math = line.color_math;
    if (!(math >> layer & 1)) return c;
    const bool sub = math & 0x80, half = math & 0x40;
    const uint16_t cd = line.coldata;
    uint32_t out = c & 0xFF000000u;
    // Channels blue (shift 0), green (8), red (16); COLDATA red bits 0-4,
    // green 5-9, blue 10-14.
    const int32_t fixed[3] = {(cd >> 10) & 31, (cd >> 5) & 31, cd & 31};
    for (int i = 0; i < 3; ++i) {
        const int s = 8 * i;
        const int32_t e = ch(n, s) >> 3;
        int32_t v = sub ? e - fixed[i] : e + fixed[i];
        if (v < 0) v = 0;
        if (half) v /= 2;
        if (v > 31) v = 31;
        int32_t detail = ch(c, s) - ch(n, s);
        if (half) detail /= 2;
        out |= (uint32_t)clamp255(((v << 3) | (v >> 2)) + detail) << s;
    }
    return out;
}

// Pixel p at master brightness b (15: full).
inline uint32_t brightness_of(uint32_t b, uint32_t p) {
    if (b >= 15) return p;
    uint32_t out = p & 0xFF000000u;
    for (int s = 0; s <= 16; s += 8) out |= (b * (p >> s & 0xFF) / 15) << s;
    return out;
}

} // namespace

uint32_t hd_apply_color_math(uint32_t c, uint32_t n, int32_t layer, int32_t y) {
    if (y < 0 || y >= kHdSceneLines) return c;
    return line_color_math(hd_scene()->lines[y], c, n, layer);
}

uint32_t hd_apply_brightness(uint32_t p) { return brightness_of(hd_scene()->brightness, p); }

uint32_t hd_material_texel(const HdCacheEntry* e, int32_t x, int32_t y, int32_t sx, int32_t sy, int hd) {
    if (!e || x < 0 || y < 0 || x >= e->native_width || y >= e->native_height) return 0;
    if (hd && e->hd_pixels) return e->hd_pixels[(size_t)(4 * y + sy) * (4 * e->native_width) + 4 * x + sx];
    return e->native_pixels ? e->native_pixels[(size_t)y * e->native_width + x] : 0;
}

const HdCacheEntry* hd_layer_cell_entry(const HdLayerImage* img, int32_t x, int32_t y) {
    const int32_t cell = (y / 32) * kHdLayerCells + x / 32;
    if (!img->connected[cell] || (img->block_mask[cell] >> ((x % 32) / 8 + ((y % 32) / 8) * 4) & 1))
        return img->primary[cell];
    return img->secondary[cell];
}

bool hd_layer_cell_has_hd(const HdLayerImage* img, int32_t x, int32_t y) {
    const HdCacheEntry* e = hd_layer_cell_entry(img, x, y);
    return e && e->hd_pixels;
}

void hd_mirror_margin(int32_t x, int32_t sx, int32_t* out_x, int32_t* out_sx) {
    const HdSceneFrame* f = hd_scene();
    *out_x = x;
    *out_sx = sx;
    if (!f->mirror_margins) return;
    const int32_t m = (f->frame_width - 256) / 2, u = x - m;
    const int32_t c = u > 255 ? 255 : u < 0 ? 15 - u : u;
    if (c == u) return;
    *out_x = m + c;
    if (u < 0) *out_sx = 3 - sx;
}

uint32_t hd_fixed_plate_texel(int32_t x, int32_t y, int32_t sx, int32_t sy) {
    const HdSceneFrame* f = hd_scene();
    const HdPack* pack = hd_pack();
    const uint32_t* plate = f->fixed_plate_kind == 1 ? pack->plate_hoard
                            : f->fixed_plate_kind == 2 ? pack->plate_treehouse
                                                       : nullptr;
    if (!plate) return 0;
    const int32_t col = 4 * x + sx + 2 * (342 - f->frame_width), row = 4 * y + sy;
    if (col < 0 || col >= kHdMaxWidth || row < 0 || row >= kHdMaxHeight) return 0;
    return plate[(size_t)row * kHdMaxWidth + col];
}

bool hd_object_is_overlay(const HdSceneObject* o, int hd) { return hd && hd_scene()->fixed_plate_kind == 1 && o->y < 64; }

bool hd_object_is_hidden(const HdSceneObject* o, int hd) {
    const HdSceneFrame* f = hd_scene();
    return hd && f->fixed_plate_kind == 1 && o->width == 53 && o->height == 60 && o->y >= 128 &&
           o->x < f->frame_width / 2;
}

namespace {

// hd_scene_compose_pixel over a list of the objects to look at, in the order
// they are composed (the last of the object list first); null takes every
// object. Objects left out of the list must be those that do not cover the
// pixel, so that the result is the same.
inline uint32_t compose(int32_t x, int32_t y, int32_t sx, int32_t sy, int hd, uint32_t* hits, uint32_t* misses,
                        const uint8_t* order, int32_t order_count) {
    const HdSceneFrame* f = hd_scene();
    const int32_t fw = f->frame_width;
    const bool treehouse = f->fixed_plate_kind == 2;
    if (treehouse && !hd) return f->native[(size_t)y * fw + x];
    const bool count = hd && sx == 0 && sy == 0;
    const uint32_t P = hd ? hd_fixed_plate_texel(x, y, sx, sy) : 0;
    int32_t mx, msx;
    hd_mirror_margin(x, sx, &mx, &msx);
    const HdSceneLine& line = f->lines[y];
    Sample samples[4];
    int n_samples = 0;
    if (!treehouse) {
        for (int32_t j = 0; j < 3; ++j) {
            if (!(line.tm >> j & 1)) continue;
            const HdLayerImage* img = hd_layer(j);
            if (!img || img->width <= 0 || img->height <= 0) continue;
            const int32_t px = (mx + line.hofs[j] - (fw - 256) / 2) & (img->width - 1);
            const int32_t py = (y + 1 + line.vofs[j]) & (img->height - 1);
            const HdCacheEntry* e = hd_layer_cell_entry(img, px, py);
            const bool use_hd = hd && e && e->hd_pixels;
            const size_t at = (size_t)py * img->width + px;
            const uint32_t N = img->color[at];
            uint32_t C = 0;
            if (use_hd)
                C = hd_material_texel(e, px % 32, py % 32, msx, sy, 1);
            else if (img->primary[(py / 32) * kHdLayerCells + px / 32])
                C = N;
            if (count && N) ++*(use_hd ? hits : misses);
            uint32_t native = 0;
            const uint8_t cg = (uint8_t)img->index[at];
            if (N) {
                const int32_t cell = (py / 32) * kHdLayerCells + px / 32;
                const uint32_t Nc =
                    use_hd && img->connected[cell] && f->canonical_palette ? f->canonical_palette[cg] : N;
                const uint32_t Q = line.cgram[cg];
                C = shift_colour(C, Q, Nc);
                native = Q;
            }
            if (C >> 24) samples[n_samples++] = {C, native, (int32_t)(img->index[at] >> 12), j};
        }
    }
    uint32_t G = 0, g_native = 0, V = 0, v_native = 0;
    int32_t g_depth = 0, g_layer = 4, v_layer = 6;
    const HdObjectList* list = hd_objects();
    const int32_t n_objects = order ? order_count : (int32_t)list->count;
    for (int32_t k = 0; k < n_objects; ++k) {
        const HdSceneObject& o = list->objects[order ? order[k] : (int32_t)list->count - 1 - k];
        const int32_t dx = x - o.x, dy = y - o.y;
        if (dx < 0 || dy < 0 || dx >= o.width || dy >= o.height || hd_object_is_hidden(&o, hd)) continue;
        uint32_t T = hd_material_texel(o.entry, dx, dy, sx, sy, hd);
        const uint32_t nat = hd_material_texel(o.entry, dx, dy, 0, 0, 0);
        if (hd && nat && o.entry && o.entry->object_base)
            T = shift_colour(T, nat, o.entry->object_base[(size_t)dy * o.entry->native_width + dx]);
        if (T >> 24) {
            if (hd_object_is_overlay(&o, hd)) {
                V = hd_argb_over(T, V);
                v_native = nat;
                v_layer = o.color_math_exempt ? 6 : 4;
            } else {
                G = hd_argb_over(T, G);
                g_native = nat;
                g_depth = o.depth;
                g_layer = treehouse || o.color_math_exempt ? 6 : 4;
            }
        }
        if (count && nat) ++*(o.entry && o.entry->hd_pixels ? hits : misses);
    }
    const bool plate_present = (P >> 24) && f->fixed_plate_kind != 0;
    if ((G >> 24) && !plate_present) samples[n_samples++] = {G, g_native, g_depth, g_layer};
    for (int i = 1; i < n_samples; ++i) {
        const Sample s = samples[i];
        int j = i;
        while (j > 0 && samples[j - 1].depth > s.depth) {
            samples[j] = samples[j - 1];
            --j;
        }
        samples[j] = s;
    }
    uint32_t B;
    if (treehouse)
        B = (P >> 24) ? P : f->native[(size_t)y * fw + x];
    else
        B = hd ? f->gradient[4 * y + sy] : line.backdrop;
    for (int i = 0; i < n_samples; ++i)
        B = hd_argb_over(hd_apply_color_math(samples[i].color, samples[i].native, samples[i].layer, y), B);
    if (f->fixed_plate_kind == 1 && (P >> 24)) B = hd_argb_over(P, B);
    if (plate_present && (G >> 24)) B = hd_argb_over(hd_apply_color_math(G, g_native, g_layer, y), B);
    if (V >> 24) B = hd_argb_over(hd_apply_color_math(V, v_native, v_layer, y), B);
    return hd_apply_brightness(B);
}

// What every pixel of one line shares: the frame, the captured line, the
// layer images and the settings the compositor reads on every call.
struct LineContext {
    const HdSceneFrame* f;
    const HdSceneLine* line;
    const HdObjectList* objects;
    const HdLayerImage* img[3];  // null for a layer off the main screen or without an image
    const uint32_t* plate;       // the fixed plate drawn (hoard or treehouse), or null
    int32_t y, fw, margin, plate_shift;
    uint32_t brightness;
    bool treehouse, hoard, mirror;
};

inline void line_context(LineContext& c, int32_t y) {
    const HdSceneFrame* f = hd_scene();
    const HdPack* pack = hd_pack();
    c.f = f;
    c.line = &f->lines[y];
    c.objects = hd_objects();
    c.y = y;
    c.fw = f->frame_width;
    c.margin = (f->frame_width - 256) / 2;
    c.plate_shift = 2 * (342 - f->frame_width);
    c.brightness = f->brightness;
    c.treehouse = f->fixed_plate_kind == 2;
    c.hoard = f->fixed_plate_kind == 1;
    c.mirror = f->mirror_margins;
    c.plate = f->fixed_plate_kind == 1 ? pack->plate_hoard : f->fixed_plate_kind == 2 ? pack->plate_treehouse : nullptr;
    for (int32_t j = 0; j < 3; ++j) {
        const HdLayerImage* img = c.treehouse || !(c.line->tm >> j & 1) ? nullptr : hd_layer(j);
        c.img[j] = img && img->width > 0 && img->height > 0 ? img : nullptr;
    }
}

inline uint32_t line_brightness(const LineContext& c, uint32_t p) { return brightness_of(c.brightness, p); }

// Samples kept in depth order as they are added: a sample goes after every
// one of no greater depth, as the stable sort of the compositor puts it.
// Each field is an array of its own, so that a move reads back a value in
// the width it was written (a whole record read after narrower writes to it
// waits for them to reach the cache).
struct SampleList {
    uint32_t color[4], native[4];
    int32_t depth[4], layer[4];
    int n = 0;
    inline void add(uint32_t c, uint32_t nat, int32_t d, int32_t l) {
        int j = n++;
        while (j > 0 && depth[j - 1] > d) {
            color[j] = color[j - 1];
            native[j] = native[j - 1];
            depth[j] = depth[j - 1];
            layer[j] = layer[j - 1];
            --j;
        }
        color[j] = c;
        native[j] = nat;
        depth[j] = d;
        layer[j] = l;
    }
    // The samples over backdrop b, each through the line's colour math.
    inline uint32_t fold(const HdSceneLine& line, uint32_t b) const {
        for (int i = 0; i < n; ++i) b = hd_argb_over(line_color_math(line, color[i], native[i], layer[i]), b);
        return b;
    }
};

// One layer's texel at the pixel: what both the native check and the HD
// compositions read.
struct LayerTexel {
    const HdLayerImage* img;
    int32_t j, px, py, cell;
    uint32_t N;
    uint16_t index;
};

// The texel source of an HD composition: a row of HD pixels indexed by
// 4 x sy x stride + sub-column, or a colour the same at every sub-pixel.
struct PreparedLayer {
    const uint32_t* hd;  // &hd_pixels[4 cy x stride + 4 cx], null: constant C
    int32_t stride;      // HD row length
    uint32_t C;          // the colour when hd is null (the re-tint already applied)
    uint32_t Q, Nc, native;
    int32_t depth, j;
    bool has_native;
};

struct PreparedObject {
    const uint32_t* hd;  // as PreparedLayer
    int32_t stride;
    uint32_t T;          // the texel when hd is null (the re-tint already applied)
    int32_t depth;
    uint32_t nat, base;
    bool has_base, overlay, exempt;
};

struct PreparedPixel {
    int32_t x, y;
    bool flip;  // the sub-columns mirrored (the hoard scene's left margin)
    PreparedLayer layer[3];
    int32_t n_layers;
    PreparedObject object[128];
    int32_t n_objects;
};

// The pixel's column in the layer images and whether its sub-columns are
// mirrored, as hd_mirror_margin gives them.
inline int32_t mirrored_column(const LineContext& c, int32_t x, bool* flip) {
    *flip = false;
    if (!c.mirror) return x;
    const int32_t u = x - c.margin;
    const int32_t v = u > 255 ? 255 : u < 0 ? 15 - u : u;
    if (v == u) return x;
    *flip = u < 0;
    return c.margin + v;
}

// The layer texels of pixel x (the column already mirrored), in layer order.
inline int32_t layer_texels(const LineContext& c, int32_t mx, LayerTexel* out) {
    int32_t n = 0;
    for (int32_t j = 0; j < 3; ++j) {
        const HdLayerImage* img = c.img[j];
        if (!img) continue;
        LayerTexel& t = out[n++];
        t.img = img;
        t.j = j;
        t.px = (mx + c.line->hofs[j] - c.margin) & (img->width - 1);
        t.py = (c.y + 1 + c.line->vofs[j]) & (img->height - 1);
        t.cell = (t.py / 32) * kHdLayerCells + t.px / 32;
        const size_t at = (size_t)t.py * img->width + t.px;
        t.N = img->color[at];
        t.index = img->index[at];
        __builtin_prefetch(&img->color[at + 32]);
        __builtin_prefetch(&img->index[at + 64]);
    }
    return n;
}

// hd_scene_compose_pixel (x, y, 0, 0, 0) over the listed objects.
inline uint32_t compose_native(const LineContext& c, int32_t x, const LayerTexel* texels, int32_t n_texels,
                               const uint8_t* order, int32_t order_count) {
    if (c.treehouse) return c.f->native[(size_t)c.y * c.fw + x];
    const HdSceneLine& line = *c.line;
    SampleList samples;
    // Without the HD texture a layer's colour is its native colour re-tinted
    // to the line's palette: the line's colour with the native alpha.
    for (int32_t i = 0; i < n_texels; ++i) {
        const LayerTexel& t = texels[i];
        if (!(t.N >> 24) || !t.img->primary[t.cell]) continue;
        const uint32_t Q = line.cgram[(uint8_t)t.index];
        samples.add((t.N & 0xFF000000u) | (Q & 0xFFFFFFu), Q, (int32_t)(t.index >> 12), t.j);
    }
    uint32_t G = 0, g_native = 0;
    int32_t g_depth = 0, g_layer = 4;
    const HdObjectList* list = c.objects;
    for (int32_t k = 0; k < order_count; ++k) {
        const HdSceneObject& o = list->objects[order[k]];
        const uint32_t T = hd_material_texel(o.entry, x - o.x, c.y - o.y, 0, 0, 0);
        if (T >> 24) {
            G = hd_argb_over(T, G);
            g_native = T;
            g_depth = o.depth;
            g_layer = o.color_math_exempt ? 6 : 4;
        }
    }
    if (G >> 24) samples.add(G, g_native, g_depth, g_layer);
    uint32_t B = line.backdrop;
    B = samples.fold(line, B);
    return line_brightness(c, B);
}

// The HD texel source of a cache entry at native (x, y): a pointer to its
// 4 x 4 block of HD pixels, or null with the texel every sub-pixel reads.
inline const uint32_t* texel_source(const HdCacheEntry* e, int32_t x, int32_t y, int32_t* stride, uint32_t* constant) {
    *stride = 0;
    *constant = 0;
    if (!e || x < 0 || y < 0 || x >= e->native_width || y >= e->native_height) return nullptr;
    if (e->hd_pixels) {
        *stride = 4 * e->native_width;
        return e->hd_pixels + (size_t)(4 * y) * (4 * e->native_width) + 4 * x;
    }
    *constant = e->native_pixels ? e->native_pixels[(size_t)y * e->native_width + x] : 0;
    return nullptr;
}

// Fills p for the HD compositions of pixel (x, y) from its layer texels and
// over the listed objects; counts the pixel's hits and misses, which the
// plain path counts at sub-pixel (0, 0).
inline void prepare_pixel(const LineContext& c, PreparedPixel& p, int32_t x, bool flip, const LayerTexel* texels,
                          int32_t n_texels, const uint8_t* order, int32_t order_count, uint32_t* hits,
                          uint32_t* misses) {
    const HdSceneFrame* f = c.f;
    const HdSceneLine& line = *c.line;
    p.x = x;
    p.y = c.y;
    p.flip = flip;
    p.n_layers = 0;
    for (int32_t i = 0; i < n_texels; ++i) {
        const LayerTexel& t = texels[i];
        const HdLayerImage* img = t.img;
        PreparedLayer& l = p.layer[p.n_layers++];
        l.j = t.j;
        const HdCacheEntry* e = hd_layer_cell_entry(img, t.px, t.py);
        const bool use_hd = e && e->hd_pixels;
        const uint32_t N = t.N;
        if (N) ++*(use_hd ? hits : misses);
        const uint8_t cg = (uint8_t)t.index;
        l.Nc = use_hd && img->connected[t.cell] && f->canonical_palette ? f->canonical_palette[cg] : N;
        l.Q = line.cgram[cg];
        l.depth = (int32_t)(t.index >> 12);
        l.has_native = N != 0;
        l.native = N ? l.Q : 0;
        l.hd = nullptr;
        l.stride = 0;
        uint32_t C = 0;
        if (use_hd) {
            uint32_t unused;
            l.hd = texel_source(e, t.px % 32, t.py % 32, &l.stride, &unused);
        } else if (img->primary[t.cell]) {
            C = N;
        }
        l.C = N && !l.hd ? shift_colour(C, l.Q, l.Nc) : C;
    }
    p.n_objects = 0;
    const HdObjectList* list = c.objects;
    for (int32_t k = 0; k < order_count; ++k) {
        const HdSceneObject& o = list->objects[order[k]];
        const int32_t dx = x - o.x, dy = c.y - o.y;
        if (hd_object_is_hidden(&o, 1)) continue;
        PreparedObject& q = p.object[p.n_objects++];
        q.depth = o.depth;
        q.nat = hd_material_texel(o.entry, dx, dy, 0, 0, 0);
        q.has_base = q.nat && o.entry && o.entry->object_base;
        q.base = q.has_base ? o.entry->object_base[(size_t)dy * o.entry->native_width + dx] : 0;
        q.overlay = hd_object_is_overlay(&o, 1);
        q.exempt = o.color_math_exempt != 0;
        q.hd = texel_source(o.entry, dx, dy, &q.stride, &q.T);
        if (!q.hd && q.has_base) q.T = shift_colour(q.T, q.nat, q.base);
        if (q.nat) ++*(o.entry && o.entry->hd_pixels ? hits : misses);
    }
}

// hd_scene_compose_pixel (x, y, sx, sy, 1) from the prepared pixel, without
// counting.
inline uint32_t compose_prepared(const LineContext& c, const PreparedPixel& p, int32_t sx, int32_t sy) {
    const HdSceneLine& line = *c.line;
    const int32_t x = p.x, y = p.y;
    uint32_t P = 0;
    if (c.plate) {
        const int32_t col = 4 * x + sx + c.plate_shift, row = 4 * y + sy;
        if (col >= 0 && col < kHdMaxWidth && row >= 0 && row < kHdMaxHeight) P = c.plate[(size_t)row * kHdMaxWidth + col];
    }
    const int32_t msx = p.flip ? 3 - sx : sx;
    SampleList samples;
    for (int32_t i = 0; i < p.n_layers; ++i) {
        const PreparedLayer& l = p.layer[i];
        uint32_t C = l.C;
        if (l.hd) {
            C = l.hd[(size_t)sy * l.stride + msx];
            if (l.has_native) C = shift_colour(C, l.Q, l.Nc);
        }
        if (C >> 24) samples.add(C, l.native, l.depth, l.j);
    }
    uint32_t G = 0, g_native = 0, V = 0, v_native = 0;
    int32_t g_depth = 0, g_layer = 4, v_layer = 6;
    for (int32_t k = 0; k < p.n_objects; ++k) {
        const PreparedObject& q = p.object[k];
        uint32_t T = q.T;
        if (q.hd) {
            T = q.hd[(size_t)sy * q.stride + sx];
            if (q.has_base) T = shift_colour(T, q.nat, q.base);
        }
        if (T >> 24) {
            if (q.overlay) {
                V = hd_argb_over(T, V);
                v_native = q.nat;
                v_layer = q.exempt ? 6 : 4;
            } else {
                G = hd_argb_over(T, G);
                g_native = q.nat;
                g_depth = q.depth;
                g_layer = c.treehouse || q.exempt ? 6 : 4;
            }
        }
    }
    const bool plate_present = (P >> 24) && c.plate;
    if ((G >> 24) && !plate_present) samples.add(G, g_native, g_depth, g_layer);
    uint32_t B;
    if (c.treehouse)
        B = (P >> 24) ? P : c.f->native[(size_t)y * c.fw + x];
    else
        B = c.f->gradient[4 * y + sy];
    B = samples.fold(line, B);
    if (c.hoard && (P >> 24)) B = hd_argb_over(P, B);
    if (plate_present && (G >> 24)) B = hd_argb_over(line_color_math(line, G, g_native, g_layer), B);
    if (V >> 24) B = hd_argb_over(line_color_math(line, V, v_native, v_layer), B);
    return line_brightness(c, B);
}

} // namespace

uint32_t hd_scene_compose_pixel(int32_t x, int32_t y, int32_t sx, int32_t sy, int hd, uint32_t* hits,
                                uint32_t* misses) {
    return compose(x, y, sx, sy, hd, hits, misses, nullptr, 0);
}

void hd_band_stats_reset(HdBandStats* stats) { *stats = {0, 0, 0, hd_scene()->frame_width, 0, kHdSceneLines, 0}; }

void hd_band_stats_merge(HdBandStats* into, const HdBandStats& part) {
    into->mismatches += part.mismatches;
    into->hits += part.hits;
    into->misses += part.misses;
    if (part.min_x < into->min_x) into->min_x = part.min_x;
    if (part.max_x > into->max_x) into->max_x = part.max_x;
    if (part.min_y < into->min_y) into->min_y = part.min_y;
    if (part.max_y > into->max_y) into->max_y = part.max_y;
}

void hd_scene_render_line_into(uint32_t* out, int32_t y, HdBandStats* stats) {
    if (y < 0 || y >= kHdSceneLines) return;
    LineContext c;
    line_context(c, y);
    const HdSceneFrame* f = c.f;
    const int32_t fw = c.fw, out_w = 4 * fw;
    HdBandStats& st = *stats;
    const HdObjectList* list = c.objects;
    const int32_t count = (int32_t)list->count;
    // The objects the line and each pixel can see, in composition order:
    // all 17 compositions of a pixel look at the same few objects instead of
    // the whole list.
    uint8_t on_line[128], on_pixel[128];
    PreparedPixel prep;
    LayerTexel texels[3];
    int32_t n_line = 0;
    for (int32_t i = count - 1; i >= 0; --i) {
        const HdSceneObject& o = list->objects[i];
        if (y >= o.y && y - o.y < o.height && o.width > 0) on_line[n_line++] = (uint8_t)i;
    }
    for (int32_t x = 0; x < fw; ++x) {
        int32_t n_pixel = 0;
        for (int32_t k = 0; k < n_line; ++k) {
            const HdSceneObject& o = list->objects[on_line[k]];
            if (x >= o.x && x - o.x < o.width) on_pixel[n_pixel++] = on_line[k];
        }
        bool flip = false;
        const int32_t mx = mirrored_column(c, x, &flip);
        const int32_t n_texels = layer_texels(c, mx, texels);
        const uint32_t native = f->native[(size_t)y * fw + x];
        const uint32_t r = compose_native(c, x, texels, n_texels, on_pixel, n_pixel);
        const bool match = ((r ^ native) & 0xFFFFFFu) == 0;
        uint32_t* at = out + (size_t)(4 * y) * out_w + 4 * x;
        if (!match) {
            ++st.mismatches;
            if (x < st.min_x) st.min_x = x;
            if (x > st.max_x) st.max_x = x;
            if (y < st.min_y) st.min_y = y;
            if (y > st.max_y) st.max_y = y;
            for (int32_t sy = 0; sy < 4; ++sy)
                for (int32_t sx = 0; sx < 4; ++sx) at[(size_t)sy * out_w + sx] = native;
            continue;
        }
        prepare_pixel(c, prep, x, flip, texels, n_texels, on_pixel, n_pixel, &st.hits, &st.misses);
        for (int32_t sy = 0; sy < 4; ++sy)
            for (int32_t sx = 0; sx < 4; ++sx) at[(size_t)sy * out_w + sx] = compose_prepared(c, prep, sx, sy);
    }
}

void hd_scene_render_band_into(uint32_t* out, int32_t band, HdBandStats* stats) {
    HdBandStats st;
    hd_band_stats_reset(&st);
    for (int32_t y = band * kHdSceneBandLines; y < (band + 1) * kHdSceneBandLines; ++y)
        hd_scene_render_line_into(out, y, &st);
    if (stats) *stats = st;
}
