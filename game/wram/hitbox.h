// WRAM names: sprite hitboxes and the overlap searches, namespace wram::hitbox. Addresses as in
// wram/shared.h.
#pragma once

#include <cstdint>

namespace wram::hitbox {

inline constexpr uint16_t OtherSpriteSlot = 0x88;  // walk cursor; the slot found, or 0
inline constexpr uint16_t LowX = 0xA6;             // HitboxScratch: the tested box
inline constexpr uint16_t HighY = 0xA8;
inline constexpr uint16_t HighX = 0xAA;
inline constexpr uint16_t LowY = 0xAC;
inline constexpr uint16_t CandLowX = 0xAE;         // the candidate box built last
inline constexpr uint16_t CandHighY = 0xB0;
inline constexpr uint16_t CandHighX = 0xB2;
inline constexpr uint16_t CandLowY = 0xB4;
inline constexpr uint16_t Owner = 0xB6;            // slot the searches skip
inline constexpr uint16_t ClassMask = 0xB8;
inline constexpr uint16_t CollisionClass = 0x11A1; // slot words

} // namespace wram::hitbox
