// Margin prefill from the level map, with the wall repairs of vertical-layout
// levels. The thresholds and the seam tables are the game's and are kept as
// they stand.
#include "margin_prefill.h"

#include <cstring>

#include "util/env.h"
#include "level_map.h"
#include "snes/ppu/ppu.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "ws_trace.h"

namespace {

// The row-major layout with 64 metatiles a row, which is where the limits of 63 for columns and
// 511 for rows come from.
constexpr int kVertical = 2;

// Wall-seam tables of the one level-data source they apply to (map bank $E9,
// definitions bank $D0, both addresses 0).
constexpr uint16_t kSeamLeftCheck[12][2] = {
    {0x40CB, 0x4040}, {0x4001, 0x00CA}, {0x40CB, 0x408C}, {0x4008, 0x4040}, {0x0100, 0x00CA}, {0x0109, 0x408C},
    {0x0112, 0x4040}, {0x010A, 0x00CA}, {0x00FE, 0x408C}, {0x0034, 0x4040}, {0x010A, 0x00CA}, {0x00FE, 0x408C},
};  // columns 28, 29 of rows 316-327
// Whole map words, flip bits included, compared exactly by ws_seam_check_right.
constexpr uint16_t kSeamRightCheck[12][3] = {
    {0x0007, 0x0000, 0x0000}, {0x4001, 0x0000, 0x0000}, {0x40CB, 0x0000, 0x0000}, {0x4008, 0x0000, 0x0000},
    {0x40CB, 0x4040, 0x0001}, {0x4001, 0x00CA, 0x00CB}, {0x40CB, 0x408C, 0x0008}, {0x4008, 0x4040, 0x0001},
    {0x0100, 0x00CA, 0x00CB}, {0x0109, 0x408C, 0x0008}, {0x0112, 0x4040, 0x0001}, {0x010A, 0x00CA, 0x00CB},
};  // columns 28, 29, 30 of rows 312-323
// column is the leftmost of three neighbouring map columns in that row; expected holds the words
// that must stand there before the row may serve as a source.
struct SeamSource {
    int16_t column, row;
    uint16_t expected[3];
};
// Indexed by margin row minus 313, so the order of the entries matters and repeated entries are
// needed.
constexpr SeamSource kSeamRightSources[10] = {
    {50, 307, {0x4001, 0x0040, 0x4040}}, {50, 308, {0x40CB, 0x40CA, 0x00CA}}, {50, 306, {0x4008, 0x008C, 0x408C}},
    {50, 308, {0x40CB, 0x40CA, 0x00CA}}, {50, 307, {0x4001, 0x0040, 0x4040}}, {50, 308, {0x40CB, 0x40CA, 0x00CA}},
    {50, 306, {0x4008, 0x008C, 0x408C}}, {50, 310, {0x0100, 0x0040, 0x4040}}, {50, 311, {0x0109, 0x010A, 0x410A}},
    {32, 300, {0x0112, 0x00FE, 0x40D9}},
};  // margin rows 313-322

bool in_columns(int64_t c) { return c >= 0 && c <= 63; }
// The margin column lies beyond the edge column, on the side's far side.
bool beyond(bool east, int64_t mcol, int64_t ecol) { return east ? mcol > ecol : mcol < ecol; }
bool in_rows(int64_t r) { return r >= 0 && r <= 511; }

// Uncached classification with a given layout, as the wall continuation
// uses it: 1 empty, 3 filled, 2 mixed, 0 unreadable.
int classify_raw(int32_t layout, uint8_t map_bank, uint8_t defs_bank, uint16_t map_address, uint16_t defs_address,
                 int64_t col, int64_t row, const uint16_t* vram, uint16_t char_base) {
    // Negative positions must be refused before the casts, which would turn them into huge
    // unsigned ones.
    if (col < 0 || row < 0) return 0;
    bool blank = false, solid = false;
    if (!stream_metatile_blank_test((uint8_t)layout, map_bank, defs_bank, map_address, defs_address, (uint32_t)col,
                                    (uint32_t)row, vram, 32768, char_base, &blank, &solid))
        return 0;
    return blank ? 1 : (solid ? 3 : 2);
}

} // namespace

