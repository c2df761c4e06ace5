// WRAM names: the raster and palette effects (HDMA tables, staged palette
// rows, the raster anchor, the wave effect's camera words). Addresses as in
// wram/shared.h; the long ones are 24-bit console addresses.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t RasterAnchorX = 0xDD;            // dp: level x of the effect's anchor; $FE00 = none
inline constexpr uint16_t RasterAnchorY = 0xDF;            // dp: level y of the effect's anchor
inline constexpr uint16_t WaveLastCameraY = 0x08A9;        // camera y at the wave's last camera step
inline constexpr uint16_t WaveCameraStepY = 0x0A79;        // camera y - WaveLastCameraY at that step
inline constexpr uint16_t WaveLastBaseX = 0x0A7B;          // the wave's horizontal base of the last frame
inline constexpr uint16_t WaveStartDelay = 0x1DF1;         // FadeState word: the wave's start delay
inline constexpr uint16_t WaveRampTarget = 0x1DF5;         // FadeState word: the grey ramp's target
inline constexpr uint16_t WaveRampLevel = 0x1DF7;          // FadeState word: the grey ramp's level
inline constexpr uint32_t PaletteStagingRow = 0x7F0000;    // 16 colour words
inline constexpr uint32_t HdmaTableBuffers = 0x7F0200;     // channel 1's tables from $7F:0200
inline constexpr uint32_t GradientColourTables = 0x7E2000; // 5-byte colour entries, set 1 at +$0808

} // namespace wram
