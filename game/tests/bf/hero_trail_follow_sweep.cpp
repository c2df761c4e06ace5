// Sweep rules of bank $BF: the trail-following hero state and its hold check.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_BF8984",
     .why = "entered with Y = CurrentSpriteSlot, a main slot (physics_entry); the animation starts and tick, the "
            "placement beside the partner and the trail refill answer as stubs (seeded scripts, records and trail "
            "words run anywhere); the terrain query jumps through the handler the level set-up stores in $1B0F "
            "(terrain_handler; a seeded word jumps into any bytes of bank $81)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             physics_entry(t, e);
             e.y = e.x;
             t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
             t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
             t.fix_stub(lbl::CODE_BFA9B3, StubReturn::kRts);
             t.fix_stub(lbl::CODE_BFA8B5, StubReturn::kRts);
             t.fix_stub(lbl::CODE_BCB872, StubReturn::kRtl);
             terrain_handler(t, e);
         }},
    {.label = "CODE_BF8AA8",
     .why = "the hold check that ends the trail-following and placement states on the hero's turn of the sprite "
            "pass (sprite_turn: D = 0, the hero's slot in DP $82); it starts hero animation 1 (Player_SetAnimation "
            "runs for real), whose script the animation engine's world gives",
     .fix = [](RoutineSweep& t, Entry& e) { sprite_turn(t, e); }},
};

} // namespace
} // namespace routine_sweep
