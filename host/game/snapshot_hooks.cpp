/*
 * Carries the host's frame timing and the widescreen state through a snapshot. Saving writes the
 * timing block, then a widescreen header, then the tile blob and the stream blob; loading reads
 * them in that same order, with the blob lengths taken from the header. The load hook notes in
 * g_snap whether the widescreen section was restored, and the after-load hook uses that note to
 * keep the restored state or start it cold, so it must run second. The after-load hook also sets
 * the pointers and clocks that have to agree with the loaded machine.
 */
#include "snapshot_hooks.h"
#include "util/le_bytes.h"

#include "bus.h"
#include "host_block.h"
#include "util/env.h"
#include "frame_decision.h"
#include "game_hooks.h"
#include "snes/system/io_routing.h"
#include "recomp_cpu.h"
#include "runtime.h"
#include "runtime_state.h"
#include "interp/scheduler.h"
#include "snes/system/console.h"
#include "snes/ppu/ppu.h"
#include "util/state_stream.h"
#include "stream_state.h"
#include "ws_geometry.h"
#include "snes/ppu/ws_cache/ws_layer_cache.h"

#include <cstdlib>
#include <cstring>

namespace {

struct SnapshotHookState {
    bool ws_restored; // lives only between the load hook and the after-load hook
};
SnapshotHookState g_snap = {};


// Widescreen header offsets.
enum : size_t {
    kWhMagic = 0,
    kWhVersion = 4,
    kWhTileSize = 8,
    kWhStreamSize = 12,
    kWhPrimed = 16,
    // One byte for each of two entries, 17 and 18; the origin flags take 19 and 20 in the same
    // way.
    kWhWorldValid = 17,
    kWhOriginValid = 19,
    kWhSignatureValid = 21,
    kWhResetNotice = 22,
    kWhSceneWide = 23,
    // Three separate bytes: the definitions bank at 24, then the signed tile offsets x at 25 and y
    // at 26. Byte 27 stays zero.
    kWhDecision = 24,
    kWhViewOffset = 28,
    kWhPositions = 32, // world x[2], world y[2], origin x[2], origin y[2]
    // The layout here and the grace value in the next word; the loader accepts 0 to 2 for each.
    kWhStateWord1 = 64,
    kWhStateWord2 = 68,
    kWhSignature = 72,
};
// The signature is stored as a raw copy of the struct, so a change of its size stops the build
// here instead of moving the blobs that follow the header.
static_assert(kWhSignature + sizeof(WsSceneSignature) == kWsSnapshotHeaderBytes);

// Save and load both go through this table, so its order is part of the format. Index 5 is
// origin_x[1], stored at 32 + 4 * 5 = 52. i must be 0 to 7.
uint32_t* position_word(WsFrameState& s, int i) {
    uint32_t* words[8] = {&s.world_x[0],  &s.world_x[1],  &s.world_y[0],  &s.world_y[1],
                          &s.origin_x[0], &s.origin_x[1], &s.origin_y[0], &s.origin_y[1]};
    return words[i];
}

} // namespace

void snapshot_hooks_reset() { g_snap = SnapshotHookState{}; }

void ws_reset_caches_full() { ws_reset_caches(1); }

