// WRAM names: frame routines, the pause handler and the VBlank handlers of the level screens.
// Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t QueuedSoundRequest = 0xFC;   // bit 15: pending; low byte: the effect
inline constexpr uint16_t PauseExitEntrance = 0x0563;  // entrance a pause exit goes to
inline constexpr uint16_t BandScrollTable = 0x0697;   // HDMA table, 3-byte entries (line count, word)
inline constexpr uint16_t ShakeOffsetY = 0x1AF7;      // signed vertical screen-shake offset
inline constexpr uint16_t DmaEnableShadow = 0x1B03;   // low byte: MDMAEN; high byte: HDMAEN
inline constexpr uint16_t PauseDelayTimer = 0x1E33;    // signed: paused frames before Start/Select count
inline constexpr uint16_t LevelReturnSave = 0x0559;   // five words saved at level leave
inline constexpr uint16_t AreaReturnEntrance = 0x0565; // entrance to come back to; negative: a trip from a side area
inline constexpr uint16_t EntranceFlags = 0x0583;     // progress bytes, one per entrance
inline constexpr uint32_t MinecartSoundMemo = 0x7F3769; // the minecart routine's last sound request
inline constexpr uint16_t kLevelFlagCameraUpdate = 0x0020; // LevelFlags bit 5: the camera update, else the player-tracking camera

} // namespace wram
