// Sweep rules of bank $BD: the sprite slot services that end in another
// label's return.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "Sprite_Despawn",
     .why = "runs on into CODE_BDF483 and CODE_BDF488, which return through the shared RTL: called by JSL",
     .jsl = true},
    {.label = "CODE_BDF483",
     .why = "runs on into CODE_BDF488, which returns through the shared RTL: called by JSL",
     .jsl = true},
    {.label = "CODE_BDF488",
     .why = "returns through the shared RTL of CODE_BDF490: called by JSL",
     .jsl = true},
    {.label = "CODE_BDF500",
     .why = "runs on into the off-screen handling CODE_BDF502 with the current sprite's slot (support_world_at with a slot of either sprite pass, sweep_pass_slot), "
            "whose returns are by RTL: called by JSL",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF502",
     .why = "the off-screen handling of the current sprite's slot (support_world_at with a slot of either sprite pass, sweep_pass_slot: the slot, its placement "
            "entry and the entrances as the sprite code has them), whose returns are by RTL: called by JSL",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF4FD",
     .why = "jumps to CODE_BDF6A9, which returns by RTL and reads the current sprite's world (support_world_at with a slot of either sprite pass, sweep_pass_slot): called by JSL",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
};

} // namespace
} // namespace routine_sweep
