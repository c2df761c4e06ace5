// Sweep rules of bank $BF: the barrel cannon. Its main routine jumps through
// the state table at $BF:E34D, which is cartridge data: filled here with the
// twelve state routines, the state word in range; the state routines are
// swept on their own and answer here as stubs.
#include "sweep_fixers.h"

#include <cstdint>

namespace routine_sweep {
namespace {

void barrel_main(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world(t, e);
    const KitLabel* states[] = {&lbl::CODE_BFE365, &lbl::CODE_BFE3DA, &lbl::CODE_BFE48E, &lbl::CODE_BFE4D1,
                                &lbl::CODE_BFE541, &lbl::CODE_BFE667, &lbl::CODE_BFE67C, &lbl::CODE_BFE694,
                                &lbl::CODE_BFE695, &lbl::CODE_BFE6C5, &lbl::CODE_BFE6DE, &lbl::CODE_BFE712};
    for (uint32_t i = 0; i < 12; ++i) {
        t.fix_rom_word(0xBFE34D + 2 * i, static_cast<uint16_t>(states[i]->addr));
        t.fix_stub(*states[i], StubReturn::kRtl);
    }
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + slot), static_cast<uint16_t>(t.rng_() % 12));
}

const RuleFile kRules{
    {.label = "QVR1_NorSpr38_BarrelCannon_Main",
     .why = "the barrel's state table ($BF:E34D) filled, the state 0 to 11, in the sprite code's world "
            "(support_world); the state routines, swept on their own, as stubs",
     .jsl = true,
     .fix = barrel_main},
};

} // namespace
} // namespace routine_sweep
