// WRAM names: the game flow between level areas (the step sequence's index,
// the mount and entrance hand-overs, the light countdown). Addresses as in
// wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t DrawListLimit = 0x3C;         // dp word: draw-list count the sprite pass stops at
inline constexpr uint16_t SequenceStepIndex = 0x050C;  // index of the current step from the sequence's first word
inline constexpr uint16_t ScreenLeftFlag = 0x0527;     // 1 after a screen exit; the next level start takes the map entrance
inline constexpr uint16_t CarriedMountType = 0x055D;   // mount type carried into a side area; 0 none
inline constexpr uint16_t SavedMountWord = 0x055F;     // the active hero's mount word, saved on leaving mounted
inline constexpr uint16_t SavedMountType = 0x0561;     // the mount type word saved with it
inline constexpr uint16_t HeroExitEntrance = 0x1705;   // per hero (+ HeroIndex): the entrance the hero leaves towards
inline constexpr uint16_t LightCountdown = 0x1E21;     // light gimmick countdown; 5 when armed at level start
inline constexpr uint16_t BubbleTileBase = 0x1E23;     // tile word of new bubbles; 0 switches the bubbles off
inline constexpr uint32_t BubbleTile = 0x7F36B5;       // BubbleArrays: five word arrays $48 apart, 18 elements
inline constexpr uint32_t BubbleX = 0x7F36FD;          // world x in quarter pixels
inline constexpr uint32_t BubbleY = 0x7F3745;          // world y in quarter pixels, growing downward
inline constexpr uint32_t BubbleDrift = 0x7F378D;      // 0 idle, bit 15 push (low byte the speed), else sway step
inline constexpr uint32_t BubbleRise = 0x7F37D5;       // rise in quarter pixels per frame

} // namespace wram
