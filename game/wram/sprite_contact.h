// WRAM names: sprite events and flags of the hitbox searches, the drawing pass (bank $BB) and hero
// contact (bank $BE). Addresses as in wram/shared.h.
#pragma once

#include <cstdint>

namespace wram {

inline constexpr uint16_t SpriteFlagWord = 0x109D;        // bit 1: a hero rebounds off the sprite
inline constexpr uint16_t SpriteEvent = 0x1595;
inline constexpr uint16_t SpriteEventSource = 0x15C9;  // slot that caused the event
inline constexpr uint16_t HeroTimer = 0x16D5;            // hero word, indexed by HeroIndex

} // namespace wram
