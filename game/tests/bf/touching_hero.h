// A sprite that touches the active hero, for the sweep rules of the code
// that tests it (the contact tests, the barrel cannon's entry test). The
// boxes come from the slots' frame words through the hitbox table at
// $BB:8000, cartridge data the image leaves zero; from seeded frames the
// boxes are seeded words, which overlap the hero's in a few seeds only.
#pragma once

#include "sweep.h"

#include <cstdint>

namespace routine_sweep {

// The sprite in `slot` right on the active hero (ActiveHeroSelector 1 or 2,
// its slot 2 x that), as a sprite that has reached the hero leaves them:
// the hero's type word its own (1 or 2), its collision class word with the
// given class bits; both frame words 0, whose table word names the zero
// record at $BB:A430 (a box of no size at the sprite's position), so that
// both boxes lie at one point, which the overlap walk counts as touching.
// Returns the hero's slot.
inline uint16_t touching_active_hero(RoutineSweep& t, uint16_t slot, uint16_t classes) {
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2), hero = static_cast<uint16_t>(2 * selector);
    t.fix_wram_word(0x056F, selector);
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + hero), selector);
    t.fix_wram_word(static_cast<uint16_t>(0x11A1 + hero), static_cast<uint16_t>(t.rand16() | classes));
    t.fix_rom_word(0xBB8000, 0xA430);
    const uint16_t x = static_cast<uint16_t>(0x0100 + t.rng_() % 0x6000), y = static_cast<uint16_t>(0x0100 + t.rng_() % 0x6000);
    for (uint16_t s : {hero, slot}) {
        t.fix_wram_word(static_cast<uint16_t>(0x0D11 + s), 0);
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + s), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + s), y);
    }
    return hero;
}

} // namespace routine_sweep
