// Sweep rules of bank $80: the active hero's set-up at level start. Its animation start runs for
// real, so the animation engine's world stands (with a script for animation 9, the first hero's
// standing animation), and DP $82 holds a hero's slot, 2 or 4, as the level start leaves it: a
// seeded slot indexes the mount words and the slot arrays anywhere, the I/O area among them,
// whose reads follow the clock, which the translated blocks and the interpreter count by
// different rules.
#include "sweep_fixers.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The level start's entry kind in A: 1-3 or another kind (0, 4); the heroes'
// mounts none or a mount in a main slot (hero_mounts); scripts for the
// animations the set-up starts (1, 2, 3 and 9, and the second hero's); the
// hero's type word 1 or 2 (the two heroes' types: the second's standing
// animation is 1, the first's 9).
void hero_set_up(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    anim_scripts_for(t, {1, 2, 3, 9}, true);
    const uint16_t slot = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(0x82, slot);
    hero_mounts(t);
    e.a = static_cast<uint16_t>(t.rng_() % 5);
    // The hero's type word: 1 or 2, the two heroes' types.
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), static_cast<uint16_t>(1 + t.rng_() % 2));
}

const RuleFile kRules{
    {.label = "CODE_8085B7",
     .why = "the animation engine's world with scripts for the animations it starts (1, 2, 3, 9 and the second "
            "hero's), DP $82 a hero's slot (2 or 4), the entry kind in A 1-3 or another (0, 4), the heroes' "
            "mounts none or a mount in a main slot (hero_mounts), the hero's type word 1 or 2 (the two heroes)",
     .fix = hero_set_up},
};

} // namespace
} // namespace routine_sweep