bool ws_map_probe_entry(const WsMapProbe* p, int64_t column, int64_t row, uint16_t* entry) {
    if (column < 0 || column >= 64 || row < 0 || row >= 512) return false;
    return stream_map_word_at(p->map_bank, p->map_address, (uint32_t)column, (uint32_t)row, entry);
}

// Classes are cached by the low 11 bits of the map word, the part that selects the definition.
// Flips only move the 16 tiles around, so $40CB and $00CB share one class. 0 marks an empty slot,
// so an unreadable metatile is not stored and is tried again. The cache holds for one set of
// definitions and VRAM characters.
int ws_map_probe_classify(WsMapProbe* p, int64_t column, int64_t row) {
    uint16_t entry;
    if (!ws_map_probe_entry(p, column, row, &entry)) return 0;
    uint8_t& cached = p->classes[entry & 0x7FF];
    if (cached) return cached;
    const int c = classify_raw(kVertical, p->map_bank, p->defs_bank, p->map_address, p->defs_address, column, row,
                               p->vram, p->char_base);
    if (c == 0) return 0;
    cached = (uint8_t)c;
    return c;
}

namespace {

// A wall face is an empty cell at a with two filled cells, b and c, behind it.
bool row_is_wall_face(WsMapProbe* p, int64_t a, int64_t b, int64_t c, int64_t row) {
    return ws_map_probe_classify(p, a, row) == 1 && ws_map_probe_classify(p, b, row) == 3 &&
           ws_map_probe_classify(p, c, row) == 3;
}

} // namespace

// Walks from an empty margin cell towards the picture and succeeds at the first cell that is
// filled or mixed. East with start 30 and edge 27 looks at columns 29, 28 and 27; an unreadable
// cell ends the walk with false.
bool ws_row_reaches_content(WsMapProbe* p, bool east, int64_t start, int64_t edge, int64_t row) {
    if (ws_map_probe_classify(p, start, row) != 1) return false;
    if (!beyond(east, start, edge)) return false;  // the start is the edge, and it is empty
    const int64_t step = east ? -1 : 1;
    for (int64_t c = start + step;; c += step) {
        const int k = ws_map_probe_classify(p, c, row);
        if (k == 0) return false;
        if (k != 1) return true;
        // Tested after the class, so the edge column itself can still count as content.
        if (c == edge) return false;
        if (!in_columns(c + step)) return false;
    }
}

// Accepts a margin cell in two ways: its column is empty from top down to row, or at least four
// adjoining rows, this one included, run through empty cells into content. A negative top, or one
// below row, leaves just the second way.
bool ws_wall_run_test(WsMapProbe* p, bool east, int64_t mcol, int64_t ecol, int64_t row, int64_t top) {
    if (!in_columns(mcol) || !in_columns(ecol) || !in_rows(row) || !beyond(east, mcol, ecol)) return false;
    if (top >= 0 && top <= row) {
        bool empty = true;
        for (int64_t r = top; r <= row && empty; ++r) empty = ws_map_probe_classify(p, mcol, r) == 1;
        if (empty) return true;
    }
    if (!ws_row_reaches_content(p, east, mcol, ecol, row)) return false;
    int count = 1;
    // The run has to be unbroken: the first failing row ends the count in that direction, and at
    // most 16 rows are tried each way.
    for (int64_t r = row - 1; r >= 0 && r >= row - 16; --r) {
        if (!ws_row_reaches_content(p, east, mcol, ecol, r)) break;
        ++count;
    }
    for (int64_t r = row + 1; r <= 511 && r <= row + 16; ++r) {
        if (!ws_row_reaches_content(p, east, mcol, ecol, r)) break;
        ++count;
    }
    return count >= 4;
}

