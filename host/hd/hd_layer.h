// Background layer decoding and the per-layer tile atlas: the three mode-1
// layers as colour images and index planes (depth, layer, CGRAM index), and
// per 32 x 32 cell the cache entries whose HD textures replace the cell.
#pragma once

#include <cstdint>

#include "hd_cache.h"

constexpr int32_t kHdLayerMax = 512;
constexpr int32_t kHdLayerCells = 16; // cells per side of the largest layer

struct HdLayerImage {
    int32_t width, height;
    uint32_t color[kHdLayerMax * kHdLayerMax];
    uint16_t index[kHdLayerMax * kHdLayerMax];
    HdCacheEntry* primary[kHdLayerCells * kHdLayerCells];
    HdCacheEntry* secondary[kHdLayerCells * kHdLayerCells];
    uint16_t block_mask[kHdLayerCells * kHdLayerCells];
    uint8_t connected[kHdLayerCells * kHdLayerCells];
    uint8_t hash[32]; // all zero: unbuilt
    uint8_t built_connected;
    int32_t world_cell_x, world_cell_y;
    char exported_hash[65];
};

// The layer image of layer 0..2 (allocated on first use), or null.
HdLayerImage* hd_layer(int32_t layer);
// Forgets the three layer images.
void hd_layers_reset();
// Number of atlas rebuilds since the reset.
uint64_t hd_layer_rebuilds();

struct PpuState;
// Decodes the layer and rebuilds its atlas when the picture, the connected
// state or (while matching) the world cell position changed.
void hd_layer_build(const PpuState* ppu, int32_t layer);
// hd_layer_build for layers 0, 1 and 2, with the same results; the decoding
// and the digests run on the band pool.
void hd_layers_build(const PpuState* ppu);
