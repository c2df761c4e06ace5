// Widescreen tile cache: for BG1 and BG2, the level's tilemap entries in
// world tile coordinates over a 4096 x 512 tile window, filled by the
// per-frame capture of the live tilemap, the mirror of VRAM uploads and the
// frame composition's copies and predictions, and served to the PPU's line
// renderer for the tiles the live tilemap does not cover. The snapshot blob
// is in ws_layer_cache_state.cpp, deck mode in ws_layer_cache_deck.cpp.
#include "ws_layer_cache.h"

#include <cstdlib>
#include <cstring>

#include "util/env.h"
#include "util/output_file.h"
#include "snes/ppu/ppu.h"
#include "runtime_state.h"
#include "ws_layer_cache_internal.h"
#include "ws_layer_cache_line.h"

namespace wscache {

// Holds all layer state, counters, logs and provenance in one zero-initialised global that each
// function below works on. A frame's setters request a layer and give its world position; ws_ylog
// then turns requests into active layers, places the window origin and stores the visible tilemap.
// VRAM writes, decodes and prefills add further entries through the ws_tile_store family, which
// keeps the per-tile valid, guess, decoded and served bits consistent. The renderer reads back
// through ws_cache_oob_read or a prepared WsCacheLine, and tiles the cache lacks fall through to
// the fold, the fill tile or the live entry.
WsCacheGlobals g_wsc = {};
uint64_t g_alloc_count = 0;

namespace {

// The fill-source tag starts as "view_capture".
struct TagStart {
    TagStart() { g_wsc.tag = kTagViewCapture; }
} g_tag_start;

// Counts attempts, so a failed calloc also raises the number that ws_cache_allocations reports.
void* alloc_zeroed(size_t bytes) {
    ++g_alloc_count;
    return std::calloc(1, bytes);
}

// The environment is read on the first call only; the answer stays in g_wsc until
// ws_cache_module_reset zeroes it.
bool trace_on() {
    if (!g_wsc.trace_checked) {
        g_wsc.trace_checked = true;
        g_wsc.trace_on = env_flag("KESTRUN_WS_WRITE_TRACE");
    }
    return g_wsc.trace_on;
}

// Creates the write-trace arrays of a layer when they are missing; false when
// they cannot be had (the trace is then not recorded for that layer).
bool trace_alloc(WsLayerCache* c) {
    if (c->trace_frames && c->trace_sources) return true;
    if (!c->trace_frames) c->trace_frames = static_cast<uint32_t*>(alloc_zeroed(sizeof(uint32_t) * kSlots));
    if (!c->trace_sources) c->trace_sources = static_cast<uint8_t*>(alloc_zeroed(kSlots));
    return c->trace_frames && c->trace_sources;
}

// Does nothing while either array is missing, so callers need no check of their own.
void trace_record(WsLayerCache* c, uint32_t slot, uint8_t tag) {
    if (!c->trace_frames || !c->trace_sources) return;
    c->trace_frames[slot] = runtime_frame_counter();
    c->trace_sources[slot] = tag;
}

// Opens a log named by an environment variable once; null for the rest of
// the run when it is unset, empty or cannot be created.
FILE* open_log_once(bool* checked, FILE** file, const char* var) {
    if (!*checked) {
        *checked = true;
        const char* path = env_value(var);
        *file = output_log_open("ws-cache", var, path, OutputFileMode::kTruncate);
    }
    return *file;
}

// At most 64 lines a frame; the count restarts when the frame count changes.
bool log_line_allowed(uint32_t* frame, int* lines) {
    const uint32_t now = runtime_frame_counter();
    if (now != *frame) {
        *frame = now;
        *lines = 0;
    }
    if (*lines >= 64) return false;
    ++*lines;
    return true;
}

void stat_add(const WsLayerCache* c, int stat) { ++g_wsc.stats[layer_index(c)][stat]; }

// Zeroing a row clears its "known" byte, which makes fold_period search again. The capture does
// this each frame for a fold layer, because the tilemap may have changed.
void clear_period_cache(WsLayerCache* c) { std::memset(c->period, 0, sizeof c->period); }

} // namespace

void ws_cache_log_event(const WsLayerCache* c, const char* event, int64_t tx, int64_t ty) {
    FILE* f = open_log_once(&g_wsc.event_log_checked, &g_wsc.event_log, "KESTRUN_WS_CACHE_LOG");
    // The file test comes first, so the line budget is not touched when no log is open.
    if (!f || !log_line_allowed(&g_wsc.event_frame, &g_wsc.event_lines)) return;
    std::fprintf(f,
                 "{\"frame\":%d,\"layer\":%d,\"event\":\"%s\",\"tile_x\":%lld,\"tile_y\":%lld,\"origin_tx\":%lld,"
                 "\"origin_ty\":%lld,\"world_x\":%u,\"world_y\":%u,\"tile_shift\":%u}\n",
                 (int)runtime_frame_counter(), layer_index(c), event, (long long)tx, (long long)ty,
                 (long long)c->origin_tx, (long long)c->origin_ty, c->world_x, c->world_y, (unsigned)shift_of(c));
    // Flushed line by line so that the log is complete up to the last event if the process dies.
    std::fflush(f);
}

// All or nothing: either the entries, the four bit planes and the stamps are all set or none is.
// Other code relies on this and tests only entries or valid before using the rest. After a failure
// the layer stays empty and a later call tries again.
bool ws_layer_alloc(WsLayerCache* c) {
    if (c->entries) return true;
    uint16_t* entries = static_cast<uint16_t*>(alloc_zeroed(sizeof(uint16_t) * kSlots));
    uint8_t* planes[4] = {};
    for (uint8_t*& p : planes) p = static_cast<uint8_t*>(alloc_zeroed(kPlaneBytes));
    uint8_t* stamps = static_cast<uint8_t*>(alloc_zeroed(kSlots));
    // The results are gathered in locals and published only once all have succeeded; free accepts
    // the null ones.
    if (!entries || !planes[0] || !planes[1] || !planes[2] || !planes[3] || !stamps) {
        std::free(entries);
        for (uint8_t* p : planes) std::free(p);
        std::free(stamps);
        return false;
    }
    c->entries = entries;
    c->valid = planes[0];
    c->guess = planes[1];
    c->decoded = planes[2];
    c->served = planes[3];
    c->stamps = stamps;
    return true;
}

// The entries themselves are left as they are, since a slot is readable only while its valid bit
// is set. The stamps and write trace have no such gate and are zeroed.
void ws_layer_clear_content(WsLayerCache* c) {
    if (c->valid) {
        std::memset(c->valid, 0, kPlaneBytes);
        std::memset(c->guess, 0, kPlaneBytes);
        std::memset(c->decoded, 0, kPlaneBytes);
        std::memset(c->served, 0, kPlaneBytes);
    }
    if (c->stamps) std::memset(c->stamps, 0, kSlots);
    if (c->trace_frames) std::memset(c->trace_frames, 0, sizeof(uint32_t) * kSlots);
    if (c->trace_sources) std::memset(c->trace_sources, 0, kSlots);
}

namespace {

// Moves one row-organised array of the window: new row r takes old row
// r + dy shifted left by k elements (element size e, row length len
// elements); what comes from outside the old window is zeroed.
void move_rows(uint8_t* base, size_t e, int64_t len, int64_t k, int64_t dy) {
    const size_t row_bytes = (size_t)len * e;
    auto shift_row = [&](uint8_t* dst, const uint8_t* src) {
        // dst[col] = src[col + k] where 0 <= col + k < len.
        const int64_t first = k < 0 ? -k : 0;            // first dst column with a source
        // With len 4096 and k = 64, first is 0 and last is 4032: columns 0 to 4031 take old
        // columns 64 to 4095 and the last 64 are zeroed. With k = -64 the first 64 are zeroed
        // instead.
        const int64_t last = k > 0 ? len - k : len;      // one past the last
        if (first >= last) {
            std::memset(dst, 0, row_bytes);
            return;
        }
        // memmove is needed because with dy = 0 source and destination are the same row and
        // overlap. The zeroing follows the move, as it may overwrite columns the move still has to
        // read.
        std::memmove(dst + first * e, src + (first + k) * e, (size_t)(last - first) * e);
        if (first > 0) std::memset(dst, 0, (size_t)first * e);
        if (last < len) std::memset(dst + last * e, 0, (size_t)(len - last) * e);
    };
    // The row order protects unread sources. With dy >= 0 each row reads from itself or a higher
    // row, so going upwards from row 0 overwrites only rows already consumed; a negative dy needs
    // the reverse order.
    if (dy >= 0) {
        for (int64_t r = 0; r < kRows; ++r) {
            uint8_t* dst = base + (size_t)r * row_bytes;
            const int64_t src_r = r + dy;
            if (src_r >= kRows) std::memset(dst, 0, row_bytes);
            else shift_row(dst, base + (size_t)src_r * row_bytes);
        }
    } else {
        for (int64_t r = kRows - 1; r >= 0; --r) {
            uint8_t* dst = base + (size_t)r * row_bytes;
            const int64_t src_r = r + dy;
            if (src_r < 0) std::memset(dst, 0, row_bytes);
            else shift_row(dst, base + (size_t)src_r * row_bytes);
        }
    }
}

} // namespace

// Shifts the window to a new origin while keeping the tiles that both positions cover. dx must be
// a multiple of 8, because the bit planes are moved by whole bytes (dx / 8); ws_origin_place
// ensures this by rounding origins to 64 or 32 tiles.
void ws_origin_rebase(WsLayerCache* c, int64_t nx, int64_t ny) {
    const int64_t dx = nx - c->origin_tx, dy = ny - c->origin_ty;
    stat_add(c, kRebases);
    // Logged before the origin changes, so the line carries the new origin as tile_x and tile_y
    // and the old one as origin_tx and origin_ty.
    ws_cache_log_event(c, "rebase", nx, ny);
    // The write trace is dropped, not moved: after a rebase, tiles that survived have no write
    // record until they are stored again.
    if (c->trace_frames) std::memset(c->trace_frames, 0, sizeof(uint32_t) * kSlots);
    if (c->trace_sources) std::memset(c->trace_sources, 0, kSlots);
    if (c->entries) {
        // A shift of a full window or more leaves no overlap, so clearing is enough.
        if (dx <= -kCols || dx >= kCols || dy <= -kRows || dy >= kRows) {
            ws_layer_clear_content(c);
        } else {
            move_rows(reinterpret_cast<uint8_t*>(c->entries), 2, kCols, dx, dy);
            move_rows(c->stamps, 1, kCols, dx, dy);
            for (uint8_t* plane : {c->valid, c->guess, c->decoded, c->served})
                move_rows(plane, 1, kCols / 8, dx / 8, dy);
        }
    }
    c->origin_tx = nx;
    c->origin_ty = ny;
}

// Keeps the layer's world position well inside the cached window. It must run before stores that
// depend on the current position, as a store outside the window is dropped. The origin moves only
// near an edge, so ordinary scrolling does not shift the arrays each frame.
void ws_origin_place(WsLayerCache* c) {
    const int s = shift_of(c);
    // 512 by 256 pixels in tiles: 64 by 32 for 8-pixel tiles, 32 by 16 for 16-pixel tiles.
    const int64_t step_x = 512 >> s, step_y = 256 >> s;
    const int64_t tx = (int64_t)(c->world_x >> s), ty = (int64_t)(c->world_y >> s);
    const bool placed = c->origin_placed && c->origin_shift == s;
    if (placed) {
        const int64_t dx = tx - c->origin_tx, dy = ty - c->origin_ty;
        // Fewer than 512 columns to either edge triggers a move. Example with 8-pixel tiles and
        // origin 0: at tx = 3700, dx exceeds 3584, nx becomes 1652 rounded down to 1600, and the
        // position then sits 2100 columns into the window. Near world x 0 the test also fires, but
        // nx comes out as 0 again and nothing moves.
        bool move = dx < 512 || dx > kCols - 512;
        if (!c->deck_mode && (dy < 64 || dy > kRows - 64)) move = true;
        if (!move) return;
    }
    int64_t nx = tx - 2048 > 0 ? tx - 2048 : 0;
    nx -= nx % step_x;
    int64_t ny = 0;
    // Deck mode pins the vertical origin to 0, which is why the row test above skips it too.
    if (!c->deck_mode) {
        ny = ty - 256 > 0 ? ty - 256 : 0;
        ny -= ny % step_y;
    }
    if (!placed) {
        // A different tile size gives the same tile coordinates another meaning, so old content
        // cannot be carried over and is discarded.
        if (c->origin_placed && c->entries) ws_layer_clear_content(c);
        c->origin_tx = nx;
        c->origin_ty = ny;
        c->origin_shift = (uint8_t)s;
        c->origin_placed = 1;
        if (nx != 0 || ny != 0) ws_cache_log_event(c, "origin_init", nx, ny);
        return;
    }
    if (nx != c->origin_tx || ny != c->origin_ty) ws_origin_rebase(c, nx, ny);
}

// True only when the layer has memory, the tile lies in the window and something was stored there;
// a guess counts as valid.
bool ws_tile_valid(const WsLayerCache* c, int64_t tx, int64_t ty) {
    uint32_t slot;
    return c->entries && ws_tile_slot(c, tx, ty, &slot) && bit_get(c->valid, slot);
}

// On failure the output is left untouched, so callers must test the result before using it.
bool ws_tile_lookup(const WsLayerCache* c, int64_t tx, int64_t ty, uint16_t* entry) {
    uint32_t slot;
    if (!c->entries || !ws_tile_slot(c, tx, ty, &slot) || !bit_get(c->valid, slot)) return false;
    *entry = c->entries[slot];
    return true;
}

namespace {

// The slot of a store, or false after counting and logging an out-of-window
// write.
bool store_slot(WsLayerCache* c, int64_t tx, int64_t ty, uint32_t* slot) {
    if (ws_tile_slot(c, tx, ty, slot)) return true;
    stat_add(c, kOobWrites);
    ws_cache_log_event(c, "oob_write", tx, ty);
    return false;
}

} // namespace

// Stores an entry taken as real: it clears the guess, decoded and served marks of whatever was
// there. The trace tag comes from g_wsc.tag, so callers set that before the call.
void ws_tile_store(WsLayerCache* c, int64_t tx, int64_t ty, uint16_t entry) {
    uint32_t slot;
    if (!c->entries || !store_slot(c, tx, ty, &slot)) return;
    c->entries[slot] = entry;
    bit_set(c->valid, slot);
    bit_clear(c->guess, slot);
    bit_clear(c->decoded, slot);
    bit_clear(c->served, slot);
    if (trace_on() && trace_alloc(c)) trace_record(c, slot, g_wsc.tag);
}

// Stores a prediction. The tile is served like any other, but its guess bit lets ws_cache_prefill
// replace it later and makes serving mark it for comparison.
void ws_tile_store_guess(WsLayerCache* c, int64_t tx, int64_t ty, uint16_t entry) {
    uint32_t slot;
    if (!c->entries || !store_slot(c, tx, ty, &slot)) return;
    c->entries[slot] = entry;
    bit_set(c->valid, slot);
    bit_set(c->guess, slot);
    bit_clear(c->decoded, slot);
    bit_clear(c->served, slot);
    if (trace_on()) trace_record(c, slot, kTagPrefillGuess);
}

void ws_tile_store_decoded(WsLayerCache* c, int64_t tx, int64_t ty, uint16_t entry) {
    ws_tile_store(c, tx, ty, entry);
    uint32_t slot;
    // Set after the store, because ws_tile_store clears the decoded bit.
    if (c->entries && ws_tile_slot(c, tx, ty, &slot)) bit_set(c->decoded, slot);
}

// Stores a real entry, first checking it against a prediction that was already drawn. In the
// serving path here, the served bit is set only for guessed or decoded tiles, so the two counters
// measure how often a shown prediction turned out different.
void ws_tile_store_compare(WsLayerCache* c, int64_t tx, int64_t ty, uint16_t entry) {
    uint32_t slot;
    if (c->entries && c->served && ws_tile_slot(c, tx, ty, &slot) && bit_get(c->served, slot) &&
        bit_get(c->valid, slot)) {
        stat_add(c, kRetrodictChecks);
        const uint16_t served = c->entries[slot];
        if (served != entry) {
            stat_add(c, kRetrodictMismatches);
            FILE* f = open_log_once(&g_wsc.retro_log_checked, &g_wsc.retro_log, "KESTRUN_WS_RETRODICT");
            if (f && log_line_allowed(&g_wsc.retro_frame, &g_wsc.retro_lines)) {
                std::fprintf(f,
                             "{\"frame\":%d,\"layer\":%d,\"tile_x\":%llu,\"tile_y\":%llu,\"served\":%u,\"actual\":%u,"
                             "\"world_x\":%u,\"world_y\":%u}\n",
                             (int)runtime_frame_counter(), layer_index(c), (unsigned long long)tx,
                             (unsigned long long)ty, (unsigned)served, (unsigned)entry, c->world_x, c->world_y);
                std::fflush(f);
            }
        }
    }
    // The store comes last: it overwrites the served entry and clears the served bit, so one
    // serving is compared only once.
    ws_tile_store(c, tx, ty, entry);
}

// Forgets a tile by dropping its four bits; the entry value, stamp and trace record remain.
void ws_tile_clear(WsLayerCache* c, int64_t tx, int64_t ty) {
    uint32_t slot;
    if (!c->entries || !ws_tile_slot(c, tx, ty, &slot)) return;
    bit_clear(c->valid, slot);
    bit_clear(c->guess, slot);
    bit_clear(c->decoded, slot);
    bit_clear(c->served, slot);
}

bool ws_tile_is_guess(const WsLayerCache* c, int64_t tx, int64_t ty) {
    uint32_t slot;
    return c->entries && ws_tile_slot(c, tx, ty, &slot) && bit_get(c->guess, slot);
}

bool ws_tile_is_decoded(const WsLayerCache* c, int64_t tx, int64_t ty) {
    uint32_t slot;
    return c->entries && ws_tile_slot(c, tx, ty, &slot) && bit_get(c->decoded, slot);
}

// Decides which cells the deck capture is told are filled: these three values count as empty, all
// others as content.
bool ws_entry_has_content(uint16_t entry) { return entry != 0 && entry != 0x0200 && entry != 0x0DAE; }

} // namespace wscache

