// WRAM names: the animation engine: its scratch words, the sprite slot tables and the hero words.
// Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t ScratchPointer = 0x4C;       // word: address of the zone list chosen
inline constexpr uint16_t RoutinePointer = 0x7A;       // three bytes: routine address and bank ($7D receives a spill)
inline constexpr uint16_t HeroIndex = 0x84;            // 0 first hero, 2 second hero
inline constexpr uint16_t AnimCallScriptPos = 0x8A;    // script position a long call expects afterwards
inline constexpr uint16_t HeroInputWords = 0x0512;     // first word pair: slot offset of the hero's mount
inline constexpr uint16_t SpriteXPos = 0x0B19;         // slot words (indexed by the slot offset)
inline constexpr uint16_t SpriteYPos = 0x0BC1;
inline constexpr uint16_t SpriteAttributes = 0x0C69;   // bit 14 horizontal flip
inline constexpr uint16_t SpriteFrame = 0x0D11;        // display frame number
inline constexpr uint16_t SpriteType = 0x0D45;
inline constexpr uint16_t SpriteXSpeed = 0x0E89;
inline constexpr uint16_t SpriteXTargetSpeed = 0x0F25;
inline constexpr uint16_t SpriteState = 0x1029;
inline constexpr uint16_t AnimNumber = 0x10D1;
inline constexpr uint16_t AnimTimer = 0x1105;
inline constexpr uint16_t AnimRate = 0x1139;
inline constexpr uint16_t AnimScriptPointer = 0x116D;
inline constexpr uint16_t SpriteSurface = 0x1209;      // bit 7 compared with the x speed's sign
inline constexpr uint16_t SpriteControl = 0x1271;      // bit 15: script routines leave the sprite alone
inline constexpr uint16_t SpriteCollisionFlags = 0x12A5; // bit 0 on the ground
inline constexpr uint16_t AnimRoutineBank = 0x130D;    // per-frame routine bank (low byte), 0 = none
inline constexpr uint16_t AnimRoutineAddress = 0x1341;
inline constexpr uint16_t SpriteWorkWord = 0x145D;
inline constexpr uint16_t PosePhase = 0x14F9;
inline constexpr uint16_t HeroFlags = 0x1699;          // hero words, indexed by HeroIndex
inline constexpr uint16_t HeroFrameStamp = 0x16A1;
inline constexpr uint16_t HeroActionStamp = 0x16A9;
inline constexpr uint16_t HeroAnimation = 0x16AD;
inline constexpr uint16_t HeroAction = 0x16E5;
inline constexpr uint16_t HeroHeldButtons = 0x16ED;
inline constexpr uint16_t HeroSpeed = 0x16F1;
inline constexpr uint16_t HeroLinkedSlot = 0x16F5;

} // namespace wram
