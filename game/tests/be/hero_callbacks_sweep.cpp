// Sweep rules of bank $BE: the hero-side animation-script callbacks that
// start an animation through Player_SetAnimation (written, so it runs for
// real) and the routines that fall into or jump to it. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// As the call command enters a hero callback: JSL, X = CurrentSpriteSlot,
// DB = $BE, in the animation engine's world (anim_world), whose scripts
// cover the animation numbers 0-7 of either hero.
void hero_callback(RoutineSweep& t, Entry& e) {
    e.x = anim_world(t, e);
    e.db = 0xBE;
}

// The speed setters start animations 14 and 15 ($76 and $77 for the second
// hero): their AnimScriptTable words name the world's scripts too; the
// decimal flag clear (the second hero's decimal sum is no table number).
void speed_setter(RoutineSweep& t, Entry& e) {
    hero_callback(t, e);
    for (uint16_t n : {0x0E, 0x0F, 0x76, 0x77}) t.fix_rom_word(0xBE8572u + 2u * n, anim_script(t));
    e.flags &= static_cast<uint8_t>(~0x08);
}

constexpr const char* kWhy =
    "a hero callback of the call command: X = DP $82 a slot offset 0-$72 in the animation engine's world, "
    "DP $84 0 or 2, DB = $BE (anim_world); Player_SetAnimation runs for real on the world's scripts; entered "
    "by JSL, as the call command enters it (its RTL, or that of the routine it jumps to, returns)";

const RuleFile kRules{
    {.label = "CODE_BE9C96", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE9CA0", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE9CB8", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE9E51", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_9EEA", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_9E6B", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_9FE1", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE9FBE", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_A02E", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BEA527", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BEA514", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BEA592", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE9A6D", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_9DB5",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation 14 of either hero "
            "and the decimal flag clear; the long jump hands over its frame, whose RTL returns",
     .jsl = true,
     .fix = speed_setter},
    {.label = "bank_BE_9DCE",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation 15 of either hero "
            "and the decimal flag clear; the long jump hands over its frame, whose RTL returns",
     .jsl = true,
     .fix = speed_setter},
};

} // namespace
} // namespace routine_sweep
