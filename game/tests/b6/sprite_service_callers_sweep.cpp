// Sweep rules of bank $B6: routines that reach the sprite services of banks $BB and $BD
// (the hitbox tests, the off-screen placement handling), which run for real.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const char kOffscreenWhy[] =
    "the current sprite's world (support_world_at with a slot of either sprite pass, sweep_pass_slot: both type dispatches reach its sprite's code): the off-screen placement handling of bank $BD runs for real on "
    "the slot's placement entry";

const char kWhy[] =
    "the current sprite's world (support_world_at with a slot of either sprite pass, sweep_pass_slot: both type dispatches reach its sprite's code): the hitbox routines of bank $BB run for real, and their "
    "overlap walk starts at the active hero's slot, which a seeded selector puts outside the slots";

const RuleFile kRules{
    {.label = "CODE_B6C008", .why = kWhy, .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_B6FA36", .why = kWhy, .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_B6BAA8",
     .why = "the current sprite's world (support_world_at with a slot of either sprite pass, sweep_pass_slot: both type dispatches reach its sprite's code): the off-screen placement handling of bank $BD runs for "
            "real on the slot's placement entry; it also starts a seeded sprite's animation, so the animation "
            "engine's entries answer as stubs (a seeded script runs through the engine's commands within no cap)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         support_world_at(t, e, sweep_pass_slot(t));
         for (const KitLabel* l : {&lbl::Anim_Start, &lbl::Anim_Advance, &lbl::Player_SetAnimation,
                                   &lbl::CODE_BE8092, &lbl::CODE_BE8054})
             t.fix_stub(*l, StubReturn::kRtl);
     }},
};

} // namespace
} // namespace routine_sweep