// Finds the first filled column between the margin cell and the edge, edge included, with nothing
// but empty cells before it. A mixed cell on the way ends the search, because its shape cannot
// simply be continued outwards.
bool ws_find_wall_face(WsMapProbe* p, bool east, int64_t mcol, int64_t ecol, int64_t row, int64_t* column) {
    if (!in_columns(mcol) || !in_columns(ecol) || !in_rows(row) || !beyond(east, mcol, ecol)) return false;
    if (ws_map_probe_classify(p, mcol, row) != 1) return false;
    const int64_t step = east ? -1 : 1;
    int64_t d = -1;
    for (int64_t c = mcol + step;; c += step) {
        const int k = ws_map_probe_classify(p, c, row);
        if (k == 3) {
            d = c;
            break;
        }
        if (k != 1 || c == ecol) return false;
    }
    // The face needs a second column behind it, which would lie outside the map here.
    if ((east && d == 0) || (!east && d == 63)) return false;
    const int64_t e = d + step;
    if (!row_is_wall_face(p, mcol, d, e, row)) return false;
    // One adjoining row must show the same pattern in the same columns, so a single filled row is
    // not taken for a wall.
    const bool above = row > 0 && row_is_wall_face(p, mcol, d, e, row - 1);
    const bool below = row < 511 && row_is_wall_face(p, mcol, d, e, row + 1);
    if (!above && !below) return false;
    *column = d;
    return true;
}

// The simpler test, used without the adjacency mode; it classifies through the given addresses and
// needs no probe. The two sides differ: on the west the edge column itself must be filled, while
// on the east the search runs from the margin inwards to the edge and takes the first filled
// column.
bool ws_wall_continuation(int32_t layout, uint8_t map_bank, uint8_t defs_bank, uint16_t map_address,
                          uint16_t defs_address, int side, int64_t mcol, int64_t ecol, int64_t row,
                          const uint16_t* vram, uint16_t char_base, int64_t* column) {
    if (layout != kVertical || (side != 0 && side != 1)) return false;
    const bool east = side == 1;
    if (!beyond(east, mcol, ecol)) return false;
    auto cls = [&](int64_t c, int64_t r) {
        return classify_raw(layout, map_bank, defs_bank, map_address, defs_address, c, r, vram, char_base);
    };
    if (cls(mcol, row) != 1) return false;
    int64_t wall = -1;
    if (!east) {
        if (cls(ecol, row) != 3) return false;
        wall = ecol;
    } else {
        for (int64_t c = mcol - 1; c >= ecol; --c) {
            const int k = cls(c, row);
            if (k == 0) return false;
            if (k == 3) {
                wall = c;
                break;
            }
            if (k != 1) return false;
        }
        if (wall < 0) return false;
    }
    // The row itself counts as one, so either the row above or the row below has to show the same
    // empty and filled pair.
    int count = 1;
    if (row > 0 && cls(mcol, row - 1) == 1 && cls(wall, row - 1) == 3) ++count;
    if (cls(mcol, row + 1) == 1 && cls(wall, row + 1) == 3) ++count;
    if (count < 2) return false;
    *column = wall;
    return true;
}

// Counts which filled metatiles stand side by side in columns a to b of rows c to d, both ends
// included. On a refused range or an unreadable cell built stays 0, and ws_pair_table_step then
// refuses the table.
bool ws_pair_table_build(WsPairTable* t, WsMapProbe* p, int64_t a, int64_t b, int64_t c, int64_t d) {
    t->count = 0;
    t->built = 0;
    if (!(a >= 0 && a < b && b <= 63 && c >= 0 && c <= d && d <= 511 && d - c < 8)) return false;
    for (int64_t row = c; row <= d; ++row)
        for (int64_t j = a; j < b; ++j) {
            uint16_t w, e;
            if (!ws_map_probe_entry(p, j, row, &w) || !ws_map_probe_entry(p, j + 1, row, &e)) return false;
            if (ws_map_probe_classify(p, j, row) != 3 || ws_map_probe_classify(p, j + 1, row) != 3) continue;
            // Keeps the definition index and the two flips, the bits that decide the picture;
            // ws_pair_table_step masks its key the same way, or lookups would miss.
            w &= 0xC7FF;
            e &= 0xC7FF;
            uint32_t k = 0;
            while (k < t->count && !(t->pairs[k].west == w && t->pairs[k].east == e)) ++k;
            if (k == t->count) {
                // At most 63 pairs a row over 8 rows make 504, so a permitted range fits the
                // table.
                if (t->count == 512) return false;
                t->pairs[t->count++] = WsPairTable::Pair{w, e, 0};
            }
            ++t->pairs[k].count;
        }
    t->built = 1;
    return true;
}

