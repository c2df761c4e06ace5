// Sweep rules of bank $BF: the barrel cannon. Its main routine jumps through
// the state table at $BF:E34D, which is cartridge data: filled here with the
// twelve state routines, the state word in range; the state routines are
// swept on their own and answer here as stubs.
#include "speed_approach_world.h"
#include "sweep_fixers.h"
#include "touching_hero.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The main on the turn of either sprite pass (both type dispatches,
// CODE_BF808A's and CODE_BF8171's, reach it).
void barrel_main(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    const KitLabel* states[] = {&lbl::CODE_BFE365, &lbl::CODE_BFE3DA, &lbl::CODE_BFE48E, &lbl::CODE_BFE4D1,
                                &lbl::CODE_BFE541, &lbl::CODE_BFE667, &lbl::CODE_BFE67C, &lbl::CODE_BFE694,
                                &lbl::CODE_BFE695, &lbl::CODE_BFE6C5, &lbl::CODE_BFE6DE, &lbl::CODE_BFE712};
    for (uint32_t i = 0; i < 12; ++i) {
        t.fix_rom_word(0xBFE34D + 2 * i, static_cast<uint16_t>(states[i]->addr));
        t.fix_stub(*states[i], StubReturn::kRtl);
    }
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + slot), static_cast<uint16_t>(t.rng_() % 12));
}

// A state routine's world: the sprite code's with a slot of either sprite
// pass (support_world_at, sweep_pass_slot: both type dispatches reach the
// barrel's main), the speed approach's rate table (the travel step's
// approach jumps through it: left zero, its JSR ($B255,X) runs from $BF:0000
// and never ends), the active hero
// selector 0-2 (the entry test's hitbox walk starts at a hero's slot, and
// the game holds one of the heroes' selectors there); the init-script spawn answers as a stub (it runs the script
// of the image at $B5:884B, zero bytes here); the sound CPU is the stand-in
// with SoundPortToggle $AA (the entry's sound request waits on the APU port,
// which without it never answers and the run ends at the cap).
void barrel_state(RoutineSweep& t, Entry& e) {
    support_world_at(t, e, sweep_pass_slot(t));
    place_rate_table(t);
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(t.rng_() % 3));
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    sound_answers(t);
    t.fix_wram_byte(wram::SoundPortToggle, 0xAA);
}

// The travel step as the state routines call it (barrel_state), and beside
// the seeded WRAM's travel bits, speeds and positions, by the seed's index
// one seed in four a travelling barrel at or inside the limit its travel
// speed points to: the axis and the speed's sign in turn (vertical towards
// the lower limit, vertical towards the upper, horizontal towards the lower,
// horizontal towards the upper), diagonal or not, the home ($0100-$10FF), the
// extents and the position within the limits seeded.
void barrel_travel(RoutineSweep& t, Entry& e) {
    barrel_state(t, e);
    if (t.seed_index % 4 != 2) return;
    const uint16_t slot = e.y;
    const unsigned which = static_cast<unsigned>(t.seed_index / 4 % 4);
    const bool vertical = which < 2, towards_lower = which % 2 == 0;
    const uint16_t home = static_cast<uint16_t>(0x0100 + t.rng_() % 0x1000), extents = t.rand16();
    const uint16_t lower = static_cast<uint16_t>(home - (extents >> 8)), upper = static_cast<uint16_t>(home + (extents & 0xFF));
    const uint16_t pos = static_cast<uint16_t>(lower + t.rng_() % (upper - lower + 1u));
    const uint16_t bits = static_cast<uint16_t>((t.rand16() & ~0x0048) | 0x0040 | (vertical ? 0x0008 : 0));
    const uint16_t speed = towards_lower ? static_cast<uint16_t>(0x8000 | t.rand16()) : static_cast<uint16_t>(t.rand16() & 0x7FFF);
    t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), bits);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), home);
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), extents);
    t.fix_wram_word(static_cast<uint16_t>((vertical ? 0x0BC1 : 0x0B19) + slot), pos);
    t.fix_wram_word(static_cast<uint16_t>((vertical ? 0x0F8D : 0x0F25) + slot), speed);
}

