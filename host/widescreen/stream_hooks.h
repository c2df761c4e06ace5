// Level-stream widening: the hooks that translated game routines call where
// the game decides how far back to start a screen of tilemap columns, how many
// columns to build, which column to build or upload and where a row builder
// starts, and the readiness query of the widescreen composer. Every hook
// returns the game's own value while widening is not allowed, so the game
// then streams exactly its stock columns and rows.
#pragma once

#include <cstddef>
#include <cstdint>

struct RecompCpu;

// Stream statistics for the widescreen trace record.
struct StreamStats {
    uint16_t mode;
    uint16_t level;
    uint16_t entrance;
    uint16_t last_layer_x;
    uint16_t last_selected_x;
    uint8_t unique;
    uint8_t required;
    uint32_t initial_count_calls;
    uint32_t initial_count_rejected;
    uint32_t selector_calls;
    uint32_t observed_columns;
    uint8_t context_valid;
    uint8_t ready;
    uint8_t reserved[2];
};
static_assert(sizeof(StreamStats) == 32);

// Widening is allowed for the running scene: widescreen is on, the variable
// QVR1_ENABLE_EXPERIMENTAL_CARTRIDGE_WIDENING is set (non-empty, not "0...")
// and the scene is not the excluded one (mode 1, level 9, entrance 6). A null
// cpu gives false.
bool stream_widening_allowed(RecompCpu* cpu);
// Widening is allowed and the level is at least two margins wide.
bool stream_scene_eligible(RecompCpu* cpu);

// Correction of a column x that keeps the view a margin inside the level's
// camera bounds, rounded away from zero to whole tiles; 0 unless eligible.
int stream_clamp_adjust(RecompCpu* cpu, int x);

// Back-step before a screen of columns: the native value (256 or 264) unless
// widening is allowed.
uint16_t stream_backstep_distance(RecompCpu* cpu, uint16_t native_distance);
// Number of columns of a screen build: the native count (32 or 33) unless
// widening is allowed.
uint16_t stream_column_count(RecompCpu* cpu, uint16_t native_count);
// Level x of the tilemap column to build or upload: x unless widening applies.
uint16_t stream_column_select(RecompCpu* cpu, uint16_t x);

// Row builders: second_layer 0 for the main-layer builder, 1 for the
// second-layer builder. The end hook answers which builder to run again:
// 0 none (return normally), 1 main layer, 2 second layer.
void stream_camera_shift_begin(RecompCpu* cpu, uint8_t second_layer);
uint8_t stream_camera_shift_end(RecompCpu* cpu);
// A camera shift is under way: between its begin and the end that restores
// camera x. The row builders hold off yields meanwhile. A null cpu gives false.
bool stream_camera_shift_active(RecompCpu* cpu);

// Asked once per frame by the widescreen composer: the game's widened column
// streaming is complete and bound to the scene in WRAM.
bool stream_query_ready(const uint8_t* wram);

// Fills the statistics; nothing for a null record.
void stream_stats_get(StreamStats* out);

// Steps of the coverage record: a widened pass begins (the call counters
// kept, everything else cleared); a column is selected; the record follows
// the scene in WRAM (cleared and bound anew when it changed); the
// composer drops the progress of a stream it cannot use (scene and call
// counters kept).
void stream_coverage_begin(RecompCpu* cpu, uint8_t required);
void stream_coverage_record(RecompCpu* cpu, uint16_t x);
void stream_coverage_rebind(const uint8_t* wram);
void stream_coverage_clear();

// The coverage record as it travels in the "ZVS1" block: 48 bytes.
constexpr size_t kStreamCoverageBytes = 48;
void stream_coverage_pack(uint8_t out[kStreamCoverageBytes]);
void stream_coverage_unpack(const uint8_t in[kStreamCoverageBytes]);

// Clears the coverage record and the camera shift (the stream-state reset).
void stream_hooks_reset();
