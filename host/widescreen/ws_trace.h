// Widescreen trace (one JSON line per composed frame, QVR1_WS_TRACE) and the
// provenance overlay that tints margin pixels by where the tile cache took
// their tile from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "stream_hooks.h"

// Tile-cache counters per layer, as copied out by the cache's layer-state query.
constexpr int kWsLayerCounterCount = 19;

// One frame of the trace, filled by the composer and by the frame decision.
// The composer zeroes it at the start of a frame and sets terrain_layer to -1.
struct WsTraceRecord {
    int32_t frame;
    uint8_t wide_mask;
    uint8_t render_mask;
    uint8_t repeat_mask;
    uint8_t prepare_bgmode;
    uint8_t prepare_inidisp;
    uint8_t prepare_tm;
    uint8_t prepare_ts;
    uint8_t prepare_bgsc[4];
    uint16_t prepare_hofs[4];
    uint16_t prepare_vofs[4];
    int32_t terrain_layer;
    int32_t presentation_bias;
    int32_t edge_mode;
    int32_t left_width;
    int32_t right_width;
    int32_t selected_layout;
    int32_t definitions_bank;
    int32_t tile_offset_x;
    int32_t tile_offset_y;
    int32_t grace;
    int32_t margin_tiles;
    int32_t continuation_tiles;
    int32_t adjacency_tiles;
    int32_t wall_seam_tiles;
    uint32_t presentation_features; // 1 pixel boundaries, 2 live scroll, 4 wall adjacency, 8 scroll rebase, 16 wall seams
    uint64_t identity_hash;
    int32_t change_mask;
    int32_t horizontal_score;
    int32_t vertical_score;
    int32_t horizontal_samples;
    int32_t vertical_samples;
    uint8_t world_valid[2];
    uint32_t world_x[2];
    uint32_t world_y[2];
    uint8_t origin_valid[2];
    uint32_t origin_x[2];
    uint32_t origin_y[2];
    int32_t shadow_x[2];
    int32_t shadow_y[2];
    // Decision flags.
    uint8_t reset;
    uint8_t cold_start;
    uint8_t cache_rebase;
    uint8_t source_reset;
    uint8_t identity_reset;
    uint8_t bounds_ready;
    uint8_t calibration_accepted;
    uint8_t grace_accepted;
    uint8_t stream_revalidated;
    uint8_t shadow_commit;
    uint8_t shadow_frame;
    uint8_t prefill;
    uint8_t edge_extension;
    uint8_t cartridge_stream_ready;
    StreamStats stream_coverage;
    uint8_t centered_fallback;
    uint8_t debug_forced_fallback;
    uint64_t counters_before[2][kWsLayerCounterCount];
    uint64_t counters_after[2][kWsLayerCounterCount];
};

// 1 while the trace is being written. Decided once per process on the first
// call from QVR1_WS_TRACE: unset, empty or "0" off; "1" the file
// "qvr1_ws_trace.jsonl" in the working directory; any other value the path.
uint8_t ws_trace_enabled();
// The file a QVR1_WS_TRACE value names by those rules, null when it is off.
const char* ws_trace_path(const char* value);
// Closes the trace and forgets the decision. For tests.
void ws_trace_reset();

// Helpers of the trace: 64-bit FNV-1a over bytes from a start value; the
// WRAM word at an offset; a counter's change (its new value when it went
// down); the hash of columns [first, first + count) of the wide frame's 224
// lines; the hash of a layer's cached margin tiles; one "shadow_delta"
// object; half-and-half blending of two pixels (the top byte a's).
uint64_t ws_hash_bytes(const uint8_t* bytes, size_t length, uint64_t start);
uint16_t ws_trace_wram_word(uint16_t offset);
uint64_t ws_counter_delta(uint64_t before, uint64_t after);
uint64_t ws_frame_columns_hash(int32_t first, int32_t count);
uint64_t ws_trace_layer_margin_hash(const WsTraceRecord* record, int layer, bool right);
void ws_trace_counter_deltas(FILE* f, const uint64_t* before, const uint64_t* after);
uint32_t ws_blend_half(uint32_t a, uint32_t b);

// Writes the frame's line when tracing; nothing for a null record.
void ws_trace_frame(const WsTraceRecord* record);

// Tints the margin pixels of the wide frame by provenance while the overlay
// is on; the last step of the composer.
void ws_provenance_tint(uint8_t wide_mask);
