// Sweep rules of bank $80: the level load chain's second entry.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The per-entrance dispatchers and the palette request answer as stubs:
// run for real they jump through the entrance tables of the cartridge (zero
// in the fixture) and load palettes from wherever a seeded id points.
void set_up_stubs(RoutineSweep& t, Entry& e) {
    // The level-start WRAM clear walks its list in the cartridge ($BC:B7A0):
    // zero there clears all of bank $00 in the console's code. One entry of
    // 2-64 words in $0700-$1FFF, then the end mark.
    e.d = 0;
    t.fix_rom_word(0xBCB7A0, static_cast<uint16_t>(0x0700 + 2 * (t.rng_() % 0x600)));
    t.fix_rom_word(0xBCB7A2, static_cast<uint16_t>(4 + 2 * (t.rng_() % 62)));
    t.fix_rom_word(0xBCB7A4, 0xFFFF);
    // The element array is built from the level's list in the cartridge.
    t.fix_stub(lbl::CODE_B8B580, StubReturn::kRtl);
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
     .why = "the entrance dispatchers, the palette request, the hero scripts and the element array's build are "
            "stubs (their real runs read the cartridge's tables), and the WRAM clear list is given",
     .fix = set_up_stubs},
};

} // namespace
} // namespace routine_sweep
