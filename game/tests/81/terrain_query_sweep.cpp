// Sweep rules of bank $81: the terrain query. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "tests/81/shape_routines.h"

namespace routine_sweep {
namespace {

using shape_routines::kShapeRoutineCount;
using shape_routines::kShapeRoutines;

// Where the rule puts the level's terrain: the map at $7F:0000 (the map
// pointer DP $D3-$D5, a work-RAM bank as the level set-up leaves it, at
// offset 0 so that every 16-bit cell index reads a seeded cell word) and the
// tile attribute table at $7E:4000 (DP $D7-$D9).
constexpr uint32_t kTerrainMap = 0x7F0000;
constexpr uint16_t kAttributes = 0x4000;

// The level's terrain as Level_SetTilemapPointers and the level data leave
// it, which the handlers and their cell lookups read: D = 0 and DB = $81 as
// the query jumps to a handler, binary mode; a tile-number limit (DP $DB) of
// 16-512 tiles; the map's cell words (the whole bank: any cell index a
// query x and y give lies in it) tile numbers below the limit (one cell in
// eight at or past it, one in eight tile 0) with the mirror bit 14 either
// way; every tile's two attribute bytes a shape number 0-62 (one in four 0:
// no shape, one in four 1 or 5, whose codes with bit 6 the finish tells
// apart ($41, $45); the numbers with bit 5 set the inverted shapes) with
// bits 6 and 7 either way; and the cartridge's terrain tables, which the image leaves
// zero: both shape-routine tables ($81:844B, $81:84C9) each shape number
// one of the 61 shape routines, the per-shape table ($81:8409) seeded class
// bytes, the curve shapes' 16 heights ($81:86E5) 0-31. (Shape number 63 reads past its table: level data does not use it.)
uint16_t terrain_world(RoutineSweep& t, Entry& e) {
    binary_mode(t, e);
    e.d = 0;
    e.db = 0x81;
    const uint16_t limit = static_cast<uint16_t>(16 + t.rng_() % 497);
    t.fix_wram_word(0xDB, limit);
    t.fix_wram_word(0xD3, static_cast<uint16_t>(kTerrainMap & 0xFFFF));
    t.fix_wram_byte(0xD5, static_cast<uint8_t>(kTerrainMap >> 16));
    t.fix_wram_word(0xD7, kAttributes);
    t.fix_wram_word(0xD9, 0x807E);
    for (uint32_t i = 0; i < 0x10000; i += 2) {
        const unsigned kind = static_cast<unsigned>(t.rng_() % 8);
        uint16_t tile = kind == 0   ? static_cast<uint16_t>(limit + t.rng_() % 64)
                        : kind == 1 ? 0
                                    : static_cast<uint16_t>(t.rng_() % limit);
        if (t.rng_() & 1) tile |= 0x4000;
        t.fix_wram_word(kTerrainMap + i, static_cast<uint16_t>(tile | (t.rand16() & 0x8000)));
    }
    for (uint32_t i = 0; i < 2u * limit; ++i) {
        const unsigned kind = static_cast<unsigned>(t.rng_() % 4);
        const uint8_t shape = kind == 0   ? 0
                              : kind == 1 ? ((t.rng_() & 1) ? 1 : 5)
                                          : static_cast<uint8_t>(1 + t.rng_() % 62);
        t.fix_wram_byte(kAttributes + i, static_cast<uint8_t>(shape | (t.rand8() & 0xC0)));
    }
    for (uint32_t n = 0; n < 63; ++n) {
        t.fix_rom_word(0x81844B + 2 * n, static_cast<uint16_t>(kShapeRoutines[t.rng_() % kShapeRoutineCount]->addr));
        t.fix_rom_word(0x8184C9 + 2 * n, static_cast<uint16_t>(kShapeRoutines[t.rng_() % kShapeRoutineCount]->addr));
        t.fix_rom_byte(0x818409 + n, t.rand8());
    }
    for (uint32_t x = 0; x < 16; ++x) t.fix_rom_byte(0x8186E5 + x, static_cast<uint8_t>(t.rng_() % 32));
    return limit;
}

// A slot's y as the handlers read it ($0BC1,X): mostly inside the level
// (0-$1FFF), one seed in eight a little below its bottom (a sprite falling
// out) and one in eight anywhere.
uint16_t terrain_slot_y(RoutineSweep& t) {
    switch (t.rng_() % 8) {
    case 0: return static_cast<uint16_t>(0x10000 - 1 - t.rng_() % 64);
    case 1: return t.rand16();
    default: return static_cast<uint16_t>(t.rng_() % 0x2000);
    }
}

// The cell index of the query point (x, y) in the row-ordered map of
// handlers 2 and 3: 4 x (((y XOR $FFFF) + $7000) AND $FFE0) + (x AND $FFE0)
// / 16, in 16 bits.
uint16_t row_ordered_cell(uint16_t x, uint16_t y) {
    return static_cast<uint16_t>(4 * ((static_cast<uint16_t>((y ^ 0xFFFF) + 0x7000)) & 0xFFE0) + ((x & 0xFFE0) >> 4));
}

// The cell index of the query point in handler 1's map of 16-cell columns:
// the y limited to 0-$01FF (a negative one 0), then (x AND $FFE0) + ((y AND
// $01E0) XOR $01E0) / 16.
uint16_t column_ordered_cell(uint16_t x, uint16_t y) {
    const uint16_t v = (y & 0x8000) ? 0 : y >= 0x01FF ? 0x01FF : y;
    return static_cast<uint16_t>((x & 0xFFE0) + (((v & 0x01E0) ^ 0x01E0) >> 4));
}

// A solid cell of the map at `cell`: a tile below the limit whose two
// attribute bytes are the shape `shape` (no flip bits), and that shape's word
// of the shape-routine table at `table` the full-height routine CODE_81854B
// (a height of 31 in every column), as the level data's solid blocks are.
void solid_cell(RoutineSweep& t, uint16_t limit, uint16_t cell, uint8_t shape, uint32_t table) {
    const uint16_t tile = static_cast<uint16_t>(1 + t.rng_() % (limit - 1));
    t.fix_wram_word(kTerrainMap + cell, tile);
    t.fix_wram_byte(kAttributes + 2u * tile, shape);
    t.fix_wram_byte(kAttributes + 2u * tile + 1, shape);
    t.fix_rom_word(table + 2u * (shape & 0x3F), static_cast<uint16_t>(lbl::CODE_81854B.addr));
}

// An open cell of the map at `cell`: a tile below the limit whose two
// attribute bytes have the shape number 0 (no surface at any x), their flag
// bits either way, the cell mirrored or not, as the level data's open cells
// are.
void empty_cell(RoutineSweep& t, uint16_t limit, uint16_t cell) {
    const uint16_t tile = static_cast<uint16_t>(1 + t.rng_() % (limit - 1));
    t.fix_wram_word(kTerrainMap + cell, static_cast<uint16_t>(tile | ((t.rng_() & 1) ? 0x4000 : 0)));
    t.fix_wram_byte(kAttributes + 2u * tile, static_cast<uint8_t>(t.rand8() & 0xC0));
    t.fix_wram_byte(kAttributes + 2u * tile + 1, static_cast<uint8_t>(t.rand8() & 0xC0));
}

// A terrain handler as the query's tail jump enters it: X the querying
// slot's offset, one of either sprite pass (the sprite code of both type
// dispatches queries the terrain for the slot it runs; the handlers read its
// y at $0BC1,X), also in $08AB; DP $4C the queried x; the level's terrain
// (terrain_world). Handler 1's levels are 512 pixels high: in two seeds of
// three the slot's y lies in them and the query point's cell is open (the
// search down, over the seeded cells below) or solid (the search up).
void terrain_handler_entry(RoutineSweep& t, Entry& e) {
    const uint16_t limit = terrain_world(t, e);
    e.x = sweep_pass_slot(t);
    t.fix_wram_word(0x08AB, e.x);
    const int mode = t.seed_index % 3;
    const uint16_t y = mode == 0 ? terrain_slot_y(t) : static_cast<uint16_t>(t.rng_() % 0x0200);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + e.x), y);
    if (mode == 0) return;
    const uint16_t x = t.rand16();
    t.fix_wram_word(0x4C, x);
    const uint16_t cell = column_ordered_cell(x, y);
    if (mode == 1) empty_cell(t, limit, cell);
    else solid_cell(t, limit, cell, static_cast<uint8_t>(1 + t.rng_() % 62), 0x8184C9);
}

