// The widescreen trace (one "qvr1.ws.frame.v1" JSON line per composed
// frame: scene, source, camera, registers, calibration, decision flags,
// stream coverage, cache positions, counter deltas and hashes) and the
// provenance overlay that tints margin pixels by where their tile came from.
#include "ws_trace.h"

#include <cstdio>
#include <cstring>

#include "util/env.h"
#include "util/output_file.h"
#include "util/path_text.h"
#include "frame_decision.h"
#include "level_map.h"
#include "placement_hooks.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "ws_geometry.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"
#include "ws_wram.h"

namespace {

// Start value of every hash this code computes itself; only the identity hash arrives ready-made
// in the record. A tool that recomputes the hashes must begin from this value and not from the
// usual FNV-1a offset basis, and changing it makes earlier traces incomparable.
constexpr uint64_t kHashStart = 0x14650FB0739D0383ull;

// A null file means two things, told apart by decided: not asked yet, or asked and off (by setting
// or because the open failed).
struct TraceState {
    bool decided;
    FILE* file;
};
TraceState g_trace = {};

// Null while there is no console. Each caller copes in its own way: the column hash returns 0, the
// trace line falls back to an all-zero PPU record, and the tint does nothing.
const PpuState* live_ppu() {
    const ConsoleState* c = runtime_console();
    return c ? c->ppu : nullptr;
}

unsigned wword(uint16_t offset) { return ws_trace_wram_word(offset); }
// For fields one byte wide. The two bank bytes lie side by side at $D5 and $D6, so a word read of
// the first would pull the second in as its high byte.
unsigned wbyte(uint16_t offset) { return g_cpu.wram ? g_cpu.wram[offset] : 0; }

// Writes one JSON member with no comma on either side, so the caller places the separators. The
// pointer must reach four elements.
void put_array4(FILE* f, const char* name, const uint8_t* v) {
    std::fprintf(f, "\"%s\":[%u,%u,%u,%u]", name, v[0], v[1], v[2], v[3]);
}
void put_array4(FILE* f, const char* name, const uint16_t* v) {
    std::fprintf(f, "\"%s\":[%u,%u,%u,%u]", name, v[0], v[1], v[2], v[3]);
}

// Indexed by provenance code. Entry 0 is a placeholder, since the tint loop blends codes 1 to 7
// only. The top byte is 0 in each entry and has no effect, because the blend keeps the top byte of
// the pixel.
constexpr uint32_t kTint[8] = {0, 0x00D040, 0x00D8FF, 0xE000D0, 0x707070, 0xFF8020, 0xFF2020, 0xFFD020};

} // namespace

// Passing one call's result as the next call's start hashes separate ranges as if they were
// contiguous, so the order of the calls matters. A length of 0 returns start unchanged.
uint64_t ws_hash_bytes(const uint8_t* bytes, size_t length, uint64_t start) {
    uint64_t h = start;
    for (size_t i = 0; i < length; ++i) {
        h ^= bytes[i];
        h *= 0x100000001B3ull;
    }
    return h;
}

uint16_t ws_trace_wram_word(uint16_t offset) { return ws_wram_word(offset); }

// From 10 to 14 gives 4. From 10 to 3 gives 3, as for a counter cleared in between; plain unsigned
// subtraction would wrap to a value near 2^64.
uint64_t ws_counter_delta(uint64_t before, uint64_t after) { return after < before ? after : after - before; }

// first and count are in pixels of four bytes. The range is not checked against the line width, so
// the caller must keep it inside the frame. The result is 0 when there is no output buffer or the
// range is empty, as for the margins when the margin is 0.
uint64_t ws_frame_columns_hash(int32_t first, int32_t count) {
    const PpuState* ppu = live_ppu();
    if (!ppu || !ppu->output || count <= 0) return 0;
    uint64_t h = kHashStart;
    for (int line = 0; line < 224; ++line) {
        // Stepping by the pitch and hashing only the chosen columns keeps padding at the end of a
        // line out of the result.
        const uint8_t* row = reinterpret_cast<const uint8_t*>(ppu->output) + (size_t)line * ppu->output_pitch;
        h = ws_hash_bytes(row + (size_t)first * 4, (size_t)count * 4, h);
    }
    return h;
}

