// Sweep rules of bank $80: a caller of the sprite support routines. Each row
// says why its routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_809F61",
     .why = "its call of the progress-index lookup CODE_BCBAAD (run for real) reads the table at $BC:BABA + "
            "EntranceNumber: D = 0 and an entrance 0-255 (a seeded number reaches the I/O area of bank $BD, "
            "where the two runs' open bus differs)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             e.d = 0;
             t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
         }},
};

} // namespace
} // namespace routine_sweep
