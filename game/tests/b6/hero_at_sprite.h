// A hero that walks into a sprite, for the sweep rules of this folder whose
// contact tests run for real.
#pragma once

#include "sweep.h"

#include <cstdint>

namespace routine_sweep {

// The hero in slot `hero` standing at the place of the sprite in slot
// `slot`: a live sprite (type word 1-$7F) whose class ($11A1) has bit 0, both
// at one seeded position (x $0100-$7EFF, y $0100-$02FF, inside a level).
inline void hero_at_sprite(RoutineSweep& t, uint16_t hero, uint16_t slot) {
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + hero), static_cast<uint16_t>(1 + t.rng_() % 0x7F));
    t.fix_wram_word(static_cast<uint16_t>(0x11A1 + hero), static_cast<uint16_t>(t.rand16() | 0x01));
    const uint16_t x = static_cast<uint16_t>(0x0100 + t.rng_() % 0x7E00);
    const uint16_t y = static_cast<uint16_t>(0x0100 + t.rng_() % 0x0200);
    for (uint16_t s : {hero, slot}) {
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + s), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + s), y);
    }
}

} // namespace routine_sweep
