// WRAM names: the minecart (sprite type $51), namespace wram::minecart. The cart's fields are
// slot words at its slot offset; other parts name some of the same slot addresses after their
// own types' use ($1375 sprite_states::TypeParam1375, $13E9 SpriteListWord, $0DED
// SpritePartnerSlot, $152D SpriteSubStateWord, $14C5/$14F9 sprite_slots::GraceReload and
// GraceCounter); $1E0F is camera_zones' CameraZoneOffset in the camera's zone code, the ridden
// cart's slot in minecart scenes. Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram::minecart {

// Cart slot words.
inline constexpr uint16_t FirstLink = 0x1375;       // the riding active hero, or the companion sprite; 0 none
inline constexpr uint16_t SecondRider = 0x13E9;     // the other hero when both ride; 0 none
inline constexpr uint16_t RollingSoundId = 0x0DED;  // the rolling sound last queued for this cart (0 or $17)
inline constexpr uint16_t ButtonAction = 0x152D;    // 0: the riders leave; 1: the cart jumps
inline constexpr uint16_t TrackWord = 0x10D1;       // track following; $8000 after a reset

// Globals.
inline constexpr uint16_t RiddenCart = 0x1E0F;      // slot offset of the cart the heroes ride
inline constexpr uint16_t RiddenCartHigh = 0x1E10;  // its high byte, stored $FF or 0 as a byte
inline constexpr uint32_t RollingSound = 0x7F3769;  // the rolling sound last queued by any cart (long)

// Cartridge table of bank $B6.
inline constexpr uint16_t kStateTable = 0x9C18;     // 18 state routine addresses

// States and sound numbers.
inline constexpr uint16_t kHeroRidesState = 0x002E; // a hero riding a cart
inline constexpr uint16_t kRollingSfx = 0x0017;

} // namespace wram::minecart
