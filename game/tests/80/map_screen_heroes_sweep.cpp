// Sweep rules of bank $80: the two map heroes' main routines and their shared
// frame step, as the world-map sprite pass runs them.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The pass enters a type's main routine with D = 0, DB = $80 and its slot
// offset in $08AB (0 for the map hero, 2 for the second hero). The frame
// step's animation script (CODE_BCEF9A) reads the script table at $BC:C388,
// cartridge data the sweep's image leaves zero, so that a script's entries
// come from WRAM and its chains need not end: stubbed (its own sweep runs
// it on scripts that end). Leaving the map screen jumps to the map's next
// screen (CODE_80E1F8), which sets up a whole screen and does not return: a
// routine of its own, stubbed here as in the map frame's rule.
void map_hero(RoutineSweep& t, Entry& e, uint16_t slot) {
    e.d = 0;
    e.db = 0x80;
    t.fix_wram_word(0x08AB, slot);
    t.fix_stub(lbl::CODE_BCEF9A, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_80E1F8, StubReturn::kRts);
}

constexpr const char* kWhy =
    "D = 0, DB = $80 and the slot offset in $08AB, as the world-map pass enters it; the animation script "
    "(its table is cartridge data) and the next screen, which does not return, stubbed";

const RuleFile kRules{
    {.label = "QVR1_OWSpr10_MapQV_Main", .why = kWhy,
     .fix = [](RoutineSweep& t, Entry& e) { map_hero(t, e, 0); }},
    {.label = "QVR1_OWSpr12_MapPip_Main", .why = kWhy,
     .fix = [](RoutineSweep& t, Entry& e) { map_hero(t, e, 2); }},
    {.label = "CODE_80D418", .why = kWhy,
     .fix = [](RoutineSweep& t, Entry& e) { map_hero(t, e, static_cast<uint16_t>(2 * (t.rng_() % 2))); }},
};

} // namespace
} // namespace routine_sweep
