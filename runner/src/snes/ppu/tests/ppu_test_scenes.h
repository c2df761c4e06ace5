// Synthetic scenes for the PPU tests, built through the register ports.
#pragma once

#include <cstdint>

#include "snes/ppu/ppu.h"

// VRAM layout of the scenes (word addresses).
constexpr uint16_t kSceneBg12Tiles = 0x0000;  // 4-bit tiles of BG1 and BG2
constexpr uint16_t kSceneBg3Tiles = 0x2000;   // 2-bit tiles of BG3
constexpr uint16_t kSceneSpriteTiles = 0x4000;
constexpr uint16_t kSceneBg1Map = 0x6000;     // 64 x 32
constexpr uint16_t kSceneBg2Map = 0x6800;
constexpr uint16_t kSceneBg3Map = 0x6C00;

// Tile pattern number `kind` (0-7) at pixel (x, y), colours 0-15.
int ppu_test_pattern(int x, int y, int kind);

// Palettes: 16 palettes of 16 colours, smooth ramps with distinct hues.
void ppu_test_scene_palettes(PpuState* ppu, uint32_t seed);

// Tile data for BG1/BG2 (64 4-bit tiles), BG3 (64 2-bit tiles) and sprites
// (256 4-bit tiles in the first name table, 256 in the second).
void ppu_test_scene_tiles(PpuState* ppu);
void ppu_test_scene_sprite_tiles(PpuState* ppu);

// Mode 1: BG1 64x32 map, BG2, sparse BG3, 128 sprites, all on the main screen.
void ppu_test_scene_mode1(PpuState* ppu, uint32_t seed);

// 128 sprites on a jittered grid with random tiles, palettes, flips and
// sizes, priority = number & 3; sprites from `count` on sit below the picture.
void ppu_test_scene_sprites(PpuState* ppu, uint32_t seed, int count);

// Mode 7 plane: 128 x 128 map of 8-bit tiles; matrix left at zero.
void ppu_test_scene_mode7_plane(PpuState* ppu, uint32_t seed);