// The handlers of the row-ordered maps meet, in some seeds, the searches
// and the surfaces they answer apart, as the level data gives them.
// Handler 3: the query point in the cell row just below y $0200 (y
// $01E0-$01FF) in a solid block with an empty cell above it: the surface at
// y $01FF, which the handler answers as $0800.
void row_handler_entry(RoutineSweep& t, Entry& e) {
    const uint16_t limit = terrain_world(t, e);
    e.x = sweep_pass_slot(t);
    t.fix_wram_word(0x08AB, e.x);
    uint16_t y = terrain_slot_y(t);
    if (t.seed_index % 4 == 1) {
        y = static_cast<uint16_t>(0x01E0 + t.rng_() % 0x20);
        const uint16_t x = t.rand16();
        t.fix_wram_word(0x4C, x);
        const uint16_t cell = row_ordered_cell(x, y);
        solid_cell(t, limit, cell, static_cast<uint8_t>(1 + t.rng_() % 31), 0x8184C9);
        t.fix_wram_word(kTerrainMap + static_cast<uint16_t>(cell - 0x80), 0);
    }
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + e.x), y);
}

// Handler 2, by seed mod 4: the query point in an upright open cell (the
// search down, the kinds compared), in an inverted solid block (a shape
// number with bit 5: its answer 0, hanging to the cell's bottom) over an
// empty cell, in an upright solid block (the search up), or anywhere.
void hanging_handler_entry(RoutineSweep& t, Entry& e) {
    const uint16_t limit = terrain_world(t, e);
    e.x = sweep_pass_slot(t);
    t.fix_wram_word(0x08AB, e.x);
    const uint16_t y = terrain_slot_y(t);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + e.x), y);
    const uint16_t x = t.rand16();
    t.fix_wram_word(0x4C, x);
    const uint16_t cell = row_ordered_cell(x, y);
    switch (t.seed_index % 4) {
    case 0: empty_cell(t, limit, cell); break;
    case 1:
        solid_cell(t, limit, cell, static_cast<uint8_t>(0x20 | (1 + t.rng_() % 31)), 0x81844B);
        t.fix_wram_word(kTerrainMap + static_cast<uint16_t>(cell + 0x80), 0);
        break;
    case 2: solid_cell(t, limit, cell, static_cast<uint8_t>(1 + t.rng_() % 31), 0x81844B); break;
    default: break;
    }
}

