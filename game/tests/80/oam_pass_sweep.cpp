// Sweep rules of bank $80: the OAM pass of the stand-alone screens. It opens
// with the draw-order exchange pass, which reads through the draw-order list,
// so the list holds slot offsets as the sorting leaves it (draw_order); the
// drawing pass answers as a stub (it draws each slot's frame from cartridge
// tables that a seeded frame number reads anywhere; its own sweep and tests
// cover it).
#include "sweep_fixers.h" // draw_order

namespace routine_sweep {
namespace {

void stand_alone_oam_pass(RoutineSweep& t, Entry& e) {
    draw_order(t, e);
    t.fix_stub(lbl::CODE_BBA849, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_80C96F",
     .why = "the draw-order list ($0AB1, 26 words) holds slot offsets 0-$32 as the sorting leaves it, and D = 0 "
            "as the screens' frame code (CODE_80CCB6, CODE_80E6B1) runs: the exchange pass reads each entry's "
            "key at $0A7D + the entry, which from a seeded entry lies on the I/O area and open bus; the drawing "
            "pass (CODE_BBA849) answers as a stub: it draws each slot's frame from cartridge tables that a "
            "seeded frame number reads anywhere (its own sweep and tests cover it)",
     .fix = stand_alone_oam_pass},
};

} // namespace
} // namespace routine_sweep
