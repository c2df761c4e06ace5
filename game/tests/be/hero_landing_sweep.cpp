// Sweep rules of bank $BE: the hero landing check and the conditional
// animation callbacks that start an animation through the real
// Player_SetAnimation (directly or through the fall-back choice), and a
// routine whose seeded runs, once the landing check had bytes, wandered into
// it through the real animation engine with a seeded direct page, data bank
// and engine words that no caller gives it. All of them run in the
// animation engine's world, as the call command enters them.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// As the call command enters a hero callback: JSL, X = CurrentSpriteSlot,
// DB = $BE, in the animation engine's world (anim_world).
void in_anim_world(RoutineSweep& t, Entry& e) {
    e.x = anim_world(t, e);
    e.db = 0xBE;
}

// The landing check's scene-mode-3 branch: as in_anim_world, the heroes' mount words none or a
// mount in a main slot (hero_mounts), binary mode as the engine runs, and scripts for the
// animations it starts for either hero: $60 without a mount, $1E + the mount type - 9 with one.
void landing_mounts(RoutineSweep& t, Entry& e) {
    in_anim_world(t, e);
    e.flags &= static_cast<uint8_t>(~0x08);
    hero_mounts(t);
    anim_scripts_for(t, {0x60, 0x1E, 0x1F, 0x20, 0x21}, true);
}

constexpr const char* kWhy =
    "a hero callback that starts an animation through the real Player_SetAnimation (directly, by a tail jump "
    "or through the fall-back choice): X = DP $82 a slot offset in the animation engine's world, DP $84 0 or "
    "2, DB = $BE (anim_world); entered by JSL, as the call command enters it (the routine tests enter the "
    "dispatch-table targets as a jump too)";

const RuleFile kRules{
    {.label = "CODE_BE962C",
     .why = "as kWhy, on the hero's slot (2 or 4, HeroIndex its hero): the scene mode 3 in one seed of three, "
            "with the scene-mode-3 branch's world (landing_mounts), the ground or wall contact bits of $12A5 "
            "set in one seed in two, the $1E0F word $3E in some scene-mode-3 seeds",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             landing_mounts(t, e);
             const uint16_t slot = t.rng_() % 2 ? 4 : 2;
             e.x = anim_world_at(t, e, slot);
             t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
             e.db = 0xBE;
             e.flags &= static_cast<uint8_t>(~0x08);
             const bool mode3 = t.rng_() % 3 == 0;
             t.fix_wram_word(0x32, mode3 ? 3 : static_cast<uint16_t>(t.rng_() % 3));
             // The scene's $1E0F word $3E in one scene-mode-3 seed in two, where a follower's trail
             // point takes state $36 (mode - 3 + $1E0F + the carry comes to $3F).
             if (mode3 && t.rng_() % 2) t.fix_wram_word(0x1E0F, 0x003E);
             if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>(t.rand16() | (t.rng_() % 2 ? 1 : 2)));
         }},
    {.label = "bank_BE_968E",
     .why = "as kWhy; the heroes' mount words none or a mount in a main slot, binary mode, and scripts for the "
            "animations the branch starts for either hero ($60, or $1E + the mount type - 9): a seeded mount word "
            "reads its type over the I/O area",
     .jsl = true,
     .fix = landing_mounts},
    {.label = "bank_BE_A724", .why = kWhy, .jsl = true, .fix = in_anim_world},
    {.label = "bank_BE_A765", .why = kWhy, .jsl = true, .fix = in_anim_world},
    {.label = "bank_BE_A778", .why = kWhy, .jsl = true, .fix = in_anim_world},
    {.label = "CODE_BEABCE", .why = kWhy, .jsl = true, .fix = in_anim_world},
    {.label = "bank_BE_9251",
     .why = "a hero callback of the call command that runs the fall-back choice CODE_BE9C96 and so the real "
            "Player_SetAnimation: X = DP $82 a slot offset in the animation engine's world, DP $84 0 or 2, DB = "
            "$BE (anim_world), so that the engine's per-frame routine words are the world's and not seeded; "
            "entered by JSL, as the call command enters it",
     .jsl = true,
     .fix = in_anim_world},
};

} // namespace
} // namespace routine_sweep
