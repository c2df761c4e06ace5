// Sweep rules of bank $BF: routines that every caller enters on the sprite
// pass's turn of a slot, with D = 0 and the slot in CurrentSpriteSlot (DP
// $82). From a seeded direct page or slot their slot reads land on the I/O
// area and the stack page, where the seeds tell nothing.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_BF9B72",
     .why = "a hero state, entered only by the hero state dispatcher's tail jump (CODE_BF84A8), which runs with "
            "D = 0 and the hero's slot in CurrentSpriteSlot: the sprite code's world (support_world)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
};

} // namespace
} // namespace routine_sweep
