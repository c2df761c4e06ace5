// Sweep rules of bank $B6: the scaling by sixteenths. Each row says why its routine cannot run
// from the seeded states alone; the sweep (game/tests/common/sweep_test.cpp) prints it with the
// test.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The dispatch's jump table at $B6:82BB (ROM data) and an index the caller has masked; the
// routines for 12/16 to 15/16 are left out while they are not written.
void scaling_table(RoutineSweep& t, Entry& e) {
    const uint16_t targets[16] = {0x82DB, 0x82DF, 0x82E4, 0x82E8, 0x82F2, 0x82F5, 0x82FF, 0x8308,
                                  0x8317, 0x8319, 0x8323, 0x832C, 0x833B, 0x8343, 0x8352, 0x8360};
    for (int i = 0; i < 16; ++i) t.fix_rom_word(0xB682BB + 2 * i, targets[i]);
    e.a = static_cast<uint16_t>(t.rng_() % 12);
}

const RuleFile kRules{
    {.label = "CODE_B682B5",
     .why = "its jump table at $B6:82BB is ROM data and its caller masks the index to 0-15 (0-11: the "
            "routines for 12/16-15/16 are not written yet)",
     .fix = scaling_table},
};

} // namespace
} // namespace routine_sweep