// A cell lookup as its handler calls it: Y a cell index (even: a cell
// word's byte offset), DP $98 the pixel column within the cell 0-31, the
// level's terrain (terrain_world).
void cell_lookup_entry(RoutineSweep& t, Entry& e) {
    terrain_world(t, e);
    e.y = static_cast<uint16_t>(t.rand16() & 0xFFFE);
    t.fix_wram_word(0x98, static_cast<uint16_t>(t.rng_() % 32));
}

// A cell lookup of handler 2 (cell_lookup_entry) whose cell meets the cut at
// 31 in two seeds of three, as the level data's blocks give it: in the
// second an upright block whose shape routine is the full-height one (31,
// kept), in the third an inverted block (a shape number with bit 5) whose
// shape routine answers -1, no surface in the cell (31 - -1 = 32, cut to 31).
void hanging_cell_lookup_entry(RoutineSweep& t, Entry& e) {
    const uint16_t limit = terrain_world(t, e);
    e.y = static_cast<uint16_t>(t.rand16() & 0xFFFE);
    t.fix_wram_word(0x98, static_cast<uint16_t>(t.rng_() % 32));
    const int kind = t.seed_index % 3;
    if (kind == 0) return;
    if (e.y == 0) e.y = 2; // cell index 0 has no shape
    // A constant answer in every column: the cell word's and the attribute bytes' mirror bits
    // either way, as the level data has them.
    const uint16_t tile = static_cast<uint16_t>(1 + t.rng_() % (limit - 1));
    const uint8_t shape = kind == 1 ? static_cast<uint8_t>(1 + t.rng_() % 31) : static_cast<uint8_t>(0x20 | (1 + t.rng_() % 30));
    const KitLabel& routine = kind == 1 ? lbl::CODE_81854B : lbl::CODE_818547;
    t.fix_wram_word(kTerrainMap + e.y, static_cast<uint16_t>(tile | (t.rand16() & 0xC000)));
    t.fix_wram_byte(kAttributes + 2u * tile, static_cast<uint8_t>(shape | (t.rand8() & 0xC0)));
    t.fix_wram_byte(kAttributes + 2u * tile + 1, static_cast<uint8_t>(shape | (t.rand8() & 0xC0)));
    t.fix_rom_word(0x81844B + 2u * shape, static_cast<uint16_t>(routine.addr));
}

