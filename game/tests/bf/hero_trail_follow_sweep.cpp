// Sweep rules of bank $BF: the trail-following hero state.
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
};

} // namespace
} // namespace routine_sweep
