// Sweep rules of bank $BD: sprite support routines. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_BDF78C",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF6FF",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF751",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF7D4",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF81C",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF85B",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF693",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF7D0",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF845",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF849",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF852",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF6A9",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BDF6D4",
     .why = "the current sprite's world (support_world_at): a slot of either sprite pass (sweep_pass_slot: the sprite code of both type dispatches calls it), entrances and nodes 0-255; the slot is one the pass gives ($02-$72, held in X and DP $82 as the pass's turn leaves them), no other offset reaches it",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
};

} // namespace
} // namespace routine_sweep