// Returns the most frequent neighbour on the wanted side, and nothing when two share the highest
// count. With counts 3, 3 and 4 the tie is cleared by the 4, which wins.
bool ws_pair_table_step(const WsPairTable* t, uint16_t entry, bool east, uint16_t* out) {
    if (!t->built) return false;
    const uint16_t key = entry & 0xC7FF;
    int best = -1;
    uint16_t neighbour = 0;
    bool tie = false;
    for (uint32_t k = 0; k < t->count; ++k) {
        const WsPairTable::Pair& pr = t->pairs[k];
        if ((east ? pr.west : pr.east) != key) continue;
        const uint16_t other = east ? pr.east : pr.west;
        if (pr.count > best) {
            best = pr.count;
            neighbour = other;
            tie = false;
        } else if (pr.count == best && other != neighbour) {
            tie = true;
        }
    }
    if (best < 0 || tie) return false;
    *out = neighbour;
    return true;
}

// Repeats the step, feeding each neighbour in as the next key; one missing or tied link fails the
// whole chain and leaves out unwritten.
bool ws_pair_table_follow(const WsPairTable* t, uint16_t entry, bool east, int steps, uint16_t* out) {
    if (steps < 1 || steps > 64) return false;
    uint16_t e = entry;
    for (int i = 0; i < steps; ++i)
        if (!ws_pair_table_step(t, e, east, &e)) return false;
    *out = e;
    return true;
}

bool ws_seam_check_left(const WsMapProbe* p) {
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 2; ++c) {
            uint16_t e;
            if (!ws_map_probe_entry(p, 28 + c, 316 + r, &e) || e != kSeamLeftCheck[r][c]) return false;
        }
    return true;
}

bool ws_seam_check_right(const WsMapProbe* p) {
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 3; ++c) {
            uint16_t e;
            if (!ws_map_probe_entry(p, 28 + c, 312 + r, &e) || e != kSeamRightCheck[r][c]) return false;
        }
    for (const SeamSource& s : kSeamRightSources)
        for (int c = 0; c < 3; ++c) {
            uint16_t e;
            if (!ws_map_probe_entry(p, s.column + c, s.row, &e) || e != s.expected[c]) return false;
        }
    return true;
}

// Rows 316 to 322 repeat the three source rows 325 to 327: row 320 gives 325 + 4 % 3 = 326. The
// caller supplies source column 28, and ws_seam_check_left has already verified these cells.
bool ws_seam_source_left(int64_t mcol, int64_t row, int64_t ecol, int64_t* source_row) {
    if (mcol != 28 || ecol != 29 || row < 316 || row > 322) return false;
    *source_row = 325 + (row - 316) % 3;
    return true;
}

bool ws_seam_source_right(int64_t mcol, int64_t row, int64_t ecol, int64_t* source_col, int64_t* source_row) {
    if (ecol != 28 || (mcol != 29 && mcol != 30) || row < 313 || row > 322) return false;
    // Margin column 30 in row 315 uses entry 2 and reads column 52 of row 306, the third expected
    // word of that entry.
    const SeamSource& s = kSeamRightSources[row - 313];
    *source_col = s.column + (mcol - 28);
    *source_row = s.row;
    return true;
}

