// The per-frame widescreen decision: notices scene changes, places the
// level's layers in the world, calibrates the level-map decoder against the
// tilemap in VRAM, keeps the tile cache's origins, configures and fills the
// cache, and predicts the margins from the level map when the game's own
// column streaming was not widened.
#include "frame_decision.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "util/env.h"
#include "level_map.h"
#include "margin_prefill.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "runtime_state.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "stream_hooks.h"
#include "ws_geometry.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "ws_trace.h"
#include "ws_wram.h"

namespace {

// The one state carried from frame to frame: last signature, layer origins and positions, and the
// calibration in use. All zero means nothing is known yet, and layout 0 means no calibration.
WsFrameState g_state = {};

using namespace ws_wram;

// Size in pixels of the area a layer's cache can cover from its origin. ws_origin_fits holds every
// position to these limits.
constexpr int64_t kExtentX = 32768;
constexpr int64_t kExtentY = 4096;

// Reads as 0 while there is no WRAM, like ws_wram_word, so signatures can be built at any time.
uint8_t wram_byte(uint16_t offset) { return g_cpu.wram ? g_cpu.wram[offset] : 0; }

void mark(WsTraceRecord* t, uint8_t WsTraceRecord::*flag) {
    if (t) t->*flag = 1;
}

// Tile offset of a pixel difference, rounded to the nearest tile with 3
// pixels of slack either way.
int64_t ws_tile_offset_round(int64_t d) { return d >= 0 ? (d + 3) / 8 : (d - 3) / 8; }

// One candidate reading of the level map: layout 1 or 2, the bank of its definitions, and the
// distance in tiles from the layer's scroll position to the map position.
struct Calibration {
    int32_t layout;
    uint8_t bank;
    int64_t dx, dy;
    int32_t score, samples;
};

struct Source {
    uint8_t map_bank, alt_bank;
    uint16_t map_address, defs_address;
};

// Matches of the level map against the terrain tilemap over 14 x 16 tiles
// from the anchor's tile.
int32_t ws_calibration_score(const PpuState* ppu, uint16_t tilemap_base, const Source& src, int32_t layout,
                             uint8_t bank, int64_t ax, int64_t ay, int64_t sx, int64_t sy, int32_t* samples) {
    // At most 14 * 16 = 224 tiles are compared, every second one in each direction.
    int32_t score = 0;
    *samples = 0;
    // The map is read from the anchor and the tilemap from the scroll position, with the same
    // steps. They agree only if the anchor is the map position of what the layer shows.
    const int64_t atx = ax / 8, aty = ay / 8, stx = sx / 8, sty = sy / 8;
    for (int j = 0; j < 28; j += 2)
        for (int i = 0; i < 32; i += 2) {
            const int64_t mx = atx + i, my = aty + j;
            // Tiles outside the map are skipped before they count as samples, so a view at the
            // level's edge is not marked down for them.
            if (mx < 0 || my < 0 || mx > 0xFFFFFFFF || my > 0xFFFFFFFF) continue;
            uint16_t word;
            if (!stream_map_tile_at((uint8_t)layout, src.map_bank, bank, src.map_address, src.defs_address,
                                    (uint32_t)mx, (uint32_t)my, &word))
                continue;
            ++*samples;
            const uint16_t vram = ppu->mem.vram[ws_tilemap_word_address(tilemap_base, (uint32_t)(stx + i),
                                                                        (uint32_t)(sty + j)) & 0x7FFF];
            if (vram == word) ++score;
        }
    return score;
}

// Candidate banks of the metatile definitions for a layout.
int ws_definition_bank_candidates(int32_t layout, const Source& src, uint8_t out[2]) {
    int n = 0;
    // Layout 1 keeps its definitions in the map's own bank. The alternative bank is tried only if
    // it is set and differs, so the result is one or two banks and the same bank is never scored
    // twice.
    out[n++] = layout == 1 ? src.map_bank : 0x81;
    if (src.alt_bank != 0 && src.alt_bank != out[0]) out[n++] = src.alt_bank;
    return n;
}

// Tells whether both positions, with their view of 256 x 224 pixels and 8 pixels of slack, lie
// within the extent. The margin is added on the right only; the left one is allowed for when the
// origin is chosen. With a margin of 64, wx - ox may be at most 32768 - 264 - 64 - 1 = 32439.
bool ws_origin_fits(int64_t ox, int64_t oy, int64_t wx, int64_t wy, int64_t sx, int64_t sy, int64_t margin,
                    int64_t extent_x, int64_t extent_y) {
    if (wx < ox || sx < ox || wy < oy || sy < oy) return false;
    return (wx - ox) + margin + 264 < extent_x && (wy - oy) + 232 < extent_y && (sx - ox) + 264 < extent_x &&
           (sy - oy) + 232 < extent_y;
}

uint16_t layer_char_base(const PpuState* ppu, int layer) {
    // Four bits per layer in steps of 4096 words: a tile_bases of 0x21 puts layer 0 at 0x1000 and
    // layer 1 at 0x2000.
    return (uint16_t)(((ppu->tile_bases >> (4 * layer)) & 0xF) * 4096);
}

} // namespace

