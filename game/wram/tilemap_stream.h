// WRAM names: tilemap streaming and the camera. Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t ScratchWords = 0x4E;          // dp words $4E, $50: metatile column offsets
inline constexpr uint16_t LevelMapPointers = 0xD3;      // dp: map address, $D5 map bank, $D6 metatile set bank
inline constexpr uint16_t LevelMapBank = 0xD5;
inline constexpr uint16_t CameraX = 0x088B;             // CameraState: whole pixels, also the BG1 scroll shadow
inline constexpr uint16_t CameraY = 0x0895;
inline constexpr uint16_t TilemapStreamState = 0x08A1;  // section offset (0 or $C0)
inline constexpr uint16_t StreamedColumnX = 0x08A3;     // camera x & $FFF8 at the last column upload
inline constexpr uint16_t StreamedRowY = 0x08A7;        // camera y & $FFF8 at the last row upload
inline constexpr uint16_t TilemapRowBuffers = 0x08AD;
inline constexpr uint16_t TilemapColumnBuffers = 0x092D;
inline constexpr uint16_t TilemapBuildScratch = 0x0A2D; // 36 words
inline constexpr uint16_t StreamDirectionX = 0x0A75;    // the frame's signed horizontal camera step
inline constexpr uint16_t StreamDirectionY = 0x1A5B;    // the frame's signed vertical camera step
inline constexpr uint16_t TerrainHandlerPointer = 0x1B0F;
inline constexpr uint16_t MetatileSetAddress = 0x1B11;
inline constexpr uint16_t TilemapVramBase = 0x1B13;
inline constexpr uint16_t SpriteGfxDmaQueue = 0x170D;  // fill offset, then 32 entries of 8 bytes from $170F

} // namespace wram