// The firing state on the sprite pass's turn of the barrel (sprite_turn: its flight animation and
// the hero's run in the animation engine's world), a hero's slot for the walk and the spawn as a
// stub as for the other states; the progress mark it records ($12D9 of the barrel's slot) is a bit
// number 0-16 as the placement gives it (a seeded mark rotates the bit up to 65,535 times); the
// carried sprite ($152D) is a hero's slot (2 or 4).
void barrel_firing(RoutineSweep& t, Entry& e) {
    const uint16_t slot = sprite_turn(t, e);
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(t.rng_() % 3));
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_wram_word(static_cast<uint16_t>(0x12D9 + slot), static_cast<uint16_t>(t.rng_() % 17));
    t.fix_wram_word(static_cast<uint16_t>(0x152D + slot), static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)));
}

constexpr const char* kStateWhy =
    "a barrel cannon state (or a step of one) in the sprite code's world with the speed approach's rate table "
    "and a hero's slot for the entry test's walk (barrel_state); the init-script spawn as a stub";

const RuleFile kRules{
    {.label = "CODE_BFE3DA",
     .why = "as kStateWhy; the active hero right on the cannon (touching_active_hero, the classes of its mask "
            "$41) every other seed, with neither hero barred (bits 12 and 13 of the cannon's flag word $145D "
            "clear) in one of two and its bit 8 (the flag the entry copies into GameStateFlags) set in one of two",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             barrel_state(t, e);
             if (t.seed_index % 2 == 0) return;
             touching_active_hero(t, e.x, 0x0041);
             uint16_t flags = t.rand16();
             if (t.rng_() % 2) flags = static_cast<uint16_t>(flags & ~0x3000);
             flags = static_cast<uint16_t>((t.seed_index / 2) % 2 ? flags | 0x0100 : flags & ~0x0100);
             t.fix_wram_word(static_cast<uint16_t>(0x145D + e.x), flags);
         }},
    {.label = "CODE_BFE48E", .why = kStateWhy, .jsl = true, .fix = barrel_state},
    {.label = "CODE_BFE4D1",
     .why = "the turning state, as kStateWhy: its travel step (CODE_BFE8F1) eases a travelling barrel's speeds "
            "through the speed approach and its rate table, its fire test and turning step work on the barrel's slot",
     .jsl = true,
     .fix = barrel_state},
    {.label = "CODE_BFE667", .why = kStateWhy, .jsl = true, .fix = barrel_state},
    {.label = "CODE_BFE541",
     .why = "on the sprite pass's turn of the barrel (sprite_turn), the flight animation in the animation "
            "engine's world, a hero's slot and the spawn stub as for the other states; the progress mark the firing records ($12D9 of the barrel) is a "
            "bit number 0-16 as the placement gives it (a seeded one rotates the bit up to 65,535 times, past "
            "the interpreter's step cap); the carried sprite ($152D) a hero's slot",
     .jsl = true,
     .fix = barrel_firing},
    {.label = "CODE_BFE67C",
     .why = "the turn-back state, as kStateWhy: its travel step (CODE_BFE8F1) eases a travelling barrel's speeds "
            "through the speed approach and its rate table before the turning step toward the rest direction",
     .jsl = true,
     .fix = barrel_state},
    {.label = "CODE_BFE695", .why = kStateWhy, .jsl = true, .fix = barrel_state},
    {.label = "CODE_BFE6C5",
     .why = "the timed state, as kStateWhy: past its fire test and timer its travel step (CODE_BFE8F1) eases a "
            "travelling barrel's speeds through the speed approach and its rate table",
     .jsl = true,
     .fix = barrel_state},
    {.label = "CODE_BFE6DE",
     .why = "the swinging state, as kStateWhy: past its fire test its travel step (CODE_BFE8F1) eases a "
            "travelling barrel's speeds through the speed approach and its rate table before the turning step",
     .jsl = true,
     .fix = barrel_state},
    {.label = "CODE_BFE712", .why = kStateWhy, .jsl = true, .fix = barrel_state},
    {.label = "CODE_BFE8F1",
     .why = "as kStateWhy; by the seed's index one seed in four a travelling barrel at or inside the limit its "
            "speed points to, on each axis towards either limit in turn (barrel_travel)",
     .fix = barrel_travel},
    {.label = "CODE_BFE9BC", .why = kStateWhy, .fix = barrel_state},
    {.label = "QVR1_NorSpr38_BarrelCannon_Main",
     .why = "the barrel's state table ($BF:E34D) filled, the state 0 to 11, in the sprite code's world "
            "(support_world_at with a slot of either sprite pass, sweep_pass_slot: both type dispatches reach its sprite's code); the state routines, swept on their own, as stubs",
     .jsl = true,
     .fix = barrel_main},
};

} // namespace
} // namespace routine_sweep
