// Level-map reader: the read-only view of the cartridge image that the
// widescreen renderer decodes the level map from, and the tests that relate
// the console's BG layers to tilemap addresses.
#pragma once

#include <cstddef>
#include <cstdint>

// Stores the ROM image (copier header already dropped) and its size. The image
// is not copied: it must stay allocated while the game runs.
void stream_set_rom(const uint8_t* image, size_t size);

// Offset in the image of a console address: banks $C0-$FF whole, banks
// $80-$BF and $00-$3F at $8000 and above; false for any other address, with
// no image, or when the word there would end past the image.
bool stream_rom_offset(uint8_t bank, uint16_t address, uint32_t* out_offset);
// The little-endian word at a console address.
bool stream_rom_read16(uint8_t bank, uint16_t address, uint16_t* out_word);
// The level-map word of (column, row) of a row-major map at base: column
// below 64, row below 512, the address not past $FFFE.
bool stream_map_word_at(uint8_t bank, uint16_t base, uint32_t column, uint32_t row, uint16_t* out_word);
// Tile (tx, ty) (each below 4) of metatile word m: the definition's entry
// with the metatile's flips applied to the position and toggled in the entry.
bool stream_metatile_tile(uint8_t bank, uint16_t metatile_base, uint16_t m, uint32_t tx, uint32_t ty,
                          uint16_t* out_entry);
// The 8x8 tile entry at tile (x, y) of the level: layout 1 stores the map
// column by column (16 metatiles a column), any other non-zero layout row by
// row (64 a row); layout 0 is refused.
bool stream_map_tile_at(uint8_t layout, uint8_t map_bank, uint8_t metatile_bank, uint16_t map_base,
                        uint16_t metatile_base, uint32_t x, uint32_t y, uint16_t* out_entry);
// Whether the 16 tiles of the metatile at (mx, my) are all blank, or all
// non-blank, as characters in VRAM (4 bits a pixel, at char_base).
bool stream_metatile_blank_test(uint8_t layout, uint8_t map_bank, uint8_t metatile_bank, uint16_t map_base,
                                uint16_t metatile_base, uint32_t mx, uint32_t my, const uint16_t* vram,
                                size_t vram_words, uint16_t char_base, bool* out_all_blank, bool* out_all_nonblank);
// A tile entry's 4-bit character has a non-zero word; false for a missing or
// short VRAM.
bool stream_vram_tile_nonblank(const uint16_t* vram, size_t vram_words, uint16_t char_base, uint16_t entry);
// The first of the 1024 characters at char_base whose 16 words are all zero.
bool stream_vram_find_blank_tile(const uint16_t* vram, size_t vram_words, uint16_t char_base, uint32_t* out_index);
// A 10-bit scroll value placed in the 1024-pixel period nearest reference.
uint32_t stream_scroll_unwrap(uint16_t value, uint32_t reference);

// BG layers that can be widened: in BG mode 1 only, bit 0 (BG1) and bit 1 (BG2)
// when the layer is on the main or sub screen and its tilemap is 64 tiles wide
// (bit 0 of its BGnSC byte). bgsc points at BG1SC..BG4SC; null gives 0.
uint8_t ws_layer_main_mask(uint8_t bg_mode, const uint8_t* bgsc, uint8_t main_screen, uint8_t sub_screen);

// The layer (0 or 1, BG1 first) among the mask bits whose tilemap base
// ((BGnSC & $FC) << 8 words) equals vram_address & $FC00; -1 when none or
// bgsc is null.
int32_t ws_layer_for_tilemap(uint8_t mask, const uint8_t* bgsc, uint16_t vram_address);