using namespace wscache;

// ---- Configuration ----

void ws_set_flags(int bits) { g_wsc.flags = (uint32_t)bits & 3; }
bool ws_pixel_boundaries_on() { return (g_wsc.flags & 1) != 0; }

// Gives the layer's position for the coming frame and requests it. The request lasts for one
// capture, so this has to be called each frame. It also resets the view, scroll and insets, so the
// setters for those must come after it or their values are lost. If memory cannot be had, nothing
// is changed.
void ws_set_layer_world(int layer, int x, int y) {
    WsLayerCache* c = layer_of(layer);
    if (!c || !ws_layer_alloc(c)) return;
    c->request = 1;
    c->position_fresh = 1;
    // An unchanged x keeps the last direction, so a pause in scrolling does not lose it.
    // ws_cache_note_vram_write needs it to pick a side.
    if (x != (int32_t)c->world_x) c->direction = x > (int32_t)c->world_x ? 1 : -1;
    c->world_x = (uint32_t)x;
    c->view_x = x;
    c->frame_scroll_x = x;
    c->world_y = (uint32_t)y;
    c->view_y = (uint32_t)y;
    c->frame_scroll_y = (uint32_t)y;
    c->left_inset = 0;
    c->right_inset = 0;
}

void ws_set_layer_view(int layer, int x, int y) {
    if (WsLayerCache* c = layer_of(layer)) {
        c->view_x = x;
        c->view_y = (uint32_t)y;
    }
}

