// Connected worlds ("QVHWv002"): per-cell materials of a level's background
// layers, with each cell's expected native pixels in a canonical palette,
// and the per-block test of a decoded cell against its world cell.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hd_cache.h"

constexpr uint32_t kHdWorldMaxColumns = 168;
constexpr uint32_t kHdWorldMaxRows = 16;
constexpr size_t kHdWorldHeaderBytes = 32 + 1024;
constexpr size_t kHdWorldCellBytes = 64 + 4096;
constexpr int32_t kHdCaveOriginX = 26880;

struct HdWorldLayer {
    uint32_t columns, rows;
    HdCacheEntry* cells; // columns x rows, row by row
};

struct HdWorld {
    HdWorldLayer layers[3];
    uint32_t palette[256];
};

HdWorld* hd_world_main();
HdWorld* hd_world_cave();

// What the scene frame tells the matcher: the current world, its origin,
// whether matching is active, the frame width and the world position of the
// screen's top-left corner.
struct HdWorldFrame {
    const HdWorld* current;
    int32_t origin_x;
    bool active;
    int32_t frame_width;
    int32_t scene_world_x, scene_world_y;
};
HdWorldFrame* hd_world_frame();

// Parses a world file image into the world; on failure the world's layers
// are freed (the palette keeps what was read) and false returned.
bool hd_world_parse(const uint8_t* data, size_t size, HdWorld* world);
bool hd_world_load(const char* file_name, HdWorld* world);
bool hd_world_load_main();
void hd_world_free(HdWorld* world);
void hd_worlds_free();

// The current world's cell for a 32 x 32 cell of a layer image (layer 0-2,
// cell column and row, layer width and height 256 or 512, the cell's pixels
// and index plane, row length 32), or null; *out_mask gets one bit per
// matching 8 x 8 block (bit c + 4 r).
const HdCacheEntry* hd_world_match(int32_t layer, int32_t column, int32_t row, int32_t layer_width,
                                   int32_t layer_height, const uint32_t* cell_pixels, const uint16_t* cell_index,
                                   uint16_t* out_mask);
