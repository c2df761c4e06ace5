// Margin prefill: when the game's own column streaming was not widened, the
// tiles of the widescreen margins are predicted from the level map in the
// cartridge image with the frame decision's calibration and written into the
// terrain layer's tile cache. On levels with the vertical map layout three
// optional repairs replace what the raw map shows beside walls: wall
// continuation (the default), wall adjacency (QVR1_WS_WALL_ADJACENCY=1) and
// wall seams (QVR1_WS_WALL_SEAMS=1, for one level-data source only).
#pragma once

#include <cstdint>

struct PpuState;
struct WsTraceRecord;

struct WsPrefillInput {
    const PpuState* ppu;
    int terrain_layer;
    int64_t world_x, world_y;   // the terrain layer's presented position
    int64_t scroll_x, scroll_y; // its scroll position
    int64_t margin;
    int64_t origin_x, origin_y; // its tile cache origin
    int32_t layout;             // 1 horizontal, 2 vertical
    uint8_t defs_bank;
    int64_t dx, dy;             // level-map tile offsets
    uint8_t map_bank;
    uint16_t map_address, defs_address;
    int64_t lower, upper;       // the level's camera bounds
    uint16_t char_base;         // the terrain layer's characters (VRAM words)
};

void ws_margin_prefill(const WsPrefillInput& in, WsTraceRecord* trace);

// A probe of the level map read as the vertical layout, with a class cache
// per metatile number: 1 empty, 2 mixed, 3 filled, 0 unreadable.
struct WsMapProbe {
    uint8_t map_bank, defs_bank;
    uint16_t map_address, defs_address;
    uint16_t char_base;
    const uint16_t* vram;
    uint8_t classes[2048];
};

bool ws_map_probe_entry(const WsMapProbe* p, int64_t column, int64_t row, uint16_t* entry);
int ws_map_probe_classify(WsMapProbe* p, int64_t column, int64_t row);
bool ws_row_reaches_content(WsMapProbe* p, bool east, int64_t start, int64_t edge, int64_t row);
bool ws_wall_run_test(WsMapProbe* p, bool east, int64_t mcol, int64_t ecol, int64_t row, int64_t top);
bool ws_find_wall_face(WsMapProbe* p, bool east, int64_t mcol, int64_t ecol, int64_t row, int64_t* column);
bool ws_wall_continuation(int32_t layout, uint8_t map_bank, uint8_t defs_bank, uint16_t map_address,
                          uint16_t defs_address, int side, int64_t mcol, int64_t ecol, int64_t row,
                          const uint16_t* vram, uint16_t char_base, int64_t* column);

// Pairs of horizontally neighbouring filled metatiles and how often each
// occurs; entries are kept with bits 11-13 cleared.
struct WsPairTable {
    struct Pair {
        uint16_t west, east, count;
    } pairs[512];
    uint32_t count;
    uint8_t built;
};

bool ws_pair_table_build(WsPairTable* t, WsMapProbe* p, int64_t first_col, int64_t last_col, int64_t first_row,
                         int64_t last_row);
bool ws_pair_table_step(const WsPairTable* t, uint16_t entry, bool east, uint16_t* out);
bool ws_pair_table_follow(const WsPairTable* t, uint16_t entry, bool east, int steps, uint16_t* out);

bool ws_seam_check_left(const WsMapProbe* p);
bool ws_seam_check_right(const WsMapProbe* p);
bool ws_seam_source_left(int64_t mcol, int64_t row, int64_t ecol, int64_t* source_row);
bool ws_seam_source_right(int64_t mcol, int64_t row, int64_t ecol, int64_t* source_col, int64_t* source_row);
