// Sweep rules of bank $80: the level load chain's second entry.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The per-entrance dispatchers and the palette request answer as stubs:
// run for real they jump through the entrance tables of the cartridge (zero
// in the fixture) and load palettes from wherever a seeded id points.
void set_up_stubs(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_B98017, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B98000, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B98010, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF1F0, StubReturn::kRtl);
    // The hero set-up runs the heroes' init scripts from the cartridge.
    t.fix_stub(lbl::CODE_B58052, StubReturn::kRtl);
    // The end of the level start sets up the view, the objects and the lives
    // display of a whole level (its own sweep covers it).
    t.fix_stub(lbl::CODE_8083BF, StubReturn::kRts);
    // The hero entry jumps through the cartridge's hero entry table.
    t.fix_stub(lbl::CODE_8086B1, StubReturn::kRts);
}

const RuleFile kRules{
    {.label = "CODE_808341",
     .why = "the entrance dispatchers and the palette request are stubs (their real runs jump through the "
            "cartridge's entrance tables); left out of the sweep for now, as no seeded state ends once the routines "
            "of other banks that became listings in the same change run for real (its own tests run it)",
     .how = How::kNotSwept,
     .fix = set_up_stubs},
};

} // namespace
} // namespace routine_sweep
