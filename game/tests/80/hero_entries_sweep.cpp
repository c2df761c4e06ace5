// Sweep rules of bank $80: the heroes' entries at level start.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The hero set-ups start animations and spawn mounts, which need the
// animation engine's and the sprite spawn's worlds: stubs here.
void hero_set_ups(RoutineSweep& t, Entry&) {
    t.fix_stub(lbl::CODE_8085B7, StubReturn::kRts);
    t.fix_stub(lbl::CODE_80855D, StubReturn::kRts);
}

// The dispatch reads the entrance's word of the hero entry table at
// $BF:FD60: every entrance below $100 names the in-place entry CODE_8086CF,
// whose set-ups are stubs.
void entry_dispatch(RoutineSweep& t, Entry& e) {
    const uint16_t entrance = static_cast<uint16_t>(t.rng_() % 0x100);
    t.fix_wram_word(0x3E, entrance);
    t.fix_rom_word(0xBFFD60 + 2u * entrance, 0x86CF);
    hero_set_ups(t, e);
}

const RuleFile kRules{
    {.label = "CODE_8086B1",
     .why = "the entrance's table word names CODE_8086CF; the hero set-ups need the animation engine: stubs",
     .fix = entry_dispatch},
    {.label = "CODE_8088E2",
     .why = "the hero set-ups need the animation engine and the sprite spawn: stubs",
     .fix = hero_set_ups},
};

} // namespace
} // namespace routine_sweep
