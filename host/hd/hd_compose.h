// The HD scene's pixel compositor: one output pixel from the layer images,
// the object list and the fixed plates in BG mode 1 depth order, with the
// console's fixed-colour math and brightness; native mode reproduces the
// console's own pixel, and the band renderer uses the HD result only where
// that reproduction is exact.
#pragma once

#include <cstdint>

#include "hd_cache.h"

struct HdLayerImage;
struct HdSceneObject;

struct HdBandStats {
    uint32_t mismatches, hits, misses;
    int32_t min_x, max_x, min_y, max_y;
};

uint32_t hd_scene_compose_pixel(int32_t x, int32_t y, int32_t sx, int32_t sy, int hd, uint32_t* hits,
                                uint32_t* misses);
// Renders native lines 14 band .. 14 band + 13 into the HD frame `out`
// (row length 4 x frame width) and fills the band's statistics.
void hd_scene_render_band_into(uint32_t* out, int32_t band, HdBandStats* stats);
// Renders native line y into the HD frame and adds what it found to stats:
// a band's lines one after another give the band's statistics, and so do the
// lines rendered apart, each from reset statistics, merged in any order.
void hd_scene_render_line_into(uint32_t* out, int32_t y, HdBandStats* stats);
// The statistics of a band before its first line.
void hd_band_stats_reset(HdBandStats* stats);
// Adds part's counts to into and widens into's box by part's.
void hd_band_stats_merge(HdBandStats* into, const HdBandStats& part);

uint32_t hd_argb_over(uint32_t a, uint32_t b);
uint32_t hd_apply_color_math(uint32_t c, uint32_t n, int32_t layer, int32_t y);
uint32_t hd_apply_brightness(uint32_t p);
uint32_t hd_material_texel(const HdCacheEntry* e, int32_t x, int32_t y, int32_t sx, int32_t sy, int hd);
const HdCacheEntry* hd_layer_cell_entry(const HdLayerImage* img, int32_t x, int32_t y);
bool hd_layer_cell_has_hd(const HdLayerImage* img, int32_t x, int32_t y);
void hd_mirror_margin(int32_t x, int32_t sx, int32_t* out_x, int32_t* out_sx);
uint32_t hd_fixed_plate_texel(int32_t x, int32_t y, int32_t sx, int32_t sy);
bool hd_object_is_overlay(const HdSceneObject* o, int hd);
bool hd_object_is_hidden(const HdSceneObject* o, int hd);