uint32_t ws_tilemap_word_address(uint16_t base, uint32_t column, uint32_t row) {
    // A 64-column tilemap is two 32 x 32 screens, the second 1024 words after the first. Column
    // 33, row 2 is base + 64 + 1 + 1024, and column 64 is column 0 again. Callers mask the result
    // to the size of VRAM.
    return (uint32_t)base + (row % 32) * 32 + (column % 32) + ((column & 32) ? 1024 : 0);
}

uint64_t ws_source_key() {
    // The five values occupy separate bits (0-7, 8-23, 24-39, 40-55 and 56-63), so two keys are
    // equal exactly when all five values are.
    return (uint64_t)wram_byte(kMapBank) | (uint64_t)ws_wram_word(kMapAddress) << 8 |
           (uint64_t)ws_wram_word(kDefsAddress) << 24 | (uint64_t)ws_wram_word(kStreamVram) << 40 |
           (uint64_t)wram_byte(kAltBank) << 56;
}

WsSceneSignature ws_scene_signature(const PpuState* ppu, uint8_t wide_mask, int32_t terrain_layer) {
    WsSceneSignature s{};
    s.mode = ws_wram_word(kSceneMode);
    s.level = ws_wram_word(kLevelNumber);
    s.entrance = ws_wram_word(kEntranceNumber);
    s.source_key = ws_source_key();
    s.bg_mode = ppu->bgmode;
    for (int i = 0; i < 4; ++i) s.bgsc[i] = ppu->bgsc[i];
    s.main_screen = ppu->tm;
    s.sub_screen = ppu->ts;
    s.wide_mask = wide_mask;
    // No terrain layer becomes 0xFF, which no real layer number can equal.
    s.terrain_layer = terrain_layer < 0 ? 0xFF : (uint8_t)terrain_layer;
    return s;
}

// One bit per kind of change, and 0 for the same scene. ws_render_margins_on tests 0x100 by value,
// so the bits cannot be renumbered here alone.
int32_t ws_signature_change_mask(const WsSceneSignature& a, const WsSceneSignature& b) {
    int32_t m = 0;
    if (a.mode != b.mode) m |= 1;
    if (a.level != b.level) m |= 2;
    if (a.entrance != b.entrance) m |= 4;
    if (a.source_key != b.source_key) m |= 8;
    if (a.bg_mode != b.bg_mode) m |= 0x10;
    if (std::memcmp(a.bgsc, b.bgsc, 4) != 0) m |= 0x20;
    if (a.main_screen != b.main_screen || a.sub_screen != b.sub_screen) m |= 0x40;
    if (a.wide_mask != b.wide_mask) m |= 0x80;
    if (a.terrain_layer != b.terrain_layer) m |= 0x100;
    return m;
}

// Xor and multiply as in FNV-1a, but over whole values instead of bytes. The hash only labels the
// trace; scene changes are found by comparing fields, so a collision cannot hide one.
uint64_t ws_signature_hash(const WsSceneSignature& s) {
    uint64_t h = 0x14650FB0739D0383ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 0x100000001B3ull;
    };
    mix(s.mode);
    mix(s.level);
    mix(s.entrance);
    mix(s.source_key);
    mix(s.bg_mode);
    for (int i = 0; i < 4; ++i) mix(s.bgsc[i]);
    mix(s.main_screen);
    mix(s.sub_screen);
    mix(s.wide_mask);
    mix(s.terrain_layer);
    return h;
}

