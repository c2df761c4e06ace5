// Sweep rules of bank $B8: the item collection path of the element pass.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The count of a collected item and its sound: the banana counter's carry
// and the sound queue need the HUD's and the sound CPU's worlds, stubs here.
void item_placement(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_BFD8DA, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX_Far, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_B8BC94",
     .why = "the item count and the sound queue need the HUD's and the sound CPU's worlds: stubs",
     .fix = item_placement},
};

} // namespace
} // namespace routine_sweep