// Both blobs are built before anything is written, since the header goes first and must hold their
// sizes. A blob that could not be made keeps size 0 and is left out; ws_snapshot_load refuses such
// a section.
void ws_snapshot_save(StateStream* stream) {
    uint8_t h[kWsSnapshotHeaderBytes] = {};
    WsFrameState& s = *ws_frame_state();
    put_u32(h + kWhMagic, kWsSnapshotMagic);
    put_u32(h + kWhVersion, kWsSnapshotVersion);
    h[kWhPrimed] = s.primed;
    h[kWhWorldValid] = s.world_valid[0];
    h[kWhWorldValid + 1] = s.world_valid[1];
    h[kWhOriginValid] = s.origin_valid[0];
    h[kWhOriginValid + 1] = s.origin_valid[1];
    h[kWhSignatureValid] = s.signature_valid;
    h[kWhResetNotice] = s.reset_notice;
    h[kWhSceneWide] = ws_active() ? 1 : 0;
    h[kWhDecision] = s.definitions_bank;
    // Signed offsets travel as plain bytes: -3 is stored as 253, and the cast to int8_t on load
    // gives -3 again.
    h[kWhDecision + 1] = static_cast<uint8_t>(s.tile_offset_x);
    h[kWhDecision + 2] = static_cast<uint8_t>(s.tile_offset_y);
    put_u32(h + kWhViewOffset, static_cast<uint32_t>(ws_view_offset()));
    for (int i = 0; i < 8; ++i) put_u32(h + kWhPositions + 4 * i, *position_word(s, i));
    put_u32(h + kWhStateWord1, static_cast<uint32_t>(s.layout));
    put_u32(h + kWhStateWord2, static_cast<uint32_t>(s.grace));
    std::memcpy(h + kWhSignature, &s.signature, sizeof s.signature);

    uint8_t* tile = nullptr;
    const uint64_t tile_size = ws_state_size();
    // The same bounds that the loader applies to the stored size.
    if (tile_size >= 1 && tile_size <= kWsTileBlobLimit) {
        tile = static_cast<uint8_t*>(std::malloc(tile_size));
        if (tile && ws_state_save(tile, tile_size)) {
            put_u32(h + kWhTileSize, static_cast<uint32_t>(tile_size));
        } else {
            std::free(tile);
            tile = nullptr;
        }
    }
    uint8_t* blob = static_cast<uint8_t*>(std::malloc(kWsStreamBlobBytes));
    if (blob && stream_state_save(blob, kWsStreamBlobBytes)) {
        put_u32(h + kWhStreamSize, kWsStreamBlobBytes);
    } else {
        std::free(blob);
        blob = nullptr;
    }
    state_transfer(stream, h, sizeof h);
    if (tile) state_transfer(stream, tile, tile_size);
    if (blob) state_transfer(stream, blob, kWsStreamBlobBytes);
    std::free(tile);
    std::free(blob);
}

// Checks the header before allocating, and writes the frame state only after both blobs were
// accepted. On false the frame state is as it was.
bool ws_snapshot_load(StateStream* stream) {
    uint8_t h[kWsSnapshotHeaderBytes] = {};
    state_transfer(stream, h, sizeof h);
    if (state_stream_failed(stream)) return false;
    const uint32_t tile_size = get_u32(h + kWhTileSize);
    const uint32_t stream_size = get_u32(h + kWhStreamSize);
    const int32_t word1 = get_i32(h + kWhStateWord1);
    const int32_t word2 = get_i32(h + kWhStateWord2);
    // Byte 24 of the stored signature, read as signed so that 0xFF passes the range check below as
    // -1.
    const int8_t terrain = static_cast<int8_t>(h[kWhSignature + 24]);
    if (get_u32(h + kWhMagic) != kWsSnapshotMagic || get_u32(h + kWhVersion) != kWsSnapshotVersion) return false;
    // The sizes come from the stream, so they are bounded before they reach malloc and the reads.
    if (tile_size < 1 || tile_size > kWsTileBlobLimit) return false;
    if (stream_size < 1 || stream_size > kWsStreamBlobLimit) return false;
    if (word1 < 0 || word1 > 2 || word2 < 0 || word2 > 2) return false;
    if (terrain < -1 || terrain > 3) return false;

    uint8_t* tile = static_cast<uint8_t*>(std::malloc(tile_size));
    uint8_t* blob = static_cast<uint8_t*>(std::malloc(stream_size));
    bool ok = tile && blob;
    if (ok) {
        state_transfer(stream, tile, tile_size);
        state_transfer(stream, blob, stream_size);
        // The order matters: a short read is caught before either loader sees the buffers, and a
        // refused tile blob keeps the stream blob from being applied.
        ok = !state_stream_failed(stream) && ws_state_load(tile, tile_size) && stream_state_load(blob, stream_size);
    }
    std::free(tile);
    std::free(blob);
    if (!ok) return false;

    WsFrameState& s = *ws_frame_state();
    s.primed = h[kWhPrimed];
    s.world_valid[0] = h[kWhWorldValid];
    s.world_valid[1] = h[kWhWorldValid + 1];
    s.origin_valid[0] = h[kWhOriginValid];
    s.origin_valid[1] = h[kWhOriginValid + 1];
    s.signature_valid = h[kWhSignatureValid];
    s.reset_notice = h[kWhResetNotice];
    for (int i = 0; i < 8; ++i) *position_word(s, i) = get_u32(h + kWhPositions + 4 * i);
    s.layout = word1;
    s.definitions_bank = h[kWhDecision];
    s.tile_offset_x = static_cast<int8_t>(h[kWhDecision + 1]);
    s.tile_offset_y = static_cast<int8_t>(h[kWhDecision + 2]);
    s.grace = word2;
    if (s.layout != 0 && s.definitions_bank == 0) {
        // A layout without its calibration cannot be used: the scene state
        // starts over.
        s.primed = 0;
        s.layout = 0;
        s.tile_offset_x = 0;
        s.tile_offset_y = 0;
        s.grace = 0;
        ws_set_scene_wide(false);
    }
    std::memcpy(&s.signature, h + kWhSignature, sizeof s.signature);
    ws_set_view_offset(get_i32(h + kWhViewOffset));
    ws_set_scene_wide(h[kWhSceneWide] != 0);
    return true;
}

