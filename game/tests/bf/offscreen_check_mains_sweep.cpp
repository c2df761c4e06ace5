// Sweep rules of bank $BF: the main routines of sprite types $03 and $2D,
// whose turn is the placement-aware off-screen checks of bank $BD (and, for
// type $03, the self-removal CODE_BDF6A9). Both are reached from the sprite
// type dispatch's JSL on the sprite pass's turn of a slot and return by RTL.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

constexpr const char* kCheckMain =
    "a sprite main reached from the sprite type dispatch's JSL on the sprite pass's turn of its slot: the current "
    "sprite's world (support_world_at: D = 0, DB = $80, a slot of either sprite pass in DP $82 (sweep_pass_slot: "
    "both type dispatches reach these mains), its placement entry, the entrances and nodes as the pass has them) for the off-screen check and placement handling of bank $BD it runs; the "
    "dispatches run the main with D = 0 on its slot's turn, no other slot or direct page";

const RuleFile kRules{
    {.label = "QVR1_NorSpr03_FreeMovementDebugEnemy_Main",
     .why = kCheckMain,
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "QVR1_NorSpr2D_UnknownSprite_Main",
     .why = kCheckMain,
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
};

} // namespace
} // namespace routine_sweep
