// Sweep rules of bank $BB: the per-frame drawing pass. Its 26 positions of
// the draw-order table name the slots it reads and writes: a seeded entry
// sends those accesses onto the I/O area, where the two runs' open bus
// differs, so the fixer keeps them slot offsets as the sorting leaves them.
#include "sweep.h"

namespace routine_sweep {
namespace {

void draw_order(RoutineSweep& t, Entry& e) {
    for (uint16_t k = 0; k < 26; ++k)
        t.fix_wram_word(static_cast<uint16_t>(0x0AB1 + 2 * k), static_cast<uint16_t>(2 * (t.rng_() % 26)));
    e.d = 0;
}

const RuleFile kRules{
    {.label = "CODE_BBA849",
     .why = "the draw-order table ($0AB1, 26 words) holds slot offsets 0-$32, as the sorting leaves it",
     .fix = draw_order},
};

} // namespace
} // namespace routine_sweep
