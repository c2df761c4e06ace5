// WRAM names: save files, world-map tables and diagnostic readouts (bank $B8). Addresses as in
// wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t CollectedLetterFlags = 0x057F; // one bit per collected letter
inline constexpr uint16_t SaveFileNumber = 0x0581;       // the save file in play, 0-2
inline constexpr uint16_t ItemCacheSpawnCount = 0x0683;  // item-0 releases of the item cache, 0-7
inline constexpr uint16_t OverlapCentreX = 0x1B07;
inline constexpr uint16_t OverlapCentreY = 0x1B09;
inline constexpr uint16_t ScannerDelay = 0x1E13;
inline constexpr uint16_t ProgressReadoutTimer = 0x1E3B; // signed: the readout runs while not negative
inline constexpr uint16_t SelectedSpriteSlot = 0x1E45;
inline constexpr uint32_t MapProgressTable = 0x7EF9FC;   // one byte per map point
inline constexpr uint32_t MapPointMarkTable = 0x7EFAFC;  // one mark byte per map point
inline constexpr uint32_t SaveLoadBuffer = 0x7F2089;     // the 278-byte record loaded last

} // namespace wram
