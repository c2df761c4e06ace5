// WRAM names: the sprite slot tables, one word per slot (indexed by the slot offset). Addresses as
// in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t SpriteXPos = 0x0B19;         // slot words (indexed by the slot offset)
inline constexpr uint16_t SpriteYPos = 0x0BC1;
inline constexpr uint16_t SpriteAttributes = 0x0C69;   // bit 14 horizontal flip
inline constexpr uint16_t SpriteFrame = 0x0D11;        // display frame number
inline constexpr uint16_t SpriteType = 0x0D45;
inline constexpr uint16_t SpritePartnerSlot = 0x0DED; // slot offset of a partner or linked sprite (the boss's BossPartnerSlot; its leap-speed step)
inline constexpr uint16_t SpriteXSpeed = 0x0E89;
inline constexpr uint16_t SpriteXTargetSpeed = 0x0F25;
inline constexpr uint16_t SpriteState = 0x1029;
inline constexpr uint16_t SpriteSurface = 0x1209;      // bit 7 compared with the x speed's sign
inline constexpr uint16_t SpriteControl = 0x1271;      // bit 15: script routines leave the sprite alone
inline constexpr uint16_t SpriteCollisionFlags = 0x12A5; // bit 0 on the ground
inline constexpr uint16_t SpriteListWord = 0x13E9;     // owned by the type's routines (list pointers, counters)
inline constexpr uint16_t SpriteWorkWord = 0x145D;
inline constexpr uint16_t PosePhase = 0x14F9;
inline constexpr uint16_t SpriteSubStateWord = 0x152D; // sub-state some sprites' state code dispatches on (BossSubState; the spiked wheel: number of the shared state routine that moves it)
inline constexpr uint16_t SpriteSubState = 0x1561;   // progress of the sprite's state routine (0 = first run)
inline constexpr uint16_t SpriteSlideWord = 0x0B8D;   // the lives display's slide position
inline constexpr uint16_t SpriteStateTimer = 0x0EBD;  // countdown word of some sprites' state code
inline constexpr uint16_t SpriteSeriesCount = 0x0FC1;  // the boss: aimed leaps of its next series (SpriteHomeX elsewhere)
inline constexpr uint16_t SpriteSeriesGrowth = 0x0FF5; // the boss: growth of that count per series (SpriteHomeY elsewhere)
inline constexpr uint16_t WorldMapSlotOffset = 0x08AB; // slot offset of the world-map sprite the map pass runs (not CurrentSpriteSlot)

} // namespace wram
