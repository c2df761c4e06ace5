// Sweep rules of bank $BF: the sprite pass. Each row says why its routine
// cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// The main routine every type's table entry names: a stub at $BF:FD80 (ROM
// that no listing holds) that returns by RTL to the code that reached it, the
// pass's translated code included; each call is recorded.
constexpr KitLabel kMainRoutine{0xBFFD80, "sprite_main_routine_stand_in", nullptr, nullptr, nullptr, nullptr};

// The sprite pass's entry state: SpriteTypeTable ($BF:8177, four bytes a
// type) names for every type $00-$78 the main routine stand-in (kMainRoutine)
// with a seeded attribute word; the type words of the main and the extra
// slots are 0 or a type in $01-$78; SpritePassFlags is one of the mode values
// or seeded; D = 0.
void sprite_pass(RoutineSweep& t, Entry& e) {
    t.fix_stub(kMainRoutine, StubReturn::kRtl);
    for (uint32_t type = 0; type <= 0x78; ++type) {
        t.fix_rom_word(0xBF8177 + 4 * type, 0xFD80);
        t.fix_rom_word(0xBF8179 + 4 * type, t.rand16());
    }
    for (uint16_t slot = 2; slot < 0x74; slot += 2) {
        const uint16_t pick = static_cast<uint16_t>(t.rng_() % 4);
        const uint16_t type =
            static_cast<uint16_t>(pick == 0 ? 0x17 : pick == 1 ? 0x26 : pick == 2 ? 0x45 : 1 + t.rng_() % 0x78);
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), t.rng_() % 2 ? type : uint16_t{0});
    }
    const uint16_t modes[] = {0x0000, 0x0002, 0x0008, 0x000A, 0x0010, 0x0018, 0xFFFE, t.rand16()};
    t.fix_wram_word(wram::SpritePassFlags, modes[t.rng_() % std::size(modes)]);
    e.d = 0;
}

const RuleFile kRules{
    {.label = "CODE_BF8159",
     .why = "the extra-slot walk, called by JSL, dispatches every occupied extra slot through the type table: "
            "every type's table entry names a small main routine, type words 0 or in $01-$78, D = 0",
     .jsl = true,
     .fix = sprite_pass},
    {.label = "CODE_BF804B",
     .why = "restricted walk, jumped to from the pass (called by JSL) with A = the mode word AND $001A, "
            "non-zero, by the seed: every type's table entry names a small main routine, type words 0 or in "
            "$01-$78, a type-$26 sprite's state word 0, 5 or another (the states the walk tells apart), D = 0",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             sprite_pass(t, e);
             // The restricted walk itself (A = 2) in two seeds of three, by the seed's index.
             const uint16_t modes[] = {0x0002, 0x0002, 0x0008, 0x0002, 0x000A, 0x0010, 0x001A};
             e.a = modes[t.seed_index % std::size(modes)];
             for (uint16_t slot = 6; slot < 0x34; slot += 2) {
                 const uint16_t states[] = {0, 5, t.rand16()};
                 t.fix_wram_word(static_cast<uint16_t>(0x1029 + slot), states[t.rng_() % 3]);
             }
         }},
    {.label = "CODE_BF8000",
     .why = "the sprite pass, called by JSL (its RTL is in the labels it jumps to): every type's table "
            "entry names a small main routine, type words 0 or in $01-$78, the mode word a mode value or "
            "seeded, D = 0",
     .jsl = true,
     .fix = sprite_pass},
    {.label = "CODE_BF8087",
     .why = "type dispatch, called by JSL (the main routine returns by RTL): A = a type in $01-$78 whose "
            "table entry names a small main routine",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             sprite_pass(t, e);
             e.a = static_cast<uint16_t>(1 + t.rng_() % 0x78);
         }},
    {.label = "CODE_BF808A",
     .why = "type dispatch, called by JSL (the main routine returns by RTL): X = 4 x a type in $01-$78 "
            "whose table entry names a small main routine",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             sprite_pass(t, e);
             e.x = static_cast<uint16_t>(4 * (1 + t.rng_() % 0x78));
         }},
    {.label = "CODE_BF8171",
     .why = "the extra slots' type dispatch, called by JSL from the extra-slot walk with A = the slot's type "
            "word, a type in $01-$78 (the walk skips a zero one), whose table entry names a small main routine; "
            "a seeded A jumps through words past the table's 121 entries into any bytes",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             sprite_pass(t, e);
             e.a = static_cast<uint16_t>(1 + t.rng_() % 0x78);
         }},
    {.label = "CODE_BF8091",
     .why = "active-hero and attribute walks, jumped to from the pass (called by JSL) with A = the mode "
            "word AND $001A, bit 3 or 4 set, by the seed (bit 3 clear in one seed of two): every type's "
            "table entry names a small main routine, type words 0 or in $01-$78, D = 0",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             sprite_pass(t, e);
             const uint16_t modes[] = {0x0010, 0x0008, 0x0012, 0x000A, 0x0010, 0x0018, 0x0012, 0x001A};
             e.a = modes[t.seed_index % std::size(modes)];
         }},
};

} // namespace
} // namespace routine_sweep
