// Level-map reader: the read-only view of the cartridge image that the
// widescreen renderer decodes the level map from, and the tests that relate
// the console's BG layers to tilemap addresses.
#pragma once

#include <cstddef>
#include <cstdint>

// Stores the ROM image (copier header already dropped) and its size. The image
// is not copied: it must stay allocated while the game runs.
void stream_set_rom(const uint8_t* image, size_t size);

// BG layers that can be widened: in BG mode 1 only, bit 0 (BG1) and bit 1 (BG2)
// when the layer is on the main or sub screen and its tilemap is 64 tiles wide
// (bit 0 of its BGnSC byte). bgsc points at BG1SC..BG4SC; null gives 0.
uint8_t ws_layer_main_mask(uint8_t bg_mode, const uint8_t* bgsc, uint8_t main_screen, uint8_t sub_screen);

// The layer (0 or 1, BG1 first) among the mask bits whose tilemap base
// ((BGnSC & $FC) << 8 words) equals vram_address & $FC00; -1 when none or
// bgsc is null.
int32_t ws_layer_for_tilemap(uint8_t mask, const uint8_t* bgsc, uint16_t vram_address);
