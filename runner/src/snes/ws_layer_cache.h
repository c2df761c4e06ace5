// Widescreen tile cache as the PPU's background renderer sees it: the write
// report after every VRAM data write and the look-ups that may replace a
// tilemap entry drawn outside the live tile window. Without a cache (this
// build) no layer has cached content and every live entry is drawn unchanged.
#pragma once

#include <cstdint>

void ws_cache_note_vram_write(uint32_t address, uint16_t word);
bool ws_layer_cache_present(int layer);
int ws_layer_left_inset(int layer);
int ws_layer_right_bound(int layer);
uint16_t ws_cache_oob_read(int layer, int x, int line, int count, int bg_y, int hscroll, uint32_t vram_index,
                           uint16_t live_entry);
int ws_layer_world_x(int layer);
int ws_layer_world_y_for_draw(int layer, int x);
int ws_layer_world_y_alt(int layer);
void ws_get_layer_state(int layer, uint8_t out[152]);

// Tile-cache flags: bit 0 pixel-exact tile boundaries, bit 1 live-scroll
// correction; other bits are ignored.
void ws_set_flags(uint32_t flags);
bool ws_pixel_boundaries_on();