// Fills the margin columns of the terrain layer's cache. For each tile the plain map entry comes
// first, a continued wall may replace it, and a seam repair may replace both, so the order of the
// steps sets their priority.
void ws_margin_prefill(const WsPrefillInput& in, WsTraceRecord* trace) {
    const uint16_t* vram = in.ppu->mem.vram;
    // 1. The blank tile.
    uint32_t blank_index = 0;
    // Without a blank character in VRAM, character 0 stands in for tiles that cannot be read.
    if (!stream_vram_find_blank_tile(vram, 32768, in.char_base, &blank_index)) blank_index = 0;
    const uint16_t blank = (uint16_t)blank_index;

    // 2. Columns beyond the visible ones on each side.
    const int64_t m = in.margin;
    // The margins get 8 extra pixels on each side. With world_x and scroll_x both 1000 and margin
    // 64, the range is 928 to 1327, the visible tiles are 125 to 156, and each side gets 9
    // columns.
    const int64_t x0 = in.world_x <= m + 8 ? 0 : in.world_x - m - 8, x1 = in.world_x + m + 8 + 255;
    const int64_t ux0 = in.scroll_x / 8, ux1 = (in.scroll_x + 255) / 8;
    const int64_t west = ux0 - x0 / 8 > 0 ? ux0 - x0 / 8 : 0, east_count = x1 / 8 - ux1 > 0 ? x1 / 8 - ux1 : 0;
    if (trace) {
        trace->margin_tiles = (int32_t)(west > east_count ? west : east_count);
        trace->prefill = 1;
    }

    // 3. Repair modes and the probe.
    const bool adjacency = in.layout == kVertical && env_is_one("QVR1_WS_WALL_ADJACENCY");
    const bool seams = in.layout == kVertical && in.map_bank == 0xE9 && in.defs_bank == 0xD0 && in.map_address == 0 &&
                       in.defs_address == 0 && env_is_one("QVR1_WS_WALL_SEAMS");
    // Static storage is shared by successive calls, so two calls must not run at the same time and
    // each one has to refill every field.
    static WsMapProbe probe;
    static WsPairTable pairs;
    probe.map_bank = in.map_bank;
    probe.defs_bank = in.defs_bank;
    probe.map_address = in.map_address;
    probe.defs_address = in.defs_address;
    probe.char_base = in.char_base;
    probe.vram = vram;
    // The classes depend on VRAM characters and the level source, either of which may differ from
    // the last call.
    std::memset(probe.classes, 0, sizeof probe.classes);
    pairs.count = 0;
    pairs.built = 0;
    // The pair table is built at the first wall found and tried once a call, even if that fails.
    bool pairs_tried = false;
    const bool seam_west = seams && ws_seam_check_left(&probe);
    const bool seam_east = seams && ws_seam_check_right(&probe);

    // 4. Map-space extents.
    const int64_t ybase = in.scroll_y + in.dy * 8;
    const int64_t xlo = in.lower + in.dx * 8, xhi = in.upper + in.dx * 8 + 255;
    const int64_t ox8 = in.origin_x / 8, oy8 = in.origin_y / 8;

    // 5. Every margin tile.
    for (int side = 0; side < 2; ++side) {
        const bool east = side == 1;
        const int64_t count = east ? east_count : west;
        const int64_t edge = east ? ux1 : ux0;
        const int64_t edge_map = edge + in.dx;
        for (int64_t n = 0; n < count; ++n) {
            const int64_t tx = east ? ux1 + 1 + n : ux0 - 1 - n;
            if (tx < 0) continue;
            const int64_t mapx = tx + in.dx;
            // The 224 visible lines are 28 tile rows; the range adds a row above and two below,
            // which covers a picture that starts partway through a tile.
            for (int r = -1; r <= 29; ++r) {
                const int64_t ty = in.world_y / 8 + r;
                if (ty < 0) continue;
                const int64_t mapy = ty + in.dy;
                uint16_t entry = blank;
                if (mapx >= 0 && mapy >= 0 && mapx <= 0xFFFFFFFF && mapy <= 0xFFFFFFFF) {
                    uint16_t e;
                    if (stream_map_tile_at((uint8_t)in.layout, in.map_bank, in.defs_bank, in.map_address,
                                           in.defs_address, (uint32_t)mapx, (uint32_t)mapy, &e))
                        entry = e;
                }
                // A metatile that the picture's edge cuts through keeps its own map tiles. With
                // ux1 156, tiles 157 to 159 still belong to metatile 39, and repairs start at tile
                // 160.
                const bool outside = east ? tx / 4 > ux1 / 4 : tx / 4 < ux0 / 4;
                const bool mappable = outside && mapx >= 0 && mapy >= 0 && edge_map >= 0;
                const int64_t mcol = mapx / 4, mrow = mapy / 4, ecol = edge_map / 4;
                if (mappable) {
                    int64_t f = -1;
                    bool found;
                    if (adjacency) {
                        found = ybase >= 0 && ws_wall_run_test(&probe, east, mcol, ecol, mrow, ybase / 32) &&
                                ws_find_wall_face(&probe, east, mcol, ecol, mrow, &f);
                    } else {
                        found = ws_wall_continuation(in.layout, in.map_bank, in.defs_bank, in.map_address,
                                                     in.defs_address, side, mcol, ecol, mrow, vram, in.char_base, &f);
                    }
                    if (found && adjacency) {
                        if (!pairs_tried) {
                            pairs_tried = true;
                            // Pairs are learned from wholly visible rows: ybase 100 gives rows 4
                            // to 9. That is at most 7 rows, within the builder's limit of 8, and
                            // 2048 pixels are the map's 64 columns.
                            if (ybase >= 0 && xlo >= 0 && xhi < 2048)
                                ws_pair_table_build(&pairs, &probe, xlo / 32, xhi / 32, (ybase + 31) / 32,
                                                    (ybase + 224) / 32 - 1);
                        }
                        // The distance from the face to the margin column, one neighbour lookup
                        // for each metatile: face 27 and margin column 30 take 3 steps.
                        const int steps = (int)(east ? mcol - f : f - mcol);
                        uint16_t wall_entry, next, tile;
                        // When any of these lookups fails, the tile keeps its plain map entry.
                        if (ws_map_probe_entry(&probe, f, mrow, &wall_entry) &&
                            ws_pair_table_follow(&pairs, wall_entry, east, steps, &next) &&
                            stream_metatile_tile(in.defs_bank, in.defs_address, next, (uint32_t)(mapx & 3),
                                                 (uint32_t)(mapy & 3), &tile)) {
                            entry = tile;
                            if (trace) {
                                ++trace->adjacency_tiles;
                                ++trace->continuation_tiles;
                            }
                        }
                    } else if (found) {
                        uint16_t tile;
                        // Repeats the wall column itself: with f 27 and mapx 122 the tile comes
                        // from x 108 + 2 = 110 in the same row.
                        if (stream_map_tile_at((uint8_t)in.layout, in.map_bank, in.defs_bank, in.map_address,
                                               in.defs_address, (uint32_t)(f * 4 + (mapx & 3)), (uint32_t)mapy,
                                               &tile)) {
                            entry = tile;
                            if (trace) ++trace->continuation_tiles;
                        }
                    }
                }
                if (mappable && (east ? seam_east : seam_west)) {
                    // The west lookup returns just a row, so its column is preset to 28; the east
                    // lookup overwrites both.
                    int64_t sc = 28, sr = -1;
                    const bool source = east ? ws_seam_source_right(mcol, mrow, ecol, &sc, &sr)
                                             : ws_seam_source_left(mcol, mrow, ecol, &sr);
                    uint16_t seam_entry, tile;
                    if (source && ws_map_probe_entry(&probe, sc, sr, &seam_entry) &&
                        stream_metatile_tile(in.defs_bank, in.defs_address, seam_entry, (uint32_t)(mapx & 3),
                                             (uint32_t)(mapy & 3), &tile)) {
                        entry = tile;
                        if (trace) ++trace->wall_seam_tiles;
                    }
                }
                // Cache positions count from the cache origin, so tiles left of it or above it
                // have no place there.
                if (tx >= ox8 && ty >= oy8)
                    ws_cache_decode_force(in.terrain_layer, (int)(tx - ox8), (int)(ty - oy8), entry);
            }
        }
    }
}
