// The widescreen tile cache's look-up for one layer on one line: what
// ws_cache_oob_read computes from the line alone (the world row, the scroll
// correction, the row's slots) taken once per line, and the hit path of a
// tile inline. Anything else (a miss, a tile outside the window, a fold, a
// fill, raw) calls ws_cache_oob_read itself, which has had no side effect
// yet, so statistics, served marks, provenance and logs are the same.
#pragma once

#include <cstdint>

#include "ws_layer_cache.h"

struct WsCacheLine {
    int layer, line;
    unsigned pixel_row;
    uint16_t scroll_x;
    bool fast;         // the hit path can be served here
    bool split;        // pixel-exact boundaries
    bool provenance;   // provenance marks are on
    int tile_span;     // pixels of a tile (8 or 16)
    int shift;         // log2 of tile_span
    int inset, bound;  // the live window [inset, bound) of screen x
    int world_x0;      // world x of screen x 0
    int64_t origin_tx;
    uint32_t row_slot; // slot of the window's column 0 on this line's row
    const uint16_t* entries;
    const uint8_t* valid;
    const uint8_t* guess;
    const uint8_t* decoded;
    uint8_t* served;
    uint64_t* stats;   // the layer's counters
};

// Prepares the look-up of `layer` on `line`, background row `pixel_row`,
// horizontal scroll `scroll_x` (as ws_cache_oob_read takes them).
void ws_cache_line_begin(WsCacheLine* l, int layer, int line, unsigned pixel_row, uint16_t scroll_x);
// The provenance mark of a served hit (code 1 live-captured, 2 guessed or decoded).
void ws_cache_line_mark(const WsCacheLine* l, int screen_x, int span, uint8_t code);

// The same as ws_cache_oob_read(l->layer, screen_x, l->line, width,
// l->pixel_row, l->scroll_x, vram_address, live_entry).
inline uint16_t ws_cache_line_read(const WsCacheLine* l, int screen_x, int width, uint16_t vram_address,
                                   uint16_t live_entry) {
    if (l->fast) {
        const int span = (l->split && width > 0) ? width : l->tile_span;
        if (screen_x >= l->inset && screen_x + span <= l->bound) return live_entry;
        const int wx = l->world_x0 + screen_x;
        if (wx >= 0) {
            const int64_t dx = (int64_t)(wx >> l->shift) - l->origin_tx;
            if (dx >= 0 && dx < 4096) {
                const uint32_t slot = l->row_slot + (uint32_t)dx;
                const uint32_t byte = slot >> 3;
                const uint8_t bit = (uint8_t)(1u << (slot & 7));
                if (l->valid[byte] & bit) {
                    ++l->stats[screen_x < 0 ? 0 : 2]; // west or east hit
                    uint8_t code = 1;
                    if ((l->guess[byte] | l->decoded[byte]) & bit) {
                        l->served[byte] = (uint8_t)(l->served[byte] | bit);
                        code = 2;
                    }
                    if (l->provenance) ws_cache_line_mark(l, screen_x, span, code);
                    return l->entries[slot];
                }
            }
        }
    }
    return ws_cache_oob_read(l->layer, screen_x, l->line, width, l->pixel_row, l->scroll_x, vram_address, live_entry);
}
