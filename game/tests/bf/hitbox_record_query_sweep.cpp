// Sweep rules of bank $BF: the guarded contact test on a numbered hitbox
// record. Each row says why its routine cannot run from the seeded states
// alone; the sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"

namespace routine_sweep {
namespace {

// A = the number of a record of the table at $BB:A428 (0-19, the records
// before the hitbox code); the main slots' frame words index the hitbox
// table at $BB:8000 within its entries; ActiveHeroSelector 0-3, so that the
// overlap walk starts from a hero's slot. The callers pass the number of a
// record of that table, and the frames the animation scripts show are
// entries of the hitbox table; none gives another number or frame word.
void record_query(RoutineSweep& t, Entry& e) {
    e.a = static_cast<uint16_t>(t.rng_() % 20);
    for (uint16_t slot = 0; slot <= 0x32; slot = static_cast<uint16_t>(slot + 2))
        t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), static_cast<uint16_t>(2 * (t.rng_() % 0x1000)));
    t.fix_wram_word(0x056F, static_cast<uint16_t>(t.rng_() % 4)); // ActiveHeroSelector: the hero's slot 2 or 4
}

const RuleFile kRules{
    {.label = "CODE_BFC707",
     .why = "A a record of the hitbox-record table, the slots' frame words within the hitbox table and "
            "ActiveHeroSelector 0-3 (record_query); entered by JSL (its RTL returns)",
     .jsl = true,
     .fix = record_query},
};

} // namespace
} // namespace routine_sweep
