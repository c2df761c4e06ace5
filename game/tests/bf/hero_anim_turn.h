// A hero's turn of the sprite pass in the animation engine's world, for the
// sweep rules of this folder whose hero steps start animations for real.
#pragma once

#include "sweep_fixers.h"
#include "wram/hero.h"

#include <cstdint>
#include <initializer_list>

namespace routine_sweep {

// The engine's world on the hero's slot (anim_world_at: 2 or 4, in X, Y and
// DP $82) with the scripts of the given animations for either hero,
// HeroIndex its hero, DB = $80, binary mode, as the hero state dispatcher
// runs the hero's state. Returns the slot.
inline uint16_t hero_anim_turn(RoutineSweep& t, Entry& e, std::initializer_list<uint16_t> animations) {
    const uint16_t slot = t.rng_() % 2 ? 4 : 2;
    anim_world_at(t, e, slot);
    anim_scripts_for(t, animations, true);
    e.x = e.y = slot;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(slot - 2));
    return slot;
}

} // namespace routine_sweep
