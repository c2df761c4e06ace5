// WRAM names: level-name sprites, WRAM clear, per-entrance dispatchers, upload lists, fills, songs
// and register presets. Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t PresetTargetWord = 0xBC;      // dp word: the register preset entry's target
inline constexpr uint16_t SequenceStepTable = 0x050A;   // step table address of the running scripted sequence
inline constexpr uint16_t SongPlayingFlag = 0x051D;     // 1 while a started song plays
inline constexpr uint16_t LoadedSongNumber = 0x0521;    // song whose sample set was sent last; $FFFF none
inline constexpr uint16_t CurrentSongNumber = 0x0523;   // song started last; 0 after a stop
inline constexpr uint16_t TextSetOffset = 0x0567;       // even offset into the level-name set table
inline constexpr uint16_t EntranceSwapFlag = 0x05EB;    // bit 0: entrance 71 loads as entrance 76
inline constexpr uint16_t CameraXCompanion = 0x0889;    // CameraState word beside the camera x
inline constexpr uint16_t CameraYCompanion = 0x0897;    // CameraState word beside the camera y
inline constexpr uint16_t RegisterPresetNumber = 0x1B15; // byte: the register preset list applied last
inline constexpr uint16_t StoredSongNumber = 0x1E37;    // song CODE_B991A2 starts; 10 = no change
inline constexpr uint32_t TilemapCopyBuffer = 0x7E2000; // read-back tilemap of the initial fills
inline constexpr uint32_t DecompressBuffer = 0x7E79FC;  // decompressor output: a packed upload-list entry, save record staging

} // namespace wram
