// Sweep rules of bank $BF: hero and sprite routines that start an animation
// whose number the animation engine's world (anim_world) has no script for:
// the hero's drop-out, throw and follower animations, the slow walk's and the
// mounts' walking animations, and a sprite's defeat animation. Each runs on
// its slot's turn of the sprite pass (sprite_turn) with a small looping
// script for those numbers; without one the start reads the script pointer
// from the image's zero table and the next tick runs bytes from $BE:0000.
#include "input_step_stub.h"
#include "sweep_fixers.h"
#include "wram/animation.h"
#include "wram/hero.h"
#include "wram/shared.h"

namespace routine_sweep {

// The hero's turn: a hero's slot (2 or 4, the partner's the other one: slot
// XOR 6), its animation as the engine has it, the input step as a stub (its
// handlers dispatch through the cartridge's input-set tables). Also used by
// hero_event_steps_sweep.cpp.
uint16_t hero_slot_turn(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    input_step_stub(t);
    const uint16_t slot = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    e.x = e.y = slot;
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(slot - 2));
    t.fix_wram_word(wram::AnimNumber + slot, static_cast<uint16_t>(t.rng_() % 8));
    t.fix_wram_word(wram::AnimScriptPointer + slot, static_cast<uint16_t>(anim_script(t) + 3 * (t.rng_() % 4)));
    t.fix_wram_word(0x130D + slot, 0x0000);
    return slot;
}

namespace {

const RuleFile kRules{
    {.label = "CODE_BF9BBA",
     .why = "picks the slow walk's animation, $60 on foot or $26 + mount type - 9 on a mount (both starts run for "
            "real): the hero's turn (sprite_turn, a hero's slot) with scripts for those numbers and the mount words "
            "naming no mount or a mount of type 9 to $0C",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_slot_turn(t, e);
             anim_scripts_for(t, {0x60, 0x26, 0x27, 0x28, 0x29}, true);
             hero_mounts(t);
         }},
    {.label = "CODE_BF9A3C",
     .why = "the follower's wait on the partner (slot XOR 6), entered by the state dispatcher's tail jump with Y "
            "= CurrentSpriteSlot: the hero's turn (sprite_turn, a hero's slot) with a script for animation $17, "
            "which starts for real; the follow-path rebuild runs in that world; the partner in state $29 in some "
            "seeds",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = hero_slot_turn(t, e);
             anim_scripts_for(t, {0x17}, true);
             // The partner still in its state $29 in one seed in two, as the follower waits on it.
             if (t.seed_index % 2) t.fix_wram_word(static_cast<uint16_t>(0x1029 + (slot ^ 6)), 0x29);
         }},
    {.label = "CODE_BFA3AE",
     .why = "the hurt reaction of the current hero starts animation $0D or $10 (run for real): the hero's turn "
            "(sprite_turn, a hero's slot, the partner the other one) with scripts for those numbers; the mounts and "
            "held sprites none or slots",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_slot_turn(t, e);
             anim_scripts_for(t, {0x0D, 0x10}, true);
             // The heroes' mounts and held sprites none or slots, as the riding and lifting actions store them.
             hero_mounts(t);
             for (uint16_t hero : {uint16_t{0}, uint16_t{2}})
                 t.fix_wram_word(static_cast<uint16_t>(0x16F5 + hero), t.rng_() % 2 ? 0 : sweep_main_slot(t));
         }},
    {.label = "CODE_BFF10D",
     .why = "the reptile grunt's defeat, jumped to from its states in the sprite pass's long frame, starts "
            "animation $EA (Anim_Start runs for real): the slot's turn (sprite_turn) with a script for it",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             sprite_turn(t, e);
             anim_scripts_for(t, {0xEA});
         }},
};

} // namespace
} // namespace routine_sweep
