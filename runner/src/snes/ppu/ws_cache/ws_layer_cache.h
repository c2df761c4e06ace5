// Widescreen tile cache of the two scrolling background layers (0 = BG1,
// 1 = BG2): the configuration the frame composition sets each frame, the
// look-ups the PPU's background renderer makes for entries outside the live
// tile window, the write report after every VRAM data write, the fills,
// provenance, deck mode and the snapshot blob. A layer's arrays (7 MiB) are
// created by its first ws_set_layer_world and kept for the run; until the
// host configures a layer, it has no cached content and every live entry is
// drawn unchanged. Any other layer number makes a setter do nothing and a
// query return its default.
#pragma once

#include <cstdint>

struct PpuState;

// Settings: bit 0 pixel-exact tile boundaries, bit 1 live-scroll correction.
void ws_set_flags(int bits);
bool ws_pixel_boundaries_on();

// Per-layer configuration (layer 0 or 1).
void ws_set_layer_world(int layer, int x, int y);
void ws_set_layer_view(int layer, int x, int y);
void ws_set_layer_insets(int layer, int left, int right);
void ws_set_layer_scroll(int layer, int h, int v);
void ws_set_layer_fill_tile(int layer, int entry);
void ws_enable_layer_fold(int layer);
void ws_set_layer_continuation(int layer, uint8_t flag);
void ws_set_layer_min_columns(int layer, int n);
void ws_set_layer_margin_left(int layer, int n);
void ws_set_layer_margin_right(int layer, int n);
void ws_set_layer_protect_frames(int layer, int n);
void ws_set_layer_deck_mode(int layer, uint8_t flag);
void ws_set_layer_repeat_guard(int layer, uint8_t flag);

// Queries.
int ws_layer_left_inset(int layer);
int ws_layer_right_bound(int layer);
bool ws_layer_cache_present(int layer);
int ws_layer_world_x(int layer);
int ws_layer_world_y(int layer);
int ws_layer_world_x_alt(int layer);
int ws_layer_world_y_alt(int layer);
int ws_layer_world_y_for_draw(int layer, int line);
int ws_screen_to_world_x(int layer, int screen_x, uint16_t scroll);
int ws_cache_lookup(int layer, int tile_x, int tile_y, uint16_t* out_entry);
int ws_cache_lookup_kind(int layer, int tile_x, int tile_y, uint16_t* out_entry);
uint8_t ws_cache_write_info(int layer, int tile_x, int tile_y, uint32_t* out_frame);
void ws_get_layer_origin(int layer, int64_t* out_x, int64_t* out_y);
void ws_get_layer_state(int layer, uint8_t out[152]);
const char* ws_source_name(uint8_t tag);
void ws_reset();

// For tests: releases every array, closes the logs and returns the module to
// its start-up state; and the number of arrays the cache has asked for.
void ws_cache_module_reset();
uint64_t ws_cache_allocations();

// Serving and provenance.
uint16_t ws_cache_oob_read(int layer, int screen_x, int line, int width, unsigned pixel_row, uint16_t scroll_x,
                           uint16_t vram_address, uint16_t live_entry);
uint16_t ws_cache_oob_read_noline(int layer, int screen_x, unsigned pixel_row, uint16_t scroll_x,
                                  uint16_t vram_address, uint16_t live_entry);
void ws_provenance_enable(uint8_t flag);
uint8_t ws_provenance_enabled();
void ws_provenance_clear();
uint8_t ws_provenance_at(int layer, int screen_x, int line);

// Filling.
void ws_ylog(PpuState* ppu);
void ws_cache_note_vram_write(uint32_t address, uint16_t word);
void ws_cache_seed(int layer, int tile_x, int tile_y, uint16_t entry);
void ws_cache_decode_force(int layer, int tile_x, int tile_y, uint16_t entry);
void ws_cache_prefill(int layer, int tile_x, int tile_y, uint16_t entry);
void ws_cache_west_fill(int layer, int tile_x, int tile_y, uint16_t entry);
void ws_cache_west_fill_missing(int layer, int tile_x, int tile_y, uint16_t entry);
void ws_cache_forget(int layer, int tile_x, int tile_y);

// Snapshot blob: a 320-byte header ("WSSH", version 2, size, layer count 2,
// statistics), then per layer a 3184-byte record and 8 bytes per cached tile.
constexpr uint64_t kWsStateHeaderBytes = 320;
constexpr uint64_t kWsStateLayerBytes = 3184;
uint64_t ws_state_size();
bool ws_state_save(uint8_t* buffer, uint64_t capacity);
bool ws_state_load(const uint8_t* buffer, uint64_t length);
