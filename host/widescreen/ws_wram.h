// The game's WRAM words that the widescreen extension reads (offsets in
// bank $7E). The host's extension libraries do not see the game's own names
// (game/wram/), so they name these words once here.
#pragma once

#include <cstdint>

namespace ws_wram {

// The little-endian word at a bank-$7E offset of a WRAM array (read and
// written); the high byte's offset wraps at 16 bits.
inline uint16_t read16(const uint8_t* wram, uint16_t offset) {
    return (uint16_t)(wram[offset] | wram[(uint16_t)(offset + 1)] << 8);
}
inline void write16(uint8_t* wram, uint16_t offset, uint16_t value) {
    wram[offset] = (uint8_t)value;
    wram[(uint16_t)(offset + 1)] = (uint8_t)(value >> 8);
}

inline constexpr uint16_t kLevelNumber = 0x0030;
inline constexpr uint16_t kSceneMode = 0x0032;
inline constexpr uint16_t kEntranceNumber = 0x003E;
inline constexpr uint16_t kMapAddress = 0x00D3;   // address of the level map in its bank
inline constexpr uint16_t kMapBank = 0x00D5;      // byte: bank of the level map
inline constexpr uint16_t kAltBank = 0x00D6;      // byte: alternative bank of the metatile definitions
inline constexpr uint16_t kOamWritePointer = 0x008E; // next free OAM shadow entry
inline constexpr uint16_t kCameraX = 0x088B;
inline constexpr uint16_t kCameraY = 0x0895;
inline constexpr uint16_t kStreamDirX = 0x0A75;   // 8 streaming right, negative left
inline constexpr uint16_t kStreamDirY = 0x1A5B;   // 1 first-screen build, 0 level-view set-up
inline constexpr uint16_t kSavedScrollX = 0x1A5E; // camera x before the set-up stepped back
inline constexpr uint16_t kDefsAddress = 0x1B11;  // address of the metatile definitions
inline constexpr uint16_t kStreamVram = 0x1B13;   // VRAM word address the level columns stream to
inline constexpr uint16_t kBoundLower = 0x1B23;   // the level's camera bounds
inline constexpr uint16_t kBoundUpper = 0x1B25;

} // namespace ws_wram
