#include "ws_layer_cache.h"

#include <cstring>

namespace {
struct WsCacheGlobals {
    uint32_t flags;
};
WsCacheGlobals g_ws_cache = {};
}  // namespace

void ws_cache_note_vram_write(uint32_t, uint16_t) {}

bool ws_layer_cache_present(int) { return false; }

int ws_layer_left_inset(int) { return 0; }

int ws_layer_right_bound(int) { return 256; }

uint16_t ws_cache_oob_read(int, int, int, int, int, int, uint32_t, uint16_t live_entry) { return live_entry; }

int ws_layer_world_x(int) { return 0; }

int ws_layer_world_y_for_draw(int, int) { return 0; }

int ws_layer_world_y_alt(int) { return 0; }

void ws_get_layer_state(int, uint8_t out[152]) {
    if (out) std::memset(out, 0, 152);
}

void ws_set_flags(uint32_t flags) { g_ws_cache.flags = flags & 3u; }

bool ws_pixel_boundaries_on() { return (g_ws_cache.flags & 1u) != 0; }
