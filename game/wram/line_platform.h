// WRAM names: the move-toward-target path follower, the line-guided platform (sprite type $58)
// and the fuel can (type $5C), namespace wram::line_platform. The platform's fields are slot
// words at its slot offset; other parts name some of the same slot addresses after their own
// types' use ($1375 sprite_states::TypeParam1375, $13E9 SpriteListWord, $145D SpriteWorkWord,
// $1105 AnimTimer, $1139 AnimRate, $116D AnimScriptPointer, $0FC1 SpriteSeriesCount, $1271
// SpriteControl, $14C5 sprite_slots::GraceReload, $14F9 PosePhase, $152D SpriteSubStateWord,
// $1561 SpriteSubState, $0DED SpritePartnerSlot). Addresses as in wram/shared.h.
#pragma once

#include "wram/animation.h"

#include <cstdint>

namespace wram::line_platform {

// Path follower (any sprite that follows a path of bank $B6).
inline constexpr uint16_t PathPointer = 0x1375;     // address in bank $B6 of the next record; 0 = ended
inline constexpr uint16_t PathMode = 0x13E9;        // bit 15 relative points, bits 0-14 the speed (8.8)
inline constexpr uint16_t TargetX = 0x145D;         // x of the point approached; 0 while y is the major axis
inline constexpr uint16_t TargetY = 0x1491;         // y of the point approached; 0 while x is the major axis
inline constexpr uint16_t PathDx = ScratchPointer;          // dp $4C: signed x distance to the new point
inline constexpr uint16_t PathDy = ScratchPointer + 2;      // dp $4E: signed y distance
inline constexpr uint16_t PathAbsDx = ScratchPointer + 4;   // dp $50: |dx|
inline constexpr uint16_t PathAbsDy = ScratchPointer + 6;   // dp $52: |dy|
inline constexpr uint16_t HistoryScratch = ScratchPointer;  // dp $4C: the rider history's old value

// Platform slot words.
inline constexpr uint16_t FlagsCopy = 0x0DED;       // copy of GameStateFlags (bit 0 tested)
inline constexpr uint16_t PauseCountdown = 0x0F59;  // frames, re-armed to 120
inline constexpr uint16_t ShakeCounter = 0x0FC1;    // 8.8: high byte the shake amplitude
inline constexpr uint16_t GaugeRiseDelay = 0x1105;  // $10 after a rise
inline constexpr uint16_t GaugeBlink = 0x1139;      // $27 after a fall
inline constexpr uint16_t GaugeLevel = 0x116D;      // shown level 0-5
inline constexpr uint16_t HeroLockout = 0x11D5;     // the platform step's hero lock-out counter
inline constexpr uint16_t RiderHistory = 0x1271;    // bit 15 a hero rides now, 14 and 13 the frames before
inline constexpr uint16_t LandingIndex = 0x14C5;    // byte offset into the landing table; 0 = none
inline constexpr uint16_t FuelUse = 0x14F9;         // taken from FuelCounter per gauge step; 0 = no fuel
inline constexpr uint16_t MotionRoutine = 0x152D;   // shared state routine the platform step runs
inline constexpr uint16_t MotionSubState = 0x1561;

// Fuel can slot word.
inline constexpr uint16_t CanAmount = 0x1375;       // fuel the can gives

// Globals.
inline constexpr uint16_t FuelCounter = 0x1E1B;     // 0 to $A000, shared by every platform and can
inline constexpr uint16_t CameraTargetSlot = 0x1E29; // the camera follows this slot for one update

// Cartridge tables of bank $B6.
inline constexpr uint16_t kStateTable = 0xAC19;     // five state routine addresses
inline constexpr uint16_t kLandingTable = 0xAEFC;   // signed y offsets, $8000 ends
inline constexpr uint16_t kGaugePalettes = 0xB048;  // six palette ids, one per gauge level

} // namespace wram::line_platform
