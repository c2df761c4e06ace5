// Sweep rules of bank $BE: the hero-side animation-script callbacks that
// start an animation through Player_SetAnimation (written, so it runs for
// real) and the routines that fall into or jump to it. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// As the call command enters a hero callback: JSL, X = CurrentSpriteSlot,
// DB = $BE, in the animation engine's world (anim_world), whose scripts
// cover the animation numbers 0-7 of either hero.
void hero_callback(RoutineSweep& t, Entry& e) {
    e.x = anim_world(t, e);
    e.db = 0xBE;
}

// A callback that starts an animation above 7 (n for the first hero, n +
// $68 for the second): its AnimScriptTable words name the world's scripts
// too; the decimal flag clear (the second hero's decimal sum is no table
// number).
template <uint16_t N>
void starts_animation(RoutineSweep& t, Entry& e) {
    hero_callback(t, e);
    anim_scripts_for(t, {N}, true);
    e.flags &= static_cast<uint8_t>(~0x08);
}

// A callback that queues a sound: the sound CPU's stand-in (D = 0, DB =
// $80, which mirrors the WRAM words and the ports alike) and X a hero's
// slot.
void sound_callback(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    e.x = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
}

// A contact test: DB = $BE and X = CurrentSpriteSlot, a hero's slot.
void contact_callback(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xBE;
    e.x = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(wram::CurrentSpriteSlot, e.x);
}

constexpr const char* kSoundWhy =
    "a hero callback that queues sound effect $5F: the sound entry runs for real against the sound CPU's "
    "stand-in (sound_cpu_stand_in), X a hero's slot; entered by JSL as the call command enters it";

constexpr const char* kWhy =
    "a hero callback of the call command: X = DP $82 a slot offset 0-$72 in the animation engine's world, "
    "DP $84 0 or 2, DB = $BE (anim_world); Player_SetAnimation runs for real on the world's scripts; entered "
    "by JSL, as the call command enters it (its RTL, or that of the routine it jumps to, returns)";

const RuleFile kRules{
    {.label = "CODE_BE9C96", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE8FA5", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE8CAA", .why = kWhy, .jsl = true, .fix = hero_callback},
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
     .fix = starts_animation<0x0E>},
    {.label = "bank_BE_9DCE",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation 15 of either hero "
            "and the decimal flag clear; the long jump hands over its frame, whose RTL returns",
     .jsl = true,
     .fix = starts_animation<0x0F>},
    {.label = "CODE_BEA8C7", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_9736", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_A0EB",
     .why = "entered by JSL as the call command enters it: the box builder's and the contact reaction's RTLs "
            "return through the long call's three bytes (DB = $BE, X = DP $82 a hero's slot)",
     .jsl = true,
     .fix = contact_callback},
    {.label = "bank_BE_A100",
     .why = "entered by JSL as the call command enters it: the box builder's and the contact reaction's RTLs "
            "return through the long call's three bytes (DB = $BE, X = DP $82 a hero's slot)",
     .jsl = true,
     .fix = contact_callback},
    {.label = "bank_BE_A7EB", .why = kSoundWhy, .jsl = true, .fix = sound_callback},
    {.label = "bank_BE_A7F9", .why = kSoundWhy, .jsl = true, .fix = sound_callback},
    {.label = "bank_BE_A807", .why = kSoundWhy, .jsl = true, .fix = sound_callback},
    {.label = "CODE_BE97C9",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation $12 of either hero "
            "and the decimal flag clear; the jump hands over its frame, whose RTL returns",
     .jsl = true,
     .fix = starts_animation<0x12>},
    {.label = "CODE_BE9809",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation $13 of either hero "
            "and the decimal flag clear; the jump hands over its frame, whose RTL returns",
     .jsl = true,
     .fix = starts_animation<0x13>},
    {.label = "CODE_BE88FA",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation $60 of either hero "
            "and the decimal flag clear",
     .jsl = true,
     .fix = starts_animation<0x60>},
    {.label = "CODE_BE9987",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation 11 of either hero "
            "and the decimal flag clear",
     .jsl = true,
     .fix = starts_animation<0x0B>},
};

} // namespace
} // namespace routine_sweep
