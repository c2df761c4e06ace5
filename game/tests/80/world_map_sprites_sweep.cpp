// Sweep rules of bank $80: the world-map sprite pass, its dispatch and the
// fixed-point movers of the world-map slots.
#include "sweep.h"

namespace routine_sweep {
namespace {

// The main routines of OWSpr_MainTable, by type.
constexpr uint16_t kMainTable[15] = {0xD4B8, 0xD4B9, 0xD4B3, 0xD4A1, 0xD473, 0xD48F, 0xD457, 0xD4BA,
                                     0xD199, 0xD3A0, 0xCFE7, 0xD05E, 0xCFBE, 0xCFB6, 0xCF6D};

void main_table(RoutineSweep& t) {
    for (int i = 0; i < 15; ++i) t.fix_rom_word(0x80CF4F + 2 * i, kMainTable[i]);
}

void dispatch(RoutineSweep& t, Entry& e) {
    const uint16_t type = static_cast<uint16_t>(2 * (t.rng_() % 15));
    main_table(t);
    t.fix_wram_word(0x7A, kMainTable[type / 2]);
    e.y = type;
    e.db = 0x80;
}

void pass(RoutineSweep& t, Entry& e) {
    main_table(t);
    for (uint16_t slot = 0; slot < 0x34; slot += 2)
        t.fix_wram_word(0x0D45 + slot, static_cast<uint16_t>(t.rng_() % 3 == 0 ? 2 * (t.rng_() % 15) : 0));
    e.db = 0x80;
}

const RuleFile kRules{
    {.label = "CODE_80CF4C",
     .why = "RoutinePointer holds the address of a main routine, as the pass leaves it",
     .fix = dispatch},
    {.label = "CODE_80CF2D",
     .why = "effect form with complete bytes; type words are 0 or even $02-$1C, the table at $80:CF4F "
            "holds the main routines' addresses",
     .dead_stack = true,
     .effect = true,
     .fix = pass},
    {.label = "CODE_80D02F", .why = "effect form with complete bytes", .effect = true},
    {.label = "CODE_80D083", .why = "effect form with complete bytes", .effect = true},
    {.label = "CODE_80D0ED", .why = "effect form with complete bytes", .effect = true},
    {.label = "CODE_80D121", .why = "effect form with complete bytes; it pushes A", .dead_stack = true, .effect = true},
};

} // namespace
} // namespace routine_sweep
