// Sweep rules of bank $80: the intro screen's frame routine.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The routine resets S to $01FF: the caller's frame sits just above it, so
// that the stand-ins of the next screens return to the caller. The pads, the
// fade, the sprite and OAM passes, the uploads, the sounds and the next
// screens are routines of their own: all stubbed. The button code's table at
// $80:F86E is the console's data, zero in the fixture.
void intro_frame(RoutineSweep& t, Entry& e) {
    e.s = 0x0201;
    for (const KitLabel* l : {&lbl::CODE_80C157, &lbl::CODE_80AF77, &lbl::CODE_80C955, &lbl::CODE_80CF2D,
                              &lbl::CODE_80C96F, &lbl::CODE_80CC94, &lbl::CODE_80806F, &lbl::CODE_80F351,
                              &lbl::CODE_80D4C5, &lbl::CODE_80F70E})
        t.fix_stub(*l, StubReturn::kRts);
    for (const KitLabel* l : {&lbl::NorSpr_ProcessGraphicsDMAQueue, &lbl::Sound_QueueSFX_Alt_Far, &lbl::CODE_BFFB3A})
        t.fix_stub(*l, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_80CCB6",
     .why = "resets S to $01FF: the caller's frame just above it; the passes, uploads, sounds and next "
            "screens stubbed",
     .fix = intro_frame},
};

} // namespace
} // namespace routine_sweep
