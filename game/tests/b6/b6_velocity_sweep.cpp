// Sweep rules of bank $B6: sprite type $49's frame.
#include "sweep.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_B69385",
     .why = "sprite type $49's frame, entered on the sprite pass's long-call frame: the animation step and the "
            "view check answer as stubs (with seeded WRAM the animation script runs off), the view check's RTL "
            "ends the frame",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry&) {
             t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
             t.fix_stub(lbl::CODE_BDF852, StubReturn::kRtl);
         }},
};

} // namespace
} // namespace routine_sweep
