// Sweep rule of bank $80: the picture screen's line-table builder.
#include "sweep.h"

namespace routine_sweep {
namespace {

// X is a multiple of 3 below $02A0, as the fall-through leaves it (0): the
// loop ends only when X meets $02A0.
void line_table_start(RoutineSweep& t, Entry& e) {
    e.x = static_cast<uint16_t>(3 * (t.rng_() % 224));
    e.db = 0x80;
}

const RuleFile kRules{
    {.label = "CODE_80D592",
     .why = "entered only by CODE_80D4C5's fall-through, with X a multiple of 3 below $02A0",
     .fix = line_table_start},
};

} // namespace
} // namespace routine_sweep
