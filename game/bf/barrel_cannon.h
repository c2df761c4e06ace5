// The barrel cannon's slot words under the names its routines give them,
// and the cycle charge of a step, used by the barrel's movement step
// CODE_BFE8F1, still kept in effect form.
// Those routines are described by their steps without block addresses:
// each yields only at its entry and charges the cycles of the instructions
// its steps name.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/effects_records.h"
#include "wram/hero.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_states.h"
#include "wram/sprite_support.h"
#include "wram/sprite_tables.h"

namespace barrel_cannon {

inline constexpr uint16_t kState = wram::SpriteState;             // $1029: index into the state table
inline constexpr uint16_t kXPos = wram::SpriteXPos;               // $0B19
inline constexpr uint16_t kYPos = wram::SpriteYPos;               // $0BC1
inline constexpr uint16_t kXSpeed = wram::SpriteXSpeed;           // $0E89: x velocity, signed 8.8
inline constexpr uint16_t kYSpeed = wram::SpriteYSpeed;           // $0EF1: y velocity
inline constexpr uint16_t kTravelSpeed = wram::SpriteXTargetSpeed; // $0F25: travel speed / target x velocity
inline constexpr uint16_t kYTravelSpeed = wram::SpriteYTargetSpeed; // $0F8D: target y velocity of vertical travel
inline constexpr uint16_t kHome = wram::sprite_states::TypeParam1375;    // $1375: home coordinate
inline constexpr uint16_t kExtents = wram::sprite_states::TypeParam13E9; // $13E9: low byte up, high byte down
inline constexpr uint16_t kBits = wram::sprite_states::TypeParam145D;    // $145D: configuration and status bits
inline constexpr uint16_t kAim = wram::sprite_states::TypeParam1491;     // $1491: aim angle
inline constexpr uint16_t kDirections = wram::sprite_states::TypeParam14C5; // $14C5: low rest, high turn-to
inline constexpr uint16_t kTimer = wram::sprite_states::TypeParam14F9;   // $14F9: frame timer
inline constexpr uint16_t kCarried = wram::SpriteSubStateWord;    // $152D: slot of the carried hero
inline constexpr uint16_t kWait = wram::SpriteSubState;           // $1561: wait time, or a destination
inline constexpr uint16_t kFrame = wram::SpriteFrame;             // $0D11: display frame
inline constexpr uint16_t kTurnStep = wram::AnimRate;             // $1139: turning step
inline constexpr uint16_t kHeroBytes = wram::SpriteHomeX;         // $0FC1: two bytes handed to the hero
inline constexpr uint16_t kLaunchSpeed = wram::SpriteHomeY;       // $0FF5: low byte the launch speed
inline constexpr uint16_t kProgressBit = wram::sprite_states::TypeParam12D9; // $12D9: bit handed to the progress record

// Bits of kBits.
inline constexpr uint16_t kTravelAtStart = 0x0001;
inline constexpr uint16_t kTravelLater = 0x0002;
inline constexpr uint16_t kFirstFrameTable = 0x0004;
inline constexpr uint16_t kVertical = 0x0008;
inline constexpr uint16_t kDiagonal = 0x0010;
inline constexpr uint16_t kTravelling = 0x0040;
inline constexpr uint16_t kDestination = 0x0080;
inline constexpr uint16_t kSetsPassFlag = 0x0200;
inline constexpr uint16_t kFixedCamera = 0x0400;
inline constexpr uint16_t kFreeAfterFiring = 0x0800;
inline constexpr uint16_t kFireRequest = 0x4000;

// The cycles of the instructions a step names, at 16-bit widths.
template <uint8_t... Ops>
inline void charge(RecompCpu* cpu, const KitFrame& f) {
    kit_charge(cpu, f.entry_addr, kit_cycles(kW16, kW16, {Ops...}));
}

} // namespace barrel_cannon