// Covers 31 tile rows, from one above the camera's tile to 29 below it, beside the 32-tile screen.
// With world_x 800 and n = 7, x0 is 100: the left side reads columns 93 to 99, the right side 132
// to 138. The record has world positions for layers 0 and 1 only.
uint64_t ws_trace_layer_margin_hash(const WsTraceRecord* r, int layer, bool right) {
    if (!r->edge_extension || !r->world_valid[layer]) return 0;
    // Without a recorded tile count, the margin is rounded up to whole tiles plus one more, for a
    // view that starts inside a tile: 48 pixels give 6 + 1 = 7.
    const int32_t n = r->margin_tiles > 0 ? r->margin_tiles : (ws_margin() + 7) / 8 + 1;
    // Signed 64-bit, so that positions left of or above the level become negative and fail the
    // test below. In the record's unsigned type they would wrap to huge coordinates.
    const int64_t x0 = r->world_x[layer] / 8, y0 = r->world_y[layer] / 8;
    uint64_t h = kHashStart;
    for (int64_t y = y0 - 1; y <= y0 + 29; ++y)
        for (int32_t j = 0; j < n; ++j) {
            const int64_t x = right ? x0 + 32 + j : x0 + j - n;
            uint16_t entry = 0;
            uint8_t kind = 0;
            if (x >= 0 && y >= 0) kind = (uint8_t)ws_cache_lookup_kind(layer, (int)x, (int)y, &entry);
            // A miss, or a position outside the level, always hashes as three zero bytes, so
            // whatever the lookup left in entry cannot change the result.
            if (kind == 0) entry = 0;
            // Split into bytes by hand, low byte first, which makes the hash independent of the
            // host's byte order.
            const uint8_t bytes[3] = {kind, (uint8_t)entry, (uint8_t)(entry >> 8)};
            h = ws_hash_bytes(bytes, 3, h);
        }
    return h;
}

void ws_trace_counter_deltas(FILE* f, const uint64_t* before, const uint64_t* after) {
    // The position in this list is the counter's index, so the names must follow the order of the
    // cache's counters. The record holds 19 per layer; the first 14 are written.
    static const char* const names[14] = {"west_hit",          "west_miss",         "east_hit",   "east_miss",
                                          "prefill_seed",      "prefill_refresh",   "west_fold",  "east_fold",
                                          "west_blank",        "east_blank",        "west_continuation",
                                          "east_continuation", "west_raw",          "east_raw"};
    std::fputc('{', f);
    for (int i = 0; i < 14; ++i)
        std::fprintf(f, "%s\"%s\":%llu", i ? "," : "", names[i],
                     (unsigned long long)ws_counter_delta(before[i], after[i]));
    std::fputc('}', f);
}

// The result is either the caller's own pointer or a literal, so it lives no longer than the value
// passed in.
const char* ws_trace_path(const char* v) {
    if (!v || !*v || std::strcmp(v, "0") == 0) return nullptr;
    return std::strcmp(v, "1") == 0 ? "qvr1_ws_trace.jsonl" : v;
}

uint8_t ws_trace_enabled() {
    if (!g_trace.decided) {
        // Set before the open is tried: a failed open is then reported once and leaves the trace
        // off, instead of being retried every frame.
        g_trace.decided = true;
        if (const char* path = ws_trace_path(env_value("QVR1_WS_TRACE"))) {
            // Opened as the writer treats a path: a pipe no program reads, a
            // dangling link or a folder is refused at once; the reason follows.
            OutputFile out;
            g_trace.file = output_log_open_file(&out, "widescreen", "QVR1_WS_TRACE", path, OutputFileMode::kTruncate)
                               ? out.stream
                               : nullptr;
            if (!g_trace.file)
                std::fprintf(stderr, "QVR1_WS_TRACE: could not open %s%s: %s\n", path, relative_path_note(path).c_str(),
                             out.reason);
            else std::fprintf(stderr, "QVR1_WS_TRACE: writing %s\n", path);
        }
    }
    return g_trace.file ? 1 : 0;
}

