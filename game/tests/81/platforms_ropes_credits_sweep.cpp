// Sweep rule of bank $81 for a credits sub-state whose sweep ran into the
// sprite state dispatcher with the sweep image's empty state table: its
// jump to $BF:0000 ran seeded WRAM as code, which reaches bank $BF's
// translated platform and rope routines once they are written. Like its
// sibling sub-states, it gets the dispatcher stubbed.
#include "sweep.h"
#include "recomp_labels.h"

namespace routine_sweep {
namespace {

void state_dispatch_stubbed(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::Player_CallStateRoutine_Far, StubReturn::kRtl);
    t.fix_stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
}

const RuleFile kRules{
    {.label = "CODE_81D796",
     .why = "calls the sprite state dispatcher, whose table comes with the cartridge: stubbed",
     .fix = state_dispatch_stubbed},
};

} // namespace
} // namespace routine_sweep
