// Sweep rules of bank $BF: sprite physics. Each row says why its routine cannot
// run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_BFAC45",
     .why = "the ledge test reads the slot of CurrentSpriteSlot: the walking hero's slot in X and DP $82, standing slowly on the ground in most seeds, D = 0, decimal flag clear, DB = $80 "
            "(the sprite states call it on their slot's turn, with that slot); its terrain query jumps through $1B0F: a handler's address "
            "there, the handlers stubbed",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // A slowly walking hero on its turn: the hero's slot (2 or 4); not rising, its x speed below
             // $0110 in size, on the ground this frame and the last ($12A5 AND $1111 = $0101), each in three
             // seeds of four. The terrain handlers answer as stubs, which leave the probe's x in A as the
             // surface: the hero's y lies 0 to 96 pixels below the probe's x in one seed in two.
             const uint16_t slot = t.rng_() % 2 ? 4 : 2;
             physics_entry_at(t, e, slot);
             terrain_handler(t, e);
             const auto most = [&t] { return t.rng_() % 4 != 0; };
             if (most()) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(t.rng_() % 2 ? 0 : t.rand16() | 0x8000));
             if (most()) t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), static_cast<uint16_t>(t.rng_() % 0x220 - 0x110));
             if (most()) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>((t.rand16() & ~0x1111) | 0x0101));
             if (t.rng_() % 2) {
                 const uint16_t x = t.rand16();
                 t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
                 t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(x + 15 + t.rng_() % 97));
             }
         }},
    {.label = "CODE_BFAF38",
     .why = "the gravity step reads the slot of CurrentSpriteSlot and the hero words of HeroIndex: a main slot offset $02-$32 in X and DP $82, D = 0, decimal flag clear, DB = $80 "
            "(the sprite states call it on their slot's turn, with that slot)",
     .fix = physics_entry},
    {.label = "CODE_BFAF4E",
     .why = "the gravity step reads the slot in X: a main slot offset $02-$32 in X and DP $82, D = 0, decimal flag clear, DB = $80 "
            "(the sprite states call it on their slot's turn, with that slot)",
     .fix = physics_entry},
    {.label = "CODE_BFAF97",
     .why = "the horizontal move reads the slot in X: a slot offset of either sprite pass in X and DP $82 (the sprites' movement of both type dispatches, CODE_BF808A's and CODE_BF8171's, moves with it), D = 0, decimal flag clear, DB = $80 (physics_entry_at, sweep_pass_slot: the moving sprite's own slot, no other offset)",
     .fix = [](RoutineSweep& t, Entry& e) { physics_entry_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BFB0D1",
     .why = "the horizontal move reads the slot in X: a slot offset of either sprite pass in X and DP $82 (the sprites' movement of both type dispatches, CODE_BF808A's and CODE_BF8171's, moves with it), D = 0, decimal flag clear, DB = $80 (physics_entry_at, sweep_pass_slot: the moving sprite's own slot, no other offset)",
     .fix = [](RoutineSweep& t, Entry& e) { physics_entry_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BFB0FE",
     .why = "the vertical move reads the slot in X: a slot offset of either sprite pass in X and DP $82 (the sprites' movement of both type dispatches, CODE_BF808A's and CODE_BF8171's, moves with it), D = 0, decimal flag clear, DB = $80 (physics_entry_at, sweep_pass_slot: the moving sprite's own slot, no other offset)",
     .fix = [](RoutineSweep& t, Entry& e) { physics_entry_at(t, e, sweep_pass_slot(t)); }},
};

} // namespace
} // namespace routine_sweep