void game_snapshot_save_hook(StateStream* stream) {
    uint8_t b[kHostTimingBlockBytes];
    const GameFrameState& g = *game_frame_state();
    // The last two fields are written as 0, and the load hook does not take them back.
    host_block_pack(b, HostBlockFrame{g.resume_pc, g.deadline, g.last_result, g.started, 0, 0});
    state_transfer(stream, b, sizeof b);
    ws_snapshot_save(stream);
}

// The timing fields are restored before the widescreen section is tried, so they stay changed when
// this returns false for a refused section or a version below 8.
bool game_snapshot_load_hook(StateStream* stream, uint32_t version) {
    uint8_t b[kHostTimingBlockBytes];
    state_transfer(stream, b, sizeof b);
    // Cleared before the first early return, so a failed read cannot leave the result of an
    // earlier load for the after-load hook.
    g_snap.ws_restored = false;
    if (state_stream_failed(stream)) return false;
    GameFrameState& g = *game_frame_state();
    HostBlockFrame f{};
    host_block_unpack(b, &f);
    g.resume_pc = f.resume_pc;
    g.deadline = f.deadline;
    g.last_result = f.last_result;
    g.started = f.started;
    if (version >= 8) g_snap.ws_restored = ws_snapshot_load(stream);
    return g_snap.ws_restored;
}

void game_after_load_hook(uint32_t version) {
    // A host pointer has to refer to this process's memory, so it is set from the runtime after a
    // load.
    g_cpu.wram = runtime_wram();
    // The pacing clock and the console's anchor both take the loaded master clock; left at values
    // from before the load, differences against them would span two unrelated timelines.
    g_io.pace_last_clock = g_cpu.master_clock;
    if (ConsoleState* con = runtime_console()) {
        con->clock_anchor = g_cpu.master_clock;
        // Such images get fixed values here, or the PPU would keep whatever the running game had
        // set before the load.
        if (version <= 8) {
            // The image carried no PPU latch section.
            con->ppu->vram_inc_high = 1;
            con->ppu->vram_remap = 0;
            con->ppu->vram_inc = 1;
        }
    }
    lle_set_deadline(0);
    // The environment flag takes the cold path even after a successful restore.
    if (!g_snap.ws_restored || env_flag("QVR1_WS_COLD_STATE_LOAD")) {
        // The section's tile cache blob may have been applied before a later
        // part of the section was refused: the cache is cleared here itself,
        // since the decision state resets it only while primed.
        ws_reset_caches_full();
        ws_reset();
        stream_state_reset();
    }
    // The note serves one load: without a new load hook call, the next run of this hook takes the
    // cold path.
    g_snap.ws_restored = false;
}