// The next ws_trace_enabled call reads the variable again and, as the file is opened for
// truncation, empties a trace written earlier to the same path.
void ws_trace_reset() {
    if (g_trace.file) std::fclose(g_trace.file);
    g_trace = TraceState{};
}

// Builds one line from consecutive prints that carry their own commas and brackets, so a field
// added or moved must keep the JSON valid. Besides the record it reads live WRAM, PPU state and
// output pixels; run after the provenance tint, its left and right hashes would include the
// overlay's colours.
void ws_trace_frame(const WsTraceRecord* r) {
    if (!r || !ws_trace_enabled()) return;
    FILE* f = g_trace.file;
    using namespace ws_wram;
    std::fprintf(f, "{\"schema\":\"qvr1.ws.frame.v1\",\"frame\":%d,", r->frame);
    std::fprintf(f, "\"scene\":{\"mode\":%u,\"level\":%u,\"entrance\":%u,\"fade\":%u},", wword(kSceneMode),
                 wword(kLevelNumber), wword(kEntranceNumber), wword(0x1DF1));
    std::fprintf(f, "\"source\":{\"bank\":%u,\"metatile_bank\":%u,\"map\":%u,\"metatiles\":%u,\"stream_vram\":%u},",
                 wbyte(kMapBank), wbyte(kAltBank), wword(kMapAddress), wword(kDefsAddress), wword(kStreamVram));
    // Hashes are written as hex strings because many JSON readers hold numbers as doubles, which
    // lose digits above 2^53.
    std::fprintf(f, "\"identity\":{\"hash\":\"%016llx\",\"change_mask\":%u},", (unsigned long long)r->identity_hash,
                 (unsigned)r->change_mask);
    std::fprintf(f,
                 "\"camera\":{\"x\":%u,\"y\":%u,\"lower\":%u,\"upper\":%u,\"presentation_bias\":%d,\"edge\":\"%s\","
                 "\"left\":%d,\"right\":%d},",
                 wword(kCameraX), wword(kCameraY), wword(kBoundLower), wword(kBoundUpper), r->presentation_bias,
                 ws_edge_mode_name(r->edge_mode), r->left_width, r->right_width);
    std::fprintf(f, "\"prepare_ppu\":{\"bgmode\":%u,\"inidisp\":%u,\"main\":%u,\"sub\":%u,", r->prepare_bgmode,
                 r->prepare_inidisp, r->prepare_tm, r->prepare_ts);
    put_array4(f, "bgsc", r->prepare_bgsc);
    std::fputc(',', f);
    put_array4(f, "h", r->prepare_hofs);
    std::fputc(',', f);
    put_array4(f, "v", r->prepare_vofs);
    std::fputs("},", f);
    // Keeps every key in the line when there is no console. Static because the record contains the
    // whole of VRAM, which is large for a stack frame.
    static const PpuState zero_ppu = {};
    const PpuState* ppu = live_ppu() ? live_ppu() : &zero_ppu;
    std::fprintf(f, "\"ppu\":{\"mode\":%u,\"bgmode\":%u,\"inidisp\":%u,\"main\":%u,\"sub\":%u,", ppu->bgmode & 7u,
                 ppu->bgmode, ppu->inidisp, ppu->tm, ppu->ts);
    put_array4(f, "bgsc", ppu->bgsc);
    std::fputc(',', f);
    put_array4(f, "h", ppu->hofs);
    std::fputc(',', f);
    put_array4(f, "v", ppu->vofs);
    std::fprintf(f, ",\"wide_mask\":%u,\"render_mask\":%u,\"repeat_mask\":%u,\"terrain_layer\":%d},", r->wide_mask,
                 r->render_mask, r->repeat_mask, r->terrain_layer);
    std::fprintf(f,
                 "\"calibration\":{\"horizontal\":[%d,%d],\"vertical\":[%d,%d],\"selected\":%d,\"definition_bank\":%d,"
                 "\"decode_tile_offset\":[%d,%d],\"grace\":%d},",
                 r->horizontal_score, r->horizontal_samples, r->vertical_score, r->vertical_samples,
                 r->selected_layout, r->definitions_bank, r->tile_offset_x, r->tile_offset_y, r->grace);
    std::fprintf(f,
                 "\"decision\":{\"reset\":%u,\"cold_start\":%u,\"cache_rebase\":%u,\"source_reset\":%u,"
                 "\"identity_reset\":%u,\"bounds_ready\":%u,\"calibration_accepted\":%u,\"grace_accepted\":%u,"
                 "\"stream_revalidated\":%u,\"shadow_commit\":%u,\"shadow_frame\":%u,\"prefill\":%u,"
                 "\"edge_extension\":%u,\"cartridge_stream_ready\":%u,\"centered_fallback\":%u,"
                 "\"debug_forced_fallback\":%u},",
                 r->reset ? 1 : 0, r->cold_start ? 1 : 0, r->cache_rebase ? 1 : 0, r->source_reset ? 1 : 0,
                 r->identity_reset ? 1 : 0, r->bounds_ready ? 1 : 0, r->calibration_accepted ? 1 : 0,
                 r->grace_accepted ? 1 : 0, r->stream_revalidated ? 1 : 0, r->shadow_commit ? 1 : 0,
                 r->shadow_frame ? 1 : 0, r->prefill ? 1 : 0, r->edge_extension ? 1 : 0,
                 r->cartridge_stream_ready ? 1 : 0, r->centered_fallback ? 1 : 0, r->debug_forced_fallback ? 1 : 0);
    const StreamStats& s = r->stream_coverage;
    std::fprintf(f,
                 "\"stream_coverage\":{\"mode\":%u,\"level\":%u,\"entrance\":%u,\"last_layer_x\":%u,"
                 "\"last_selected_x\":%u,\"unique\":%u,\"required\":%u,\"initial_count_calls\":%u,"
                 "\"initial_count_rejected\":%u,\"selector_calls\":%u,\"observed_columns\":%u,\"context_valid\":%u,"
                 "\"ready\":%u},",
                 s.mode, s.level, s.entrance, s.last_layer_x, s.last_selected_x, s.unique, s.required,
                 s.initial_count_calls, s.initial_count_rejected, s.selector_calls, s.observed_columns,
                 s.context_valid ? 1 : 0, s.ready ? 1 : 0);
    std::fputs("\"world\":[", f);
    // The shadow positions are signed in the record but printed unsigned, so -8 appears as
    // 4294967288.
    for (int l = 0; l < 2; ++l)
        std::fprintf(f, "%s{\"valid\":%u,\"x\":%u,\"y\":%u,\"shadow_x\":%u,\"shadow_y\":%u}", l ? "," : "",
                     r->world_valid[l], r->world_x[l], r->world_y[l], (unsigned)r->shadow_x[l],
                     (unsigned)r->shadow_y[l]);
    std::fputs("],\"shadow_origin\":[", f);
    for (int l = 0; l < 2; ++l)
        std::fprintf(f, "%s{\"valid\":%u,\"x\":%u,\"y\":%u}", l ? "," : "", r->origin_valid[l], r->origin_x[l],
                     r->origin_y[l]);
    std::fprintf(f,
                 "],\"margin_tiles\":%d,\"boundary_continuation_tiles\":%d,\"boundary_adjacency_tiles\":%d,"
                 "\"wall_seam_tiles\":%d,\"presentation_features\":%u,\"shadow_delta\":[",
                 r->margin_tiles, r->continuation_tiles, r->adjacency_tiles, r->wall_seam_tiles,
                 r->presentation_features);
    for (int l = 0; l < 2; ++l) {
        if (l) std::fputc(',', f);
        ws_trace_counter_deltas(f, r->counters_before[l], r->counters_after[l]);
    }
    const int32_t m = ws_margin();
    const uint64_t wram = g_cpu.wram ? ws_hash_bytes(g_cpu.wram, 0x20000, kHashStart) : 0;
    const uint64_t vram = ws_hash_bytes(reinterpret_cast<const uint8_t*>(ppu->mem.vram), 65536, kHashStart);
    const uint64_t cgram = ws_hash_bytes(reinterpret_cast<const uint8_t*>(ppu->mem.cgram), 512, kHashStart);
    // The inner call hashes the 512 low bytes first and the outer one continues with the 32 high
    // bytes. The result therefore equals wram_oam below, one run over 544 bytes, whenever both
    // hold the same bytes.
    const uint64_t oam = ws_hash_bytes(ppu->mem.oam_high, 32,
                                       ws_hash_bytes(reinterpret_cast<const uint8_t*>(ppu->mem.oam), 512, kHashStart));
    const uint64_t wram_oam = g_cpu.wram ? ws_hash_bytes(g_cpu.wram + 0x200, 544, kHashStart) : 0;
    // The three picture hashes split the line without overlap: with a margin of 48, columns 0 to
    // 47, 48 to 303 and 304 to 351.
    std::fprintf(f,
                 "],\"hash\":{\"left\":\"%016llx\",\"center\":\"%016llx\",\"right\":\"%016llx\",\"bg1_left\":\"%016llx\","
                 "\"bg1_right\":\"%016llx\",\"bg2_left\":\"%016llx\",\"bg2_right\":\"%016llx\",\"wram\":\"%016llx\","
                 "\"vram\":\"%016llx\",\"cgram\":\"%016llx\",\"ppu_oam\":\"%016llx\",\"wram_oam\":\"%016llx\"}}\n",
                 (unsigned long long)ws_frame_columns_hash(0, m), (unsigned long long)ws_frame_columns_hash(m, 256),
                 (unsigned long long)ws_frame_columns_hash(m + 256, m),
                 (unsigned long long)ws_trace_layer_margin_hash(r, 0, false),
                 (unsigned long long)ws_trace_layer_margin_hash(r, 0, true),
                 (unsigned long long)ws_trace_layer_margin_hash(r, 1, false),
                 (unsigned long long)ws_trace_layer_margin_hash(r, 1, true), (unsigned long long)wram,
                 (unsigned long long)vram, (unsigned long long)cgram, (unsigned long long)oam,
                 (unsigned long long)wram_oam);
    // Flushed per frame, so the finished lines are out of the process's buffer if it ends
    // abruptly.
    std::fflush(f);
}

