// WRAM names: sprite physics and the sprite-frame drawers. Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t PreMovePosition = 0x2C;      // pixel word of the axis moved last, before the move
inline constexpr uint16_t MoveWholePart = 0x6C;        // whole part of the speed, sign-extended (moves); saved X (drawers)
inline constexpr uint16_t HighTablePointer = 0x6E;     // drawers: high-table byte index ($6E) and $04 ($6F)
inline constexpr uint16_t ScratchPosition = 0x76;      // surface height of the ledge test
inline constexpr uint16_t TerrainSurfaceAttr = 0x9C;   // surface attribute word left by the terrain query
inline constexpr uint16_t TerrainAttr = 0x9E;          // tile attribute word left by the terrain query; bit 5 inverted sense
inline constexpr uint16_t SpritePassCountdown = 0x0535;
inline constexpr uint16_t SpriteSurfaceHeight = 0x0C35;
inline constexpr uint16_t SpriteXFraction = 0x0DB9;
inline constexpr uint16_t SpriteYFraction = 0x0E21;
inline constexpr uint16_t SpriteYSpeed = 0x0EF1;
inline constexpr uint16_t SpriteXRateIndex = 0x11D5;
inline constexpr uint16_t SpriteSurfaceDistance = 0x1631;
inline constexpr uint16_t HeroGravity = 0x16F9;        // hero's own gravity amount, used while bit 1 of HeroFlags is set

} // namespace wram
