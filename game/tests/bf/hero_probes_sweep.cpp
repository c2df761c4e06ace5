// Sweep rules of bank $BF: the hero's terrain probes and the standing spot. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// A hero step as the sprite pass makes it (physics_entry), with a terrain
// handler behind $1B0F for the terrain queries.
void hero_probe_entry(RoutineSweep& t, Entry& e) {
    physics_entry(t, e);
    terrain_handler(t, e);
}

const RuleFile kRules{
    {.label = "CODE_BFA8B5",
     .why = "the standing-spot step reads the slot of CurrentSpriteSlot and its partner's: a main slot offset in "
            "DP $82, D = 0, decimal flag clear, DB = $80 (the heroes' states call it on the hero's turn, "
            "whose slot is a main one); its two terrain queries jump through $1B0F: a handler's address there, the "
            "handlers stubbed",
     .fix = hero_probe_entry},
    {.label = "CODE_BF8CB0",
     .why = "the turn step starts hero animation 6 through CODE_BFA9B3 and Player_SetAnimation, or flips the "
            "sprite in DP $82: DP $82 a slot offset 0-$72, DP $84 0 or 2, the world's small looping scripts "
            "(anim_world; seeded script pointers send the start into any listed code; the hero's state calls "
            "it on the hero's turn, with that slot)",
     .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
    {.label = "CODE_BFA9B3",
     .why = "it starts hero animation A through Player_SetAnimation: A a hero animation number 0-7 or $48, whose "
            "script is a small looping script, DP $82 a slot offset 0-$72, DP $84 0 or 2 (anim_world; seeded "
            "script pointers send the start into any listed code)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_world(t, e);
             e.a = t.rng_() % 3 == 0 ? 0x48 : static_cast<uint16_t>(t.rng_() % 8);
         }},
};

} // namespace
} // namespace routine_sweep