WsFrameState* ws_frame_state() { return &g_state; }

// Clears only the decision's own state. The layer cache is not touched; ws_reset_caches is the
// call that empties both.
void ws_frame_decision_reset() { g_state = WsFrameState{}; }

// Needs 64 samples and 70 percent matches: of 224 samples, 157 pass (1570 >= 1568) and 156 do not.
// The offsets must fit the int8_t casts made when they are stored.
bool ws_calibration_accepted(int32_t score, int32_t samples, int64_t dx, int64_t dy) {
    return samples >= 64 && (int64_t)score * 10 >= (int64_t)samples * 7 && dx >= -128 && dx <= 127 && dy >= -128 &&
           dy <= 127;
}

uint8_t ws_render_margins(uint8_t wide_mask, int32_t bias, uint8_t stream_ready, uint8_t* request_out,
                          uint8_t* rebased_out, WsTraceRecord* trace) {
    ConsoleState* console = runtime_console();
    if (!console || !console->ppu) {
        if (request_out) *request_out = 0;
        return 0;
    }
    return ws_render_margins_on(console->ppu, wide_mask, bias, stream_ready, request_out, rebased_out, trace);
}

// Returns 1 when the margins can be shown for this frame and 0 when the frame has to do without
// them. A return of 0 may come after the signature or an origin was stored, so state can change
// even then. *rebased_out is written only on a rebase, so the caller must initialise it.
uint8_t ws_render_margins_on(PpuState* ppu, uint8_t wide_mask, int32_t bias, uint8_t stream_ready,
                             uint8_t* request_out, uint8_t* rebased_out, WsTraceRecord* trace) {
    WsFrameState& s = g_state;
    if (request_out) *request_out = 0;
    if (!ppu || !g_cpu.wram) return 0;

    // 1. Camera, sources and the terrain layer.
    const int64_t cam_x = ws_wram_word(kCameraX), cam_y = ws_wram_word(kCameraY);
    const Source src{wram_byte(kMapBank), wram_byte(kAltBank), ws_wram_word(kMapAddress), ws_wram_word(kDefsAddress)};
    // The terrain layer is the wide layer whose tilemap is the one the game streams into; a
    // negative value means there is none.
    const int32_t terrain = ws_layer_for_tilemap(wide_mask, ppu->bgsc, ws_wram_word(kStreamVram));
    if (trace) trace->terrain_layer = terrain;

    // 2. Signature.
    const WsSceneSignature sig = ws_scene_signature(ppu, wide_mask, terrain);
    // With no earlier signature the mask is -1, which has every bit set and so counts as a change
    // of everything.
    const int32_t change = s.signature_valid ? ws_signature_change_mask(s.signature, sig) : -1;
    if (trace) {
        trace->change_mask = change;
        trace->identity_hash = ws_signature_hash(sig);
    }
    if (change != 0) {
        mark(trace, &WsTraceRecord::identity_reset);
        if (!s.signature_valid || (change & 0x100)) mark(trace, &WsTraceRecord::source_reset);
        // Drops origins, calibration and primed state, since they describe the old scene. The new
        // signature is stored right after, so the next frame of the same scene does not reset
        // again, even if this one returns 0 further down.
        ws_reset_caches_keep_signature();
        s.signature = sig;
        s.signature_valid = 1;
    }

    // 3. Bounds.
    const int64_t margin = ws_margin();
    const int64_t lower = ws_wram_word(kBoundLower), upper = ws_wram_word(kBoundUpper);
    // The level must be at least two margins wide: a margin of 64 needs upper - lower >= 128.
    if (!(upper >= lower && upper - lower >= 2 * margin)) return 0;
    mark(trace, &WsTraceRecord::bounds_ready);

    // 4. The margin in tiles.
    const int32_t span = (int32_t)(margin / 8 + 2);

    // 5. Layer positions.
    bool valid[2] = {false, false};
    int64_t wx[2] = {}, wy[2] = {}, sx[2] = {}, sy[2] = {};
    for (int i = 0; i < 2; ++i) {
        if (!((wide_mask >> i) & 1)) continue;
        int64_t rx = cam_x, ry = cam_y;
        // The terrain layer is placed near the camera. The other layer may scroll at its own
        // speed, so its last known position is the better reference, with the camera as the
        // fallback.
        if (i != terrain && s.world_valid[i]) {
            rx = s.world_x[i];
            ry = s.world_y[i];
        }
        // wx includes the bias and sx does not. sx takes wx as its reference, so that the two stay
        // near each other when a scroll register wraps.
        wx[i] = stream_scroll_unwrap((uint16_t)(ppu->hofs[i] + bias), (uint32_t)rx);
        wy[i] = stream_scroll_unwrap(ppu->vofs[i], (uint32_t)ry);
        sx[i] = stream_scroll_unwrap(ppu->hofs[i], (uint32_t)wx[i]);
        sy[i] = stream_scroll_unwrap(ppu->vofs[i], (uint32_t)wy[i]);
        valid[i] = true;
        if (trace) {
            trace->world_x[i] = (uint32_t)wx[i];
            trace->world_y[i] = (uint32_t)wy[i];
            trace->world_valid[i] = 1;
        }
    }

    // 6. An 8 x 8 terrain layer.
    if (terrain < 0 || !valid[terrain] || (ppu->bgmode & (0x10 << terrain))) return 0;
    const int t = terrain;
    // The upper six bits of the register are the word address in steps of 1024: 0x59 gives 0x5800,
    // and the low two bits only choose the tilemap's size.
    const uint16_t tilemap_base = (uint16_t)((ppu->bgsc[t] & 0xFC) << 8);

    // 7. Calibration.
    Calibration best{0, 0, 0, 0, -1, 0};
    // The level map may follow the layer's own scroll position or the camera. The first anchor
    // always gives offsets of 0; the second gives the camera's distance in tiles.
    const int64_t anchors[2][2] = {{sx[t], sy[t]}, {cam_x, cam_y}};
    for (int32_t layout = 1; layout <= 2; ++layout) {
        uint8_t banks[2];
        const int nbanks = ws_definition_bank_candidates(layout, src, banks);
        int32_t layout_score = -1, layout_samples = 0;
        for (int b = 0; b < nbanks; ++b)
            for (int a = 0; a < 2; ++a) {
                int32_t samples;
                const int32_t score = ws_calibration_score(ppu, tilemap_base, src, layout, banks[b], anchors[a][0],
                                                           anchors[a][1], sx[t], sy[t], &samples);
                if (score > layout_score) {
                    layout_score = score;
                    layout_samples = samples;
                }
                // Strictly greater, so on a tie the earlier candidate stays: layout 1 before 2,
                // and the layer's scroll before the camera. The starting score of -1 lets even a
                // score of 0 be recorded.
                if (score > best.score) {
                    // A camera 13 pixels right of the scroll position gives (13 + 3) / 8 = 2
                    // tiles, and 12 pixels give 1.
                    best = Calibration{layout, banks[b], ws_tile_offset_round(anchors[a][0] - sx[t]),
                                       ws_tile_offset_round(anchors[a][1] - sy[t]), score, samples};
                }
            }
        if (trace) {
            (layout == 1 ? trace->horizontal_score : trace->vertical_score) = layout_score;
            (layout == 1 ? trace->horizontal_samples : trace->vertical_samples) = layout_samples;
        }
    }
    const bool accepted = best.layout != 0 && ws_calibration_accepted(best.score, best.samples, best.dx, best.dy);

    // 8. Decision.
    int32_t layout, grace;
    uint8_t bank;
    int64_t dx, dy;
    // In order of preference: this frame's calibration, the previous one while the stream is
    // ready, the previous one on grace, and then none.
    if (accepted) {
        layout = best.layout;
        bank = best.bank;
        dx = best.dx;
        dy = best.dy;
        // Allows two following frames to go on with these values when their own calibration fails.
        grace = 2;
        mark(trace, &WsTraceRecord::calibration_accepted);
    } else if (stream_ready && s.layout != 0) {
        layout = s.layout;
        bank = s.definitions_bank;
        dx = s.tile_offset_x;
        dy = s.tile_offset_y;
        // Leaves no grace, so if the stream stops being ready, the next frame needs a calibration
        // of its own.
        grace = 0;
        mark(trace, &WsTraceRecord::stream_revalidated);
    } else if (s.layout != 0 && s.grace >= 1) {
        layout = s.layout;
        bank = s.definitions_bank;
        dx = s.tile_offset_x;
        dy = s.tile_offset_y;
        // Counts 2, 1, 0; a third failed frame in a row is refused.
        grace = s.grace - 1;
        mark(trace, &WsTraceRecord::grace_accepted);
    } else {
        if (stream_ready && s.layout == 0) {
            stream_coverage_clear();
            // A ready stream without any calibration to fall back on: the recorded coverage is
            // dropped and the request flag is raised, the only place where it becomes 1.
            if (request_out) *request_out = 1;
        }
        return 0;
    }

    // 9. Origins that no longer hold the view.
    bool rebase = false;
    // Needs a calibration from this very frame. Without one, or with the setting off, an origin
    // that no longer fits makes step 10 return 0 instead.
    if (accepted && env_is_one("QVR1_WS_SCROLL_REBASE")) {
        for (int i = 0; i < 2; ++i) {
            if (!valid[i] || !s.origin_valid[i]) continue;
            if (!ws_origin_fits(s.origin_x[i], s.origin_y[i], wx[i], wy[i], sx[i], sy[i], margin, kExtentX,
                                kExtentY)) {
                s.origin_valid[i] = 0;
                rebase = true;
            }
        }
    }

    // 10. New origins, and every layer inside its origin's extent.
    for (int i = 0; i < 2; ++i) {
        // A valid origin is kept as it is, because the cached tiles are stored relative to it.
        if (!valid[i] || s.origin_valid[i]) continue;
        int64_t minx = wx[i] < sx[i] ? wx[i] : sx[i], maxx = wx[i] < sx[i] ? sx[i] : wx[i];
        // The terrain's range takes in the level's bounds as well as the current view, so
        // scrolling within them does not call for another origin.
        if (i == t) {
            if (lower < minx) minx = lower;
            if (upper > maxx) maxx = upper;
        }
        // Leaves room for the left margin and 8 more pixels, stopping at 0 so that the origin is
        // never negative.
        const int64_t left = minx <= margin + 8 ? 0 : minx - (margin + 8);
        const int64_t right = maxx + margin + 264;
        if (right - left >= kExtentX) return 0;
        // Rounds down to 512 pixels, the width of a 64-column tilemap. With a margin of 64 and
        // minx 1000, left is 928 and the origin 512.
        int64_t ox = left - left % 512;
        if (right - ox > kExtentX) {
            const int64_t need = right - kExtentX;
            ox = (need + 511) / 512 * 512;
            if (ox > left) return 0;
        }
        const int64_t miny = wy[i] < sy[i] ? wy[i] : sy[i];
        const int64_t top = miny <= 8 ? 0 : miny - 8;
        s.origin_x[i] = (uint32_t)ox;
        // Rounds down to 256 pixels, the 32 rows after which the tilemap repeats.
        s.origin_y[i] = (uint32_t)(top - top % 256);
        s.origin_valid[i] = 1;
    }
    for (int i = 0; i < 2; ++i) {
        if (!valid[i]) continue;
        // Checks kept origins as well as new ones, and a single layer that does not fit refuses
        // the whole frame.
        if (!ws_origin_fits(s.origin_x[i], s.origin_y[i], wx[i], wy[i], sx[i], sy[i], margin, kExtentX, kExtentY))
            return 0;
        if (trace) {
            trace->origin_valid[i] = 1;
            trace->origin_x[i] = s.origin_x[i];
            trace->origin_y[i] = s.origin_y[i];
            trace->shadow_x[i] = (int32_t)(wx[i] - s.origin_x[i]);
            trace->shadow_y[i] = (int32_t)(wy[i] - s.origin_y[i]);
        }
    }

    // 11. Rebase and cold start.
    if (rebase) {
        // Sends control into the cold start below, which empties the cache: its tiles were placed
        // relative to the old origin.
        s.primed = 0;
        if (rebased_out) *rebased_out = 1;
        mark(trace, &WsTraceRecord::cache_rebase);
    }
    if (!s.primed) {
        ws_reset();
        // The positions in wx and wy are already computed, so step 13 fills these in again for the
        // wide layers.
        s.world_valid[0] = s.world_valid[1] = 0;
        s.primed = 1;
        mark(trace, &WsTraceRecord::cold_start);
    }

    // 12. The calibration used.
    s.layout = layout;
    s.definitions_bank = bank;
    // Fits in 8 bits: a new offset passed ws_calibration_accepted, and a reused one came from this
    // same field.
    s.tile_offset_x = (int8_t)dx;
    s.tile_offset_y = (int8_t)dy;
    s.grace = grace;
    if (trace) {
        trace->selected_layout = layout;
        trace->definitions_bank = bank;
        trace->tile_offset_x = (int32_t)dx;
        trace->tile_offset_y = (int32_t)dy;
        trace->grace = grace;
    }

    // 13. Commit each layer and configure its tile cache.
    const int32_t left_inset = bias < 0 ? (-bias > 255 ? 255 : -bias) : 0;
    const int32_t right_inset = bias > 0 ? (bias > 255 ? 255 : bias) : 0;
    for (int i = 0; i < 2; ++i) {
        if (!((wide_mask >> i) & 1)) {
            // A layer that is not wide forgets its position, so when it returns it is placed from
            // the camera and not from an outdated spot.
            s.world_valid[i] = 0;
            continue;
        }
        // Serves as the unwrapping reference for a layer other than the terrain on the next frame.
        s.world_x[i] = (uint32_t)wx[i];
        s.world_y[i] = (uint32_t)wy[i];
        s.world_valid[i] = 1;
        const bool big = (ppu->bgmode & (0x10 << i)) != 0;
        // Layer 1 when it is not the terrain and its tilemap is 64 columns wide, which is what bit
        // 0 of the register says.
        const bool second_plane = i == 1 && (ppu->bgsc[1] & 1) && i != t;
        ws_set_layer_world(i, (int)(wx[i] - s.origin_x[i]), (int)(wy[i] - s.origin_y[i]));
        ws_set_layer_view(i, (int)(sx[i] - s.origin_x[i]), (int)(sy[i] - s.origin_y[i]));
        ws_set_layer_insets(i, left_inset, right_inset);
        ws_set_layer_scroll(i, ppu->hofs[i], ppu->vofs[i]);
        ws_set_layer_min_columns(i, 0);
        ws_set_layer_margin_left(i, span);
        ws_set_layer_margin_right(i, span);
        ws_set_layer_protect_frames(i, i == t ? 1 : 0);
        ws_set_layer_continuation(i, second_plane ? 1 : 0);
        uint32_t blank = 0;
        // The search is made only for 8 x 8 tiles. With larger tiles, or when no blank one is
        // found, tile 0 is used.
        if (!big && !stream_vram_find_blank_tile(ppu->mem.vram, 32768, layer_char_base(ppu, i), &blank)) blank = 0;
        ws_set_layer_fill_tile(i, second_plane ? -1 : (int)blank);
        if (i == 1 && i != t) ws_enable_layer_fold(i);
    }

    // 14. The cache's capture.
    ws_ylog(ppu);

    // 15. After a rebase, one row below the view.
    const int64_t ox8 = s.origin_x[t] / 8, oy8 = s.origin_y[t] / 8;
    if (rebase) {
        // The 224-pixel view spans 28 rows, or 29 when it starts inside a tile, so sy / 8 + 29 is
        // the first row certain to lie below it.
        const int64_t row = sy[t] / 8 + 29;
        for (int64_t col = sx[t] / 8; col <= (sx[t] + 255) / 8; ++col)
            ws_cache_seed(t, (int)(col - ox8), (int)(row - oy8),
                          ppu->mem.vram[ws_tilemap_word_address(tilemap_base, (uint32_t)col, (uint32_t)row) & 0x7FFF]);
    }

    // 16. Committed.
    mark(trace, &WsTraceRecord::shadow_commit);
    mark(trace, &WsTraceRecord::shadow_frame);

    // 17. A widened stream: the tilemap holds the wide view.
    if (stream_ready) {
        // The range reaches 8 pixels past the margin on both sides and is cut off at the world's
        // edge, 0.
        const int64_t x0 = wx[t] <= margin + 8 ? 0 : wx[t] - margin - 8, x1 = wx[t] + margin + 8 + 256;
        const int64_t y0 = wy[t] <= 8 ? 0 : wy[t] - 8, y1 = wy[t] + 8 + 224;
        for (int64_t row = y0 / 8; row <= y1 / 8; ++row)
            for (int64_t col = x0 / 8; col <= x1 / 8; ++col) {
                // Tiles before the origin would have negative cache coordinates.
                if (col < ox8 || row < oy8) continue;
                ws_cache_seed(t, (int)(col - ox8), (int)(row - oy8),
                              ppu->mem.vram[ws_tilemap_word_address(tilemap_base, (uint32_t)col, (uint32_t)row) &
                                            0x7FFF]);
            }
        // The seeded tiles already cover the margins, so the prediction from the level map is not
        // needed.
        return 1;
    }

    // 18. The margins predicted from the level map.
    WsPrefillInput in{};
    in.ppu = ppu;
    in.terrain_layer = t;
    in.world_x = wx[t];
    in.world_y = wy[t];
    in.scroll_x = sx[t];
    in.scroll_y = sy[t];
    in.margin = margin;
    in.origin_x = s.origin_x[t];
    in.origin_y = s.origin_y[t];
    // The calibration chosen in step 8, which on a grace frame dates from an earlier frame.
    in.layout = layout;
    in.defs_bank = bank;
    in.dx = dx;
    in.dy = dy;
    in.map_bank = src.map_bank;
    in.map_address = src.map_address;
    in.defs_address = src.defs_address;
    in.lower = lower;
    in.upper = upper;
    in.char_base = layer_char_base(ppu, t);
    ws_margin_prefill(in, trace);
    return 1;
}

