#include "stream_hooks.h"

#include <cstring>

// Widening of the cartridge's level stream is not built yet: it is never
// allowed, so every hook hands back the game's own value, no camera shift is
// ever started and the stream never reports ready.

bool stream_widening_allowed(RecompCpu*) { return false; }

bool stream_scene_eligible(RecompCpu*) { return false; }

uint16_t stream_backstep_distance(RecompCpu*, uint16_t native_distance) { return native_distance; }

uint16_t stream_column_count(RecompCpu*, uint16_t native_count) { return native_count; }

uint16_t stream_column_select(RecompCpu*, uint16_t x) { return x; }

void stream_camera_shift_begin(RecompCpu*, uint8_t) {}

uint8_t stream_camera_shift_end(RecompCpu*) { return 0; }

bool stream_camera_shift_active(RecompCpu*) { return false; }

bool stream_query_ready(const uint8_t*) { return false; }

void stream_stats_get(StreamStats* out) {
    if (out) std::memset(out, 0, sizeof *out);
}
