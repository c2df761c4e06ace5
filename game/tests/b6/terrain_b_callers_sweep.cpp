// Sweep rules of bank $B6: routines that run bank $BF's terrain collision B
// (CODE_BFFB78 runs into it). It walks the level's collision data, which
// seeded WRAM does not hold, so it answers as a stub, as it did while it was
// described by its effect.
#include "sweep.h"
#include "recomp_labels.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_B6BC67",
     .why = "the revealed item's ground phase runs terrain collision B through CODE_BFFB78: it answers as a stub "
            "(the level's collision data is not in seeded WRAM)",
     .fix = [](RoutineSweep& t, Entry&) { t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts); }},
};

} // namespace
} // namespace routine_sweep