void ws_reset_caches(uint8_t clear_signature) {
    WsFrameState& s = g_state;
    // Set only if there was something to lose, so resets repeated on an empty state raise no new
    // notice. Must be tested before the fields below are cleared.
    if (s.primed || s.layout != 0) s.reset_notice = 1;
    if (s.primed) ws_reset();
    s.primed = 0;
    for (int i = 0; i < 2; ++i) {
        s.world_valid[i] = 0;
        s.origin_valid[i] = 0;
        s.origin_x[i] = 0;
        s.origin_y[i] = 0;
    }
    s.layout = 0;
    s.definitions_bank = 0;
    s.tile_offset_x = 0;
    s.tile_offset_y = 0;
    s.grace = 0;
    // Without a signature the next frame counts as a new scene. The reset made on a scene change
    // keeps it, because the caller overwrites it at once.
    if (clear_signature) {
        s.signature = WsSceneSignature{};
        s.signature_valid = 0;
    }
    ws_set_view_offset(0);
    ws_set_scene_wide(false);
}

void ws_reset_caches_keep_signature() { ws_reset_caches(0); }

uint16_t ws_wram_word(uint16_t offset) { return g_cpu.wram ? read16(g_cpu.wram, offset) : 0; }

bool ws_parse_frame_number(const char* text, int64_t* out) {
    // strtoll would skip leading white space by itself, so it has to be refused beforehand.
    if (!text || !*text || std::isspace((unsigned char)*text)) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise be taken for a new one.
    errno = 0;
    char* end = nullptr;
    // Base 0 also takes prefixed numbers: 0x10 is 16 and 010 is 8. Text left over after the number
    // is refused, and *out is then left unchanged.
    const long long v = std::strtoll(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0') return false;
    *out = v;
    return true;
}

uint8_t ws_force_fallback_now() {
    int64_t frame;
    // Negative numbers are refused before the cast, which would turn -1 into a huge frame number.
    // The test below is for equality, so the fallback is forced on that one frame and not from it
    // onwards.
    if (!ws_parse_frame_number(env_value("QVR1_WS_FORCE_FALLBACK_FRAME"), &frame) || frame < 0) return 0;
    return (uint64_t)frame == runtime_frame_counter() ? 1 : 0;
}

int32_t ws_layer_clip_left() { return 8; }
