// Sprite object extraction: the visible OAM sprites grouped into objects
// (same palette and priority, touching or overlapping), each rendered in the
// current and the canonical colours, cropped, given its cache entry, and
// listed by sprite priority rank.
#pragma once

#include <cstdint>

#include "hd_cache.h"

struct PpuState;

struct HdSceneObject {
    int32_t x, y;          // frame x of the left edge (widened frame), screen y of the top
    int32_t width, height; // 1 to 128
    int32_t rank;          // smallest priority rank of its sprites
    int32_t depth;         // 4 x priority + 2 of that sprite
    uint8_t color_math_exempt;
    HdCacheEntry* entry;
};

struct HdObjectList {
    HdSceneObject objects[128];
    uint32_t count;
};

HdObjectList* hd_objects();

void hd_objects_extract(const PpuState* ppu);

int32_t hd_oam_x(const PpuState* ppu, int32_t sprite);
int32_t hd_oam_size(const PpuState* ppu, int32_t sprite);
int32_t hd_oam_first(const PpuState* ppu);
int32_t hd_oam_rank(const PpuState* ppu, int32_t sprite);
bool hd_sprites_groupable(uint16_t a, uint16_t b, bool overlap);
void hd_object_canonical(HdCacheEntry* entry, const uint32_t* canonical);
