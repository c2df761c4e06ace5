// Sweep rules of bank $BF: contact and terrain entries whose later seeds left the sprite code's
// world. A seeded slot reads the slot arrays on the I/O area; a seeded frame word reads a hitbox
// "record" from anywhere in bank $BB; a seeded active hero starts the overlap walk (CODE_BBA594)
// at an odd cursor that steps through the I/O area. There the reads follow the clock, which the
// translated blocks and the interpreter count by different rules, so the runs part.
#include "sweep_fixers.h"
#include "touching_hero.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The sprite code's world (support_world_at: a slot of either sprite pass, since the enemy
// routines of both type dispatches, CODE_BF808A's and CODE_BF8171's, make the contact test; the
// active hero 1 or 2) with every main slot's frame word ($0D11 + slot) inside the hitbox table at
// $BB:8000, as the animation engine leaves them.
void contact_world(RoutineSweep& t, Entry& e) {
    support_world_at(t, e, sweep_pass_slot(t));
    for (uint16_t slot = 0; slot <= 0x32; slot = static_cast<uint16_t>(slot + 2))
        t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), static_cast<uint16_t>(2 * (t.rng_() % 0x1000)));
}

// The contact world with the current sprite touching the active hero in one
// seed in two (by the seed's index: touching_active_hero, the hero in the
// overlap class bit 0 the tests ask for).
void contact_touching(RoutineSweep& t, Entry& e) {
    contact_world(t, e);
    if (t.seed_index % 2) touching_active_hero(t, e.x, 0x0001);
}

// A physics entry (a main slot in X and CurrentSpriteSlot, D = 0, DB = $80) with the terrain
// handler that the level set-up stores in $1B0F; the handlers answer as stubs.
void terrain_entry(RoutineSweep& t, Entry& e) {
    physics_entry_at(t, e, sweep_pass_slot(t));
    terrain_handler(t, e);
}

constexpr const char* kContact =
    "the contact test on the sprite code's world: a slot of either sprite pass, the active hero 1 or 2 and the "
    "slots' frame "
    "words inside the hitbox table (contact_world)";

const RuleFile kRules{
    {.label = "CODE_BFC6EE", .why = kContact, .jsl = true, .fix = contact_world},
    {.label = "CODE_BFC6F2",
     .why = "as kContact, the sprite touching the active hero in some seeds (contact_touching)",
     .fix = contact_touching},
    {.label = "CODE_BFC70F", .why = kContact, .fix = contact_world},
    {.label = "CODE_BFC713", .why = kContact, .fix = contact_world},
    {.label = "CODE_BFC766", .why = kContact, .jsl = true, .fix = contact_world},
    {.label = "CODE_BFC76A",
     .why = "as kContact, the sprite touching the active hero in some seeds (contact_touching)",
     .fix = contact_touching},
    {.label = "CODE_BFFB78",
     .why = "the far terrain collision B of bank $B6's sprite states: a slot of either sprite pass in X and "
            "CurrentSpriteSlot, D = 0, DB = $80 (physics_entry_at, sweep_pass_slot), and the level set-up's terrain handler in $1B0F, the handlers stubbed",
     .jsl = true,
     .fix = terrain_entry},
};

} // namespace
} // namespace routine_sweep