uint32_t ws_blend_half(uint32_t a, uint32_t b) {
    // Red and blue are averaged in one addition: the empty byte above each takes the carry, and
    // the mask drops the bit that halving shifts down from red. Blending 0xFF204060 with
    // 0x0000D040 gives 0xFF108850; odd sums round down.
    const uint32_t rb = (((a & 0xFF00FF) + (b & 0xFF00FF)) / 2) & 0xFF00FF;
    const uint32_t g = (((a & 0xFF00) + (b & 0xFF00)) / 2) & 0xFF00;
    return (a & 0xFF000000u) | rb | g;
}

void ws_provenance_tint(uint8_t wide_mask) {
    const PpuState* ppu = live_ppu();
    if (!ws_provenance_enabled() || !ppu || !ppu->output || !ws_enabled() || wide_mask == 0) return;
    int layer = ws_layer_for_tilemap(wide_mask, ppu->bgsc, ws_trace_wram_word(ws_wram::kStreamVram));
    const uint8_t bg = ppu_layer_mask() & 15;
    // A layer mask with exactly one background bit overrides the tilemap's choice: 4 selects layer
    // 2, while 6 has two bits and changes nothing.
    if (bg && !(bg & (bg - 1))) layer = __builtin_ctz(bg);
    // Must come before the shift by layer below, which is undefined for a negative count.
    if (layer < 0 || layer > 3) return;
    const int32_t m = ws_margin();
    // A layer in the wrap mask gets code 6 across both margins, without asking for provenance per
    // pixel.
    const bool mirrored = (ppu->wrap_mask >> layer) & 1;
    for (int row = 0; row < 224; ++row) {
        uint32_t* px = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(ppu->output) + (size_t)row * ppu->output_pitch);
        for (int c = 0; c < 256 + 2 * m; ++c) {
            const int sx = c - m;
            if (sx >= 0 && sx < 256) continue;
            // Output row r shows PPU line r + 1, the line the renderer marked.
            const uint8_t code = mirrored ? 6 : ws_provenance_at(layer, sx, row + 1);
            // The range test also guards the table index. The blend works in place, so a second
            // call on the same frame would tint it more strongly.
            if (code >= 1 && code <= 7) px[c] = ws_blend_half(px[c], kTint[code]);
        }
    }
}