namespace {
int clamp_int(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
} // namespace

// Insets narrow the 0 to 255 range in which the live tilemap is used. They are clamped because
// they are stored in a byte.
void ws_set_layer_insets(int layer, int left, int right) {
    if (WsLayerCache* c = layer_of(layer)) {
        c->left_inset = (uint8_t)clamp_int(left, 0, 255);
        c->right_inset = (uint8_t)clamp_int(right, 0, 255);
    }
}

void ws_set_layer_scroll(int layer, int h, int v) {
    if (WsLayerCache* c = layer_of(layer)) {
        c->frame_scroll_x = h;
        c->frame_scroll_y = (uint32_t)v;
    }
}

void ws_set_layer_fill_tile(int layer, int entry) {
    // Stored plus one so that 0 can mean "no fill tile": entry 0 is held as 1. A value outside 16
    // bits, such as -1, turns the fill off.
    if (WsLayerCache* c = layer_of(layer)) c->fill_tile = (entry >= 0 && entry <= 0xFFFF) ? (uint32_t)entry + 1 : 0;
}

// Requests the layer without allocating entries. The request is for one capture, while
// fold_enabled stays on until a reset.
void ws_enable_layer_fold(int layer) {
    if (WsLayerCache* c = layer_of(layer)) {
        c->request = 1;
        c->fold_enabled = 1;
    }
}

void ws_set_layer_continuation(int layer, uint8_t flag) {
    if (WsLayerCache* c = layer_of(layer)) c->continuation_ok = flag;
}
void ws_set_layer_min_columns(int layer, int n) {
    if (WsLayerCache* c = layer_of(layer)) c->min_columns = n;
}
void ws_set_layer_margin_left(int layer, int n) {
    if (WsLayerCache* c = layer_of(layer)) c->margin_left = clamp_int(n, 0, 33);
}
void ws_set_layer_margin_right(int layer, int n) {
    if (WsLayerCache* c = layer_of(layer)) c->margin_right = clamp_int(n, 0, 33);
}
void ws_set_layer_protect_frames(int layer, int n) {
    // The age compared with this limit is a byte, so a cap of 250 leaves ages at which the
    // protection ends.
    if (WsLayerCache* c = layer_of(layer)) c->protect_frames = (uint32_t)clamp_int(n, 0, 250);
}
void ws_set_layer_deck_mode(int layer, uint8_t flag) {
    if (WsLayerCache* c = layer_of(layer)) c->deck_mode = flag;
}
void ws_set_layer_repeat_guard(int layer, uint8_t flag) {
    if (WsLayerCache* c = layer_of(layer)) c->repeat_guard = flag;
}

// ---- Queries ----

int ws_layer_left_inset(int layer) {
    const WsLayerCache* c = layer_of(layer);
    return c ? c->left_inset : 0;
}
// First screen x to the right of the live area; 256 when there is no inset or no such layer.
int ws_layer_right_bound(int layer) {
    const WsLayerCache* c = layer_of(layer);
    return c ? 256 - c->right_inset : 256;
}
bool ws_layer_cache_present(int layer) {
    const WsLayerCache* c = layer_of(layer);
    return c && c->active && (c->fold_enabled || c->entries);
}
int ws_layer_world_x(int layer) {
    const WsLayerCache* c = layer_of(layer);
    return c ? (int)c->world_x : 0;
}
int ws_layer_world_y(int layer) {
    const WsLayerCache* c = layer_of(layer);
    return c ? (int)c->world_y : 0;
}
int ws_layer_world_x_alt(int layer) {
    const WsLayerCache* c = layer_of(layer);
    return c ? c->frame_scroll_x : 0;
}
int ws_layer_world_y_alt(int layer) {
    const WsLayerCache* c = layer_of(layer);
    return c ? (int)c->frame_scroll_y : 0;
}
int ws_layer_world_y_for_draw(int layer, int) {
    const WsLayerCache* c = layer_of(layer);
    if (!c) return 0;
    return c->deck_mode ? (int)c->frame_scroll_y : (int)c->world_y;
}

// World x of a screen x: the layer's world x plus the screen x, corrected
// with live scroll by the line's scroll against the frame's, within 512
// pixels either way.
int ws_screen_to_world_x(int layer, int screen_x, uint16_t scroll) {
    const WsLayerCache* c = layer_of(layer);
    if (!c) return screen_x;
    int result = (int)c->world_x + screen_x;
    if (g_wsc.flags & 2) {
        // The sum is taken modulo 1024 and then read as signed, giving -512 to 511. Example with
        // view_x equal to world_x: a frame scroll of 100 and a line scroll of 98 give 1022, which
        // becomes -2, so the line is taken 2 pixels further west.
        int corr = (int)(((uint32_t)scroll - (uint32_t)c->frame_scroll_x - c->world_x + (uint32_t)c->view_x) & 0x3FF);
        if (corr >= 512) corr -= 1024;
        result += corr;
    }
    return result;
}

int ws_cache_lookup(int layer, int tile_x, int tile_y, uint16_t* out_entry) {
    const WsLayerCache* c = layer_of(layer);
    if (!c || !out_entry) return 0;
    return ws_tile_lookup(c, tile_x, tile_y, out_entry) ? 1 : 0;
}

// Returns 0 for no tile, 1 for a stored or decoded entry and 2 for a guess. Unlike
// ws_cache_lookup, it accepts a null output.
int ws_cache_lookup_kind(int layer, int tile_x, int tile_y, uint16_t* out_entry) {
    const WsLayerCache* c = layer_of(layer);
    uint16_t entry;
    if (!c || !ws_tile_lookup(c, tile_x, tile_y, &entry)) return 0;
    if (out_entry) *out_entry = entry;
    return ws_tile_is_guess(c, tile_x, tile_y) ? 2 : 1;
}

// Returns the source tag of the last traced write and its frame, or 0 for both when the layer has
// no trace or the tile is outside the window. ws_source_name turns the tag into text.
uint8_t ws_cache_write_info(int layer, int tile_x, int tile_y, uint32_t* out_frame) {
    if (out_frame) *out_frame = 0;
    const WsLayerCache* c = layer_of(layer);
    uint32_t slot;
    if (!c || !c->trace_frames || !c->trace_sources || !ws_tile_slot(c, tile_x, tile_y, &slot)) return 0;
    if (out_frame) *out_frame = c->trace_frames[slot];
    return c->trace_sources[slot];
}

void ws_get_layer_origin(int layer, int64_t* out_x, int64_t* out_y) {
    const WsLayerCache* c = layer_of(layer);
    if (out_x) *out_x = c ? c->origin_tx : 0;
    if (out_y) *out_y = c ? c->origin_ty : 0;
}

// Copies the layer's 19 eight-byte counters as raw bytes; another layer number gives zeros. The
// assertion catches a change in the number of counters.
void ws_get_layer_state(int layer, uint8_t out[152]) {
    if (!out) return;
    if (layer != 0 && layer != 1) {
        std::memset(out, 0, 152);
        return;
    }
    static_assert(sizeof g_wsc.stats[0] == 152, "19 counters");
    std::memcpy(out, g_wsc.stats[layer], 152);
}

const char* ws_source_name(uint8_t tag) {
    // Indexed by tag value, so the order must follow the tag constants; a tag past the end reads
    // as "none".
    static const char* const names[] = {"none",          "view_capture",  "upload_mirror", "decode_force",
                                        "prefill_guess", "west_viewport", "backfill"};
    return tag < sizeof names / sizeof names[0] ? names[tag] : "none";
}

// Empties both layers but keeps their memory, counters, logs and settings such as the fill tile
// and margins. Entries need no clearing because the valid bits are gone, and origin_placed = 0
// makes the next placement start afresh.
void ws_reset() {
    for (WsLayerCache& c : g_wsc.layer) {
        if (c.valid) {
            std::memset(c.valid, 0, kPlaneBytes);
            std::memset(c.guess, 0, kPlaneBytes);
            std::memset(c.decoded, 0, kPlaneBytes);
            std::memset(c.served, 0, kPlaneBytes);
        }
        if (c.stamps) std::memset(c.stamps, 0, kSlots);
        c.request = 0;
        c.active = 0;
        c.fold_enabled = 0;
        c.continuation_ok = 0;
        c.position_fresh = 0;
        c.view_x = 0;
        c.view_y = 0;
        c.left_inset = 0;
        c.right_inset = 0;
        c.prev_capture_valid = 0;
        c.deck_base_latched = 0;
        c.origin_placed = 0;
        c.origin_tx = 0;
        c.origin_ty = 0;
        c.origin_shift = 0;
        c.deck_valid = 0;
        c.deck_cols = 0;
        c.deck_rows = 0;
        clear_period_cache(&c);
    }
}

// Returns the module to its starting state. The memset also nulls the freed pointers and forgets
// that the environment was read, so logs may be reopened, and thereby truncated, afterwards. Any
// WsCacheLine prepared earlier holds dangling pointers after this.
void ws_cache_module_reset() {
    for (WsLayerCache& c : g_wsc.layer) {
        std::free(c.entries);
        std::free(c.valid);
        std::free(c.guess);
        std::free(c.decoded);
        std::free(c.served);
        std::free(c.stamps);
        std::free(c.trace_frames);
        std::free(c.trace_sources);
    }
    if (g_wsc.event_log) std::fclose(g_wsc.event_log);
    if (g_wsc.retro_log) std::fclose(g_wsc.retro_log);
    std::memset(&g_wsc, 0, sizeof g_wsc);
    // The memset wiped the tag, which has to start as the view capture one.
    g_wsc.tag = kTagViewCapture;
}

uint64_t ws_cache_allocations() { return g_alloc_count; }

// ---- Serving and provenance ----

namespace {

// Notes for each pixel of a tile where it came from. Column 0 stands for screen x -96, and the run
// is cut to the row. A negative line, as passed by ws_cache_oob_read_noline, records nothing.
void provenance_mark(const WsLayerCache* c, int x, int line, int width, uint8_t code) {
    if (!g_wsc.provenance_on || code == 0 || line < 0 || line >= kProvLines || width <= 0) return;
    uint8_t* row = g_wsc.provenance[layer_index(c)][line];
    const int lo = x + 96 > 0 ? x + 96 : 0;
    const int hi = x + 96 + width < kProvCols ? x + 96 + width : kProvCols;
    const bool split = ws_pixel_boundaries_on();
    const int inner_lo = c->left_inset, inner_hi = 256 - c->right_inset;
    for (int i = lo; i < hi; ++i) {
        const int sx = i - 96;
        // With pixel boundaries on, the part inside the live area is marked 0. A tile at x = -4, 8
        // wide with no inset, sets columns 92 to 95 to the code and 96 to 99 to 0.
        row[i] = (split && sx >= inner_lo && sx < inner_hi) ? 0 : code;
    }
}

uint16_t fold_entry(const WsLayerCache* c, int row, int col) {
    // Columns 32 to 63 lie in the second 32 x 32 map, 1024 words further on; the mask wraps the
    // address within the 32K words of VRAM.
    return c->live_vram[(c->tilemap_base + (col > 31 ? 1024 : 0) + row * 32 + (col & 31)) & 0x7FFF];
}

// Finds the shortest repeat, 4, 8 or 16 columns, that holds across the 32 columns starting at c0,
// or 0 if there is none. Each row remembers one answer together with its c0, so a line scroll that
// changes c0 makes the row be searched again.
int fold_period(WsLayerCache* c, int row, int c0) {
    uint8_t* pc = c->period[row];
    if (pc[0] && pc[1] == c0) return pc[2];
    int result = 0;
    for (int p : {4, 8, 16}) {
        bool match = true;
        for (int k = 0; k + p < 32 && match; ++k)
            match = fold_entry(c, row, (c0 + k) & 63) == fold_entry(c, row, (c0 + k + p) & 63);
        if (match) {
            result = p;
            break;
        }
    }
    pc[0] = 1;
    pc[1] = (uint8_t)c0;
    pc[2] = (uint8_t)result;
    return result;
}

} // namespace

// Chooses the entry for a tile at or beyond the view edge. The sources are tried in order: live
// entry inside the insets, cached tile, repeat of the visible row, fill tile, and last the live
// entry again. The provenance codes are 1 stored, 2 guessed or decoded, 3 fold, 4 fill, 5
// continuation, 6 raw, and 7 for any fallback taken because the tile was outside the cached
// window.
uint16_t ws_cache_oob_read(int layer, int screen_x, int line, int width, unsigned pixel_row, uint16_t scroll_x,
                           uint16_t vram_address, uint16_t live_entry) {
    WsLayerCache* c = layer_of(layer);
    if (!c || !c->active) return live_entry;
    const int s = shift_of(c);
    // Without pixel boundaries the whole tile must fit. An 8-pixel tile at x = 252 ends at 260 and
    // leaves the live path, while with boundaries on and a width of 4 it ends at 256 and stays
    // live.
    const int span = (ws_pixel_boundaries_on() && width > 0) ? width : 1 << s;
    if (screen_x >= c->left_inset && screen_x + span <= 256 - c->right_inset) return live_entry;

    const bool west = screen_x < 0;
    const int wx = ws_screen_to_world_x(layer, screen_x, scroll_x);
    // Distance below the frame's scroll position, modulo 1024, so a wrapped scroll still works:
    // row 4 with a scroll of 1020 gives 8, hence world_y + 8. Deck mode adds only the scroll's
    // sub-tile part, so its rows count from the top of the view.
    const uint32_t rel_y = (pixel_row - c->frame_scroll_y) & 0x3FF;
    const int32_t wy = c->deck_mode ? (int32_t)(rel_y + (c->frame_scroll_y & ((1u << s) - 1)))
                                    : (int32_t)(rel_y + c->world_y);
    bool outside = false;
    if (c->entries && wx >= 0 && wy >= 0) {
        const int64_t tx = wx >> s, ty = wy >> s;
        uint32_t slot;
        const bool in_window = ws_tile_slot(c, tx, ty, &slot);
        if (!in_window) {
            outside = true;
            stat_add(c, kOobReads);
            ws_cache_log_event(c, "oob_read", tx, ty);
        }
        if (in_window && bit_get(c->valid, slot)) {
            stat_add(c, west ? kWestHit : kEastHit);
            uint8_t code = 1;
            if (bit_get(c->guess, slot) || bit_get(c->decoded, slot)) {
                // Remembers that a prediction was drawn, so that ws_tile_store_compare can judge
                // it when the real entry arrives.
                bit_set(c->served, slot);
                code = 2;
            }
            provenance_mark(c, screen_x, line, span, code);
            return c->entries[slot];
        }
        stat_add(c, west ? kWestMiss : kEastMiss);
    }
    if (c->fold_enabled && c->live_vram) {
        const uint16_t d = (uint16_t)(vram_address - c->tilemap_base);
        // The 16-bit difference makes addresses below the base very large, so this one test
        // rejects both sides of the two-screen map.
        if (d < 2048) {
            const int col = (d & 31) + ((d & 0x400) ? 32 : 0);
            const int row = (d >> 5) & 31;
            const int c0 = (scroll_x >> s) & 63;
            const int p = fold_period(c, row, c0);
            if (p != 0) {
                const int u = (col - c0) & 63;
                // The 32 columns from c0 are the ones the period was proved on, so they stay live.
                // Beyond them the pattern is continued: c0 = 10, period 8 and column 45 give u =
                // 35, 35 % 8 = 3, and column 13 is used.
                if (u < 32) return live_entry;
                stat_add(c, west ? kWestFold : kEastFold);
                provenance_mark(c, screen_x, line, span, outside ? 7 : 3);
                return fold_entry(c, row, (c0 + u % p) & 63);
            }
        }
    }
    if (c->fill_tile != 0) {
        stat_add(c, west ? kWestBlank : kEastBlank);
        provenance_mark(c, screen_x, line, span, outside ? 7 : 4);
        return (uint16_t)(c->fill_tile - 1);
    }
    // Both branches return the live entry; they differ only in the counter and the provenance
    // code.
    if (c->continuation_ok && c->wide_map) {
        stat_add(c, west ? kWestContinuation : kEastContinuation);
        provenance_mark(c, screen_x, line, span, outside ? 7 : 5);
    } else {
        stat_add(c, west ? kWestRaw : kEastRaw);
        provenance_mark(c, screen_x, line, span, outside ? 7 : 6);
    }
    return live_entry;
}

static_assert(kWestHit == 0 && kEastHit == 2, "the line look-up counts hits at 0 and 2");

// Works out once per line what ws_cache_oob_read would derive per tile: the row's first slot, the
// world x of screen x 0, and the edges. fast stays false when the layer has no cache or the row is
// outside the window. The pointers, origin and row slot are copies, so the line must be begun
// again after the scroll or the origin changes.
void ws_cache_line_begin(WsCacheLine* l, int layer, int line, unsigned pixel_row, uint16_t scroll_x) {
    *l = WsCacheLine{};
    l->layer = layer;
    l->line = line;
    l->pixel_row = pixel_row;
    l->scroll_x = scroll_x;
    WsLayerCache* c = layer_of(layer);
    if (!c || !c->active || !c->entries) return;
    const int s = shift_of(c);
    const uint32_t rel_y = (pixel_row - c->frame_scroll_y) & 0x3FF;
    const int32_t wy = c->deck_mode ? (int32_t)(rel_y + (c->frame_scroll_y & ((1u << s) - 1)))
                                    : (int32_t)(rel_y + c->world_y);
    if (wy < 0) return;
    const int64_t dy = (int64_t)(wy >> s) - c->origin_ty;
    if (dy < 0 || dy >= kRows) return;
    const int li = layer_index(c);
    l->fast = true;
    l->split = ws_pixel_boundaries_on();
    l->provenance = g_wsc.provenance_on != 0;
    l->shift = s;
    l->tile_span = 1 << s;
    l->inset = c->left_inset;
    l->bound = 256 - c->right_inset;
    l->world_x0 = ws_screen_to_world_x(layer, 0, scroll_x);
    l->origin_tx = c->origin_tx;
    l->row_slot = (uint32_t)(dy * kCols);
    l->entries = c->entries;
    l->valid = c->valid;
    l->guess = c->guess;
    l->decoded = c->decoded;
    l->served = c->served;
    l->stats = g_wsc.stats[li];
}

void ws_cache_line_mark(const WsCacheLine* l, int screen_x, int span, uint8_t code) {
    const WsLayerCache* c = layer_of(l->layer);
    if (c) provenance_mark(c, screen_x, l->line, span, code);
}

uint16_t ws_cache_oob_read_noline(int layer, int screen_x, unsigned pixel_row, uint16_t scroll_x,
                                  uint16_t vram_address, uint16_t live_entry) {
    // Line -1 turns provenance off for the call and width 0 makes the edge test use whole tiles.
    return ws_cache_oob_read(layer, screen_x, -1, 0, pixel_row, scroll_x, vram_address, live_entry);
}

void ws_provenance_enable(uint8_t flag) {
    g_wsc.provenance_on = flag;
    // Cleared on switching off, so that old marks do not reappear when it is switched on again.
    if (!flag) std::memset(g_wsc.provenance, 0, sizeof g_wsc.provenance);
}
uint8_t ws_provenance_enabled() { return g_wsc.provenance_on; }
void ws_provenance_clear() {
    if (g_wsc.provenance_on) std::memset(g_wsc.provenance, 0, sizeof g_wsc.provenance);
}
uint8_t ws_provenance_at(int layer, int screen_x, int line) {
    if (!g_wsc.provenance_on || (layer != 0 && layer != 1) || line < 0 || line >= kProvLines) return 0;
    const int col = screen_x + 96;
    if (col < 0 || col >= kProvCols) return 0;
    return g_wsc.provenance[layer][line][col];
}

// ---- Filling ----

void ws_ylog(PpuState* ppu) {
    g_wsc.tag = kTagViewCapture;
    if (!ppu) return;
    for (int l = 0; l < 2; ++l) {
        WsLayerCache* c = &g_wsc.layer[l];
        // A request is used up here, so a layer that is not requested again goes inactive at the
        // next capture.
        c->active = c->request;
        c->request = 0;
        if (!c->active) continue;
        c->wide_map = ppu->bgsc[l] & 1;
        c->tile_shift = (ppu->bgmode & (0x10 << l)) ? 4 : 3;
        c->position_fresh = 0;
        if (c->fold_enabled) {
            c->live_vram = ppu->mem.vram;
            clear_period_cache(c);
        }
        if (!c->entries) continue;
        // Word address of the map: a register value of 0x59 gives base 0x5800, and its bit 0 marks
        // the map as 64 columns wide.
        const uint16_t base = (uint16_t)((ppu->bgsc[l] & 0xFC) << 8);
        // Called while tilemap_base still holds the previous capture's value.
        if (c->deck_mode) ws_deck_check_base(c, base);
        else c->deck_base_latched = 0;
        c->tilemap_base = base;
        ws_origin_place(c);

        const int s = c->tile_shift;
        // One column more when the view starts inside a tile: 33 columns of 8 pixels instead of
        // 32.
        int n = (256 >> s) + ((c->view_x & ((1 << s) - 1)) ? 1 : 0);
        if (c->min_columns > n) n = c->min_columns;
        const int map_cols = c->wide_map ? 64 : 32;
        // The tilemap repeats past its width, so reading further would store one cell under two
        // world columns.
        if (n > map_cols) n = map_cols;
        if (n > kDeckCols) n = kDeckCols;
        // 16 rows of 16 pixels or 29 rows of 8 make 256 or 232 pixels, enough for 224 lines plus
        // the sub-tile scroll.
        const int m = s == 4 ? 16 : 29;
        // Two coordinate pairs run side by side: c0 and r0 say where a tile belongs in the world,
        // tc0 and tr0 where it is read in the tilemap, which wraps.
        const uint32_t c0 = (uint32_t)c->view_x >> s, r0 = c->view_y >> s;
        const uint32_t tc0 = (uint32_t)c->frame_scroll_x >> s, tr0 = c->frame_scroll_y >> s;
        int16_t grid[kDeckRows * kDeckCols];
        uint8_t flags[kDeckRows * kDeckCols];
        // Only n by m cells are filled in below, so the flags of the others must already say
        // empty.
        if (c->deck_mode) std::memset(flags, 0, sizeof flags);
        for (int j = 0; j < n; ++j) {
            const uint32_t tc = (tc0 + (uint32_t)j) & (uint32_t)(map_cols - 1);
            for (int k = 0; k < m; ++k) {
                const uint32_t tr = (tr0 + (uint32_t)k) & 31;
                const uint32_t addr =
                    ((base + ((c->wide_map && tc >= 32) ? 1024u : 0u) + tr * 32 + (tc & 31)) & 0xFFFF) & 0x7FFF;
                const uint16_t entry = ppu->mem.vram[addr];
                if (c->deck_mode) {
                    grid[k * kDeckCols + j] = (int16_t)entry;
                    flags[k * kDeckCols + j] = ws_entry_has_content(entry) ? 1 : 0;
                } else {
                    ws_tile_store_compare(c, (int64_t)c0 + j, (int64_t)r0 + k, entry);
                }
            }
        }
        if (c->deck_mode) ws_deck_capture(c, grid, flags, n, m, c0, r0);
    }
    g_wsc.tag = kTagViewCapture;
}

// Mirrors a VRAM word written into an active layer's tilemap. The address gives the tile only
// modulo the map size, so the world tile is inferred from the current view and the scroll
// direction.
void ws_cache_note_vram_write(uint32_t address, uint16_t word) {
    for (WsLayerCache& c : g_wsc.layer) {
        if (!c.active || !c.entries) continue;
        const uint16_t d = (uint16_t)(address - c.tilemap_base);
        if (d >= (c.wide_map ? 2048 : 1024)) continue;
        const int half = (c.wide_map && (d & 0x400)) ? 32 : 0;
        const uint32_t tr = (d >> 5) & 31;
        const int s = shift_of(&c);
        uint32_t p = (uint32_t)c.view_x >> (s + 5);
        // The written half must match the parity of the 32-column page. With 8-pixel tiles and
        // view_x = 600 the view starts in page 2; a write to the second half at column 5 goes to
        // page 3, column 101, or when moving west to page 1, column 37.
        if (c.wide_map && (uint32_t)(half / 32) != (p & 1)) p = (c.direction < 0 && p > 0) ? p - 1 : p + 1;
        const int64_t col = (int64_t)p * 32 + (d & 31);
        const uint32_t r0 = c.view_y >> s;
        // Picks the first row at or below the view's top that maps to tr: r0 = 30 and tr = 2 give
        // 30 + 4 = 34.
        const int64_t row = (int64_t)r0 + ((tr - r0) & 31);
        g_wsc.tag = kTagUploadMirror;
        ws_tile_store_compare(&c, col, row, word);
        g_wsc.tag = kTagViewCapture;
        uint32_t slot;
        // The stamp lets ws_cache_decode_force leave a freshly uploaded tile alone; it is kept
        // only while protection is configured.
        if (c.protect_frames != 0 && c.stamps && ws_tile_slot(&c, col, row, &slot))
            c.stamps[slot] = (uint8_t)runtime_frame_counter();
    }
}

// Stores a known entry directly. It needs a layer already made active by ws_ylog, whereas the
// decode and prefill calls also accept one that is only requested.
void ws_cache_seed(int layer, int tile_x, int tile_y, uint16_t entry) {
    WsLayerCache* c = layer_of(layer);
    if (!c || c->deck_mode || !c->entries || !c->active) return;
    ws_origin_place(c);
    ws_tile_store_compare(c, tile_x, tile_y, entry);
}

// Overwrites the tile with a decoded entry unless a recent upload protects it. The tile is marked
// decoded, so it is checked once it has been served and the real entry arrives.
void ws_cache_decode_force(int layer, int tile_x, int tile_y, uint16_t entry) {
    WsLayerCache* c = layer_of(layer);
    if (!c || c->deck_mode || !c->entries || !(c->active || c->request)) return;
    ws_origin_place(c);
    uint32_t slot;
    if (c->protect_frames != 0 && c->stamps && ws_tile_slot(c, tile_x, tile_y, &slot)) {
        const uint8_t t = c->stamps[slot];
        // The age is taken modulo 256, so it survives the byte wrapping: stamp 250 and frame byte
        // 4 give an age of 10. A stamp of 0 reads as no upload.
        if (t != 0 && (uint8_t)((uint8_t)runtime_frame_counter() - t) <= c->protect_frames) return;
    }
    g_wsc.tag = kTagDecodeForce;
    ws_tile_store_decoded(c, tile_x, tile_y, entry);
    g_wsc.tag = kTagViewCapture;
}

// Adds a guess where nothing is known and updates an older guess that differs. Stored and decoded
// tiles are left alone, so a prediction cannot replace better data.
void ws_cache_prefill(int layer, int tile_x, int tile_y, uint16_t entry) {
    WsLayerCache* c = layer_of(layer);
    if (!c || c->deck_mode || !c->entries || !(c->active || c->request)) return;
    ws_origin_place(c);
    uint16_t old;
    if (ws_tile_lookup(c, tile_x, tile_y, &old)) {
        if (old != entry && ws_tile_is_guess(c, tile_x, tile_y)) {
            ws_tile_store_guess(c, tile_x, tile_y, entry);
            stat_add(c, kPrefillRefresh);
        }
        return;
    }
    ws_tile_store_guess(c, tile_x, tile_y, entry);
    stat_add(c, kPrefillSeed);
}

namespace {

// Limits west fills to deck mode, to columns left of the layer's world x and to the rows the
// capture covers. The unsigned casts turn negative coordinates into large ones, which fail the
// same comparisons.
bool west_fill_allowed(WsLayerCache* c, int tile_x, int tile_y) {
    g_wsc.tag = kTagWestViewport;
    if (!c || !c->deck_mode || !c->entries || !(c->active || c->request)) return false;
    const int s = shift_of(c);
    const uint32_t rows = s == 4 ? 16 : 29;
    return (uint32_t)tile_x < (c->world_x >> s) && (uint32_t)tile_y < rows;
}

} // namespace

void ws_cache_west_fill(int layer, int tile_x, int tile_y, uint16_t entry) {
    WsLayerCache* c = layer_of(layer);
    if (west_fill_allowed(c, tile_x, tile_y)) ws_tile_store(c, tile_x, tile_y, entry);
}

// Fills gaps only, while ws_cache_west_fill also replaces what is there. Both store the entry as
// real, not as a guess.
void ws_cache_west_fill_missing(int layer, int tile_x, int tile_y, uint16_t entry) {
    WsLayerCache* c = layer_of(layer);
    if (west_fill_allowed(c, tile_x, tile_y) && !ws_tile_valid(c, tile_x, tile_y))
        ws_tile_store(c, tile_x, tile_y, entry);
}

void ws_cache_forget(int layer, int tile_x, int tile_y) {
    if (WsLayerCache* c = layer_of(layer)) ws_tile_clear(c, tile_x, tile_y);
}