constexpr const char* kHandlerWhy =
    "a terrain handler as the query's tail jump enters it: X the querying slot's offset, one of either sprite "
    "pass, also in $08AB (the sprite code queries only for the slot it runs), its y mostly inside the level, "
    "D = 0, DB = $81, binary mode; the level's terrain as the level set-up and the level data leave it: the "
    "map in work RAM (every cell seeded: a tile below the limit, at or past it, or 0, mirrored or not), the "
    "attribute table's shapes 0-62 with their flag bits, the cartridge's shape-routine tables naming the 61 "
    "shape routines, its per-shape class bytes and the curve heights (the image leaves them zero); in two seeds "
    "of three the slot's y inside handler 1's 512 pixels and the query point in an open cell (the search down) "
    "or in a solid block (the search up)";

constexpr const char* kRowHandlerWhy =
    "as the other handlers (a terrain handler as the query's tail jump enters it: X a slot of either sprite "
    "pass, also in $08AB, D = 0, DB = $81, binary mode; the level's terrain of the handlers' rule), and in one "
    "seed of four the query point in a solid block under an empty cell in the cell row below y $0200, whose "
    "surface at y $01FF the handler answers as $0800";

constexpr const char* kHangingHandlerWhy =
    "as the other handlers (a terrain handler as the query's tail jump enters it: X a slot of either sprite "
    "pass, also in $08AB, D = 0, DB = $81, binary mode; the level's terrain of the handlers' rule), and the "
    "query point by seed mod 4 in an upright open cell (the search down), in an inverted solid block (hanging "
    "to the cell's bottom) over an empty cell, in an upright solid block (the search up) or anywhere";

constexpr const char* kLookupWhy =
    "a cell lookup as its terrain handler calls it: Y an even cell index, DP $98 the pixel column 0-31, D = 0, "
    "DB = $81, binary mode; the level's terrain as the handlers' rule gives it (the map's cells, the "
    "attribute table's shapes, the cartridge's shape-routine tables naming the 61 shape routines)";

const RuleFile kRules{
    {.label = "CODE_81800D", .why = kHandlerWhy, .jsl = true, .fix = terrain_handler_entry},
    {.label = "CODE_818168", .why = kHangingHandlerWhy, .jsl = true, .fix = hanging_handler_entry},
    {.label = "CODE_81831B",
     .why = kRowHandlerWhy,
     .jsl = true,
     .fix = row_handler_entry,
     .edges = {{0x818386, Edge::kBranch,
                "the second step down's stop test: the first step's test ($81:836B) let the search on with "
                "bits 1-4 of the index not all 0, the cell lookup between them keeps Y, and adding 128 "
                "leaves those bits as they are, so no cell index reaches this stop"}}},
    {.label = "CODE_8180FF", .why = kLookupWhy, .fix = cell_lookup_entry},
    {.label = "CODE_81828A",
     .why = "as the other cell lookup (a cell lookup as its terrain handler calls it: Y an even cell index, DP $98 "
            "the pixel column 0-31, D = 0, DB = $81, binary mode; the level's terrain of the handlers' rule), and in "
            "one seed of three an upright full-height block at the cell, in another an inverted block whose shape "
            "routine finds no surface: both answers are cut to 31",
     .fix = hanging_cell_lookup_entry},
    {.label = "Collision_GetSurfaceYAtPoint",
     .why = "the query's tail jump through $1B0F: a handler's address there, the handlers stubbed; X a slot "
            "offset of either sprite pass, as the sprite code of both type dispatches (CODE_BF808A, "
            "CODE_BF8171) queries it for the slot it runs (pass_terrain_slot_query; a seeded X is no slot)",
     .jsl = true,
     .fix = pass_terrain_slot_query},
    {.label = "CODE_818003",
     .why = "the query's tail jump through $1B0F: a handler's address there, the handlers stubbed",
     .jsl = true,
     .fix = terrain_handler},
};

} // namespace
} // namespace routine_sweep
