// The widescreen tile cache's records and primitives, shared by its parts:
// the cache itself with serving and filling (ws_layer_cache.cpp), the
// snapshot blob (ws_layer_cache_state.cpp) and deck mode
// (ws_layer_cache_deck.cpp). Nothing outside the cache includes this header.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>

struct PpuState;

namespace wscache {

constexpr int kCols = 4096;
constexpr int kRows = 512;
constexpr uint32_t kSlots = (uint32_t)kCols * kRows; // 2,097,152
constexpr uint32_t kPlaneBytes = kSlots / 8;          // 262,144
constexpr int kDeckRows = 32;
constexpr int kDeckCols = 33;
constexpr int kStatCount = 19;
constexpr int kProvLines = 240;
constexpr int kProvCols = 448;

// Fill-source tags.
enum : uint8_t {
    kTagViewCapture = 1,
    kTagUploadMirror = 2,
    kTagDecodeForce = 3,
    kTagPrefillGuess = 4,
    kTagWestViewport = 5,
    kTagBackfill = 6,
};

// Statistics, in their documented order.
enum Stat : int {
    kWestHit,
    kWestMiss,
    kEastHit,
    kEastMiss,
    kPrefillSeed,
    kPrefillRefresh,
    kWestFold,
    kEastFold,
    kWestBlank,
    kEastBlank,
    kWestContinuation,
    kEastContinuation,
    kWestRaw,
    kEastRaw,
    kOobReads,
    kOobWrites,
    kRebases,
    kRetrodictChecks,
    kRetrodictMismatches,
};

struct WsLayerCache {
    uint8_t request;
    uint8_t active;
    uint8_t wide_map;
    uint8_t fold_enabled;
    uint8_t continuation_ok;
    uint8_t position_fresh;
    int32_t direction;
    uint8_t tile_shift;
    uint32_t world_x, world_y;
    int32_t view_x;
    uint32_t view_y;
    uint8_t left_inset, right_inset;
    int32_t frame_scroll_x;
    uint32_t frame_scroll_y;
    uint16_t tilemap_base;
    // Per-slot arrays, created together by the first ws_set_layer_world (or a
    // snapshot load) and kept for the run.
    uint16_t* entries;
    uint8_t* valid;
    uint8_t* guess;
    uint8_t* decoded;
    uint8_t* served;
    uint8_t* stamps;
    // Write trace (KESTRUN_WS_WRITE_TRACE), created by the first captured store.
    uint32_t* trace_frames;
    uint8_t* trace_sources;
    uint32_t fill_tile; // blank fill entry + 1, 0 = none
    uint32_t last_capture_col;
    int32_t last_capture_row;
    uint8_t prev_capture_valid;
    uint8_t deck_mode;
    int32_t min_columns;
    int32_t margin_left, margin_right;
    uint32_t protect_frames;
    uint8_t repeat_guard;
    uint16_t deck_base;
    uint8_t deck_base_latched;
    int64_t origin_tx, origin_ty;
    uint8_t origin_shift;
    uint8_t origin_placed;
    // Deck: the previous capture's grid, cell (c, r) at r * 33 + c.
    int16_t deck_entries[kDeckRows * kDeckCols];
    uint8_t deck_flags[kDeckRows * kDeckCols];
    int32_t deck_cols, deck_rows;
    uint32_t deck_first_col;
    uint32_t deck_scroll_y;
    uint8_t deck_valid;
    const uint16_t* live_vram;
    uint8_t period[32][3]; // per tilemap row: valid, start column, period
};

struct WsCacheGlobals {
    uint32_t flags;
    WsLayerCache layer[2];
    uint64_t stats[2][kStatCount];
    uint8_t tag; // current fill-source tag
    uint8_t provenance_on;
    uint8_t provenance[2][kProvLines][kProvCols];
    // Event log.
    bool event_log_checked;
    FILE* event_log;
    uint32_t event_frame;
    int event_lines;
    // Retrodiction log.
    bool retro_log_checked;
    FILE* retro_log;
    uint32_t retro_frame;
    int retro_lines;
    // Write trace switch, read once.
    bool trace_checked;
    bool trace_on;
    // Deck-mode log lines of the run.
    int ylog_lines;
};

extern WsCacheGlobals g_wsc;

inline WsLayerCache* layer_of(int layer) { return (layer == 0 || layer == 1) ? &g_wsc.layer[layer] : nullptr; }
inline int layer_index(const WsLayerCache* c) { return c == &g_wsc.layer[1] ? 1 : 0; }
inline int shift_of(const WsLayerCache* c) { return c->tile_shift ? c->tile_shift : 3; }
inline bool bit_get(const uint8_t* plane, uint32_t slot) { return (plane[slot >> 3] >> (slot & 7)) & 1; }
inline void bit_set(uint8_t* plane, uint32_t slot) { plane[slot >> 3] = (uint8_t)(plane[slot >> 3] | (1u << (slot & 7))); }
inline void bit_clear(uint8_t* plane, uint32_t slot) { plane[slot >> 3] = (uint8_t)(plane[slot >> 3] & ~(1u << (slot & 7))); }

// Slot of a world tile; false outside the window.
inline bool ws_tile_slot(const WsLayerCache* c, int64_t tx, int64_t ty, uint32_t* slot) {
    const int64_t dx = tx - c->origin_tx, dy = ty - c->origin_ty;
    if (dx < 0 || dx >= kCols || dy < 0 || dy >= kRows) return false;
    *slot = (uint32_t)(dy * kCols + dx);
    return true;
}

void ws_cache_log_event(const WsLayerCache* c, const char* event, int64_t tx, int64_t ty);
bool ws_layer_alloc(WsLayerCache* c);
void ws_layer_clear_content(WsLayerCache* c);
void ws_origin_place(WsLayerCache* c);
void ws_origin_rebase(WsLayerCache* c, int64_t nx, int64_t ny);
bool ws_tile_lookup(const WsLayerCache* c, int64_t tx, int64_t ty, uint16_t* entry);
void ws_tile_store(WsLayerCache* c, int64_t tx, int64_t ty, uint16_t entry);
void ws_tile_store_guess(WsLayerCache* c, int64_t tx, int64_t ty, uint16_t entry);
void ws_tile_store_decoded(WsLayerCache* c, int64_t tx, int64_t ty, uint16_t entry);
void ws_tile_store_compare(WsLayerCache* c, int64_t tx, int64_t ty, uint16_t entry);
void ws_tile_clear(WsLayerCache* c, int64_t tx, int64_t ty);
bool ws_tile_is_guess(const WsLayerCache* c, int64_t tx, int64_t ty);
bool ws_tile_is_decoded(const WsLayerCache* c, int64_t tx, int64_t ty);
bool ws_tile_valid(const WsLayerCache* c, int64_t tx, int64_t ty);

// Deck mode: the capture's tilemap-base check (step 5) and its grid work
// after the entries were read (steps 9 onward).
void ws_deck_check_base(WsLayerCache* c, uint16_t base);
void ws_deck_capture(WsLayerCache* c, const int16_t* grid, const uint8_t* flags, int n, int m, uint32_t c0,
                     uint32_t r0);
bool ws_entry_has_content(uint16_t entry);

// A deck grid: entries and content flags, cell (c, r) at r * 33 + c.
struct WsDeckGrid {
    const int16_t* entries;
    const uint8_t* flags;
    int cols, rows;
    int64_t first; // world column of grid column 0
    bool flag(int c, int r) const { return flags[r * kDeckCols + c] != 0; }
    int16_t entry(int c, int r) const { return entries[r * kDeckCols + c]; }
};

// What a deck capture knows when it chooses the row delta: the estimates
// and, for the vertical world move, the match scores at that offset (s1)
// and at 0 (s0).
struct WsDeckEstimates {
    bool wrap;
    int est, mass, reveal, deck_d, world_dty;
    int s0, s1;
};

int ws_deck_match_score(const WsDeckGrid& p, const WsDeckGrid& n, int d, int* samples);
int ws_deck_estimate_match(const WsDeckGrid& p, const WsDeckGrid& n, int* best, int* id);
int ws_deck_estimate_mass(const WsDeckGrid& p, const WsDeckGrid& n);
int ws_deck_estimate_reveal(const WsDeckGrid& p, const WsDeckGrid& n);
int ws_deck_lead_row(const WsDeckGrid& g);
int ws_deck_clamp1(int v);
int ws_deck_choose_delta(const WsDeckEstimates& e, bool repeat_guard, bool deck_valid);

} // namespace wscache
