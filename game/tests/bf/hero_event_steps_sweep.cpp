// Sweep rules of bank $BF: steps of the running hero's states that start an
// animation of the hero and touch the partner or the sprite it meets: the
// event animations $63 and $64 with the hold flag, the timed move's end
// (both heroes back on their saved positions), the barrel cannon's launched
// hero and the target-speed state's contact test. They run on the hero's
// turn of the sprite pass (D = 0, DB = $80, binary mode, the hero's slot in
// DP $82 and its HeroIndex in DP $84); a seeded slot reads the slot arrays
// on the I/O area, and an animation number the image's zero AnimScriptTable
// has no word for starts a script at $BE:0000.
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {

uint16_t hero_slot_turn(RoutineSweep& t, Entry& e); // started_animations_sweep.cpp

namespace {

// The event animation's start: the hero's turn with scripts for the number
// of either hero.
template <uint16_t Animation>
void event_animation(RoutineSweep& t, Entry& e) {
    hero_slot_turn(t, e);
    anim_scripts_for(t, {Animation}, true);
}

// The timed move: the hero's turn (the partner slot XOR 6), scripts for
// animation $60 of both heroes, which the end starts on each of them.
void timed_move(RoutineSweep& t, Entry& e) {
    hero_slot_turn(t, e);
    anim_scripts_for(t, {0x60}, true);
}

// The launched hero's animation, called by the barrel cannon's firing on the
// barrel's turn with DP $82 the carried hero's slot (2 or 4) and DP $84 its
// HeroIndex: its mount word none or a mount of type 9 to $0C; scripts for
// the on-foot animation $17 and the riding ones $22-$25 (the base $22 plus
// the mount type less 9) of either hero.
void launched_hero(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    const uint16_t hero = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(wram::CurrentSpriteSlot, hero);
    t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(hero - 2));
    hero_mounts(t);
    anim_scripts_for(t, {0x17, 0x22, 0x23, 0x24, 0x25}, true);
}

// The contact test of the target-speed state: the hero's turn; the frame
// words ($0D11) of the slots the search walks ($1C down to 2) index the
// hitbox table at $BB:8000 within its entries (a seeded frame reads a box
// pointer from code bytes of bank $BB, whose words address the I/O area);
// the hand-over it starts (CODE_BF98AC, swept on its own) answers as a stub.
void target_speed_contact(RoutineSweep& t, Entry& e) {
    hero_slot_turn(t, e);
    for (uint16_t slot = 2; slot <= 0x1C; slot = static_cast<uint16_t>(slot + 2))
        t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), static_cast<uint16_t>(2 * (t.rng_() % 0x1000)));
    t.fix_stub(lbl::CODE_BF98AC, StubReturn::kRts);
}

constexpr const char* kEvent =
    "called by the hero event step (CODE_BF876C) on the running hero's turn: the hero's turn (hero_slot_turn, a "
    "hero's slot in DP $82 and HeroIndex in DP $84) with scripts for the event animation of either hero, which "
    "Player_SetAnimation starts for real (the image's zero AnimScriptTable word starts a script at $BE:0000)";

const RuleFile kRules{
    {.label = "CODE_BFFD24", .why = kEvent, .fix = event_animation<0x63>},
    {.label = "CODE_BFFD3E", .why = kEvent, .fix = event_animation<0x64>},
    {.label = "CODE_BF9A9A",
     .why = "a hero state entered by the hero state dispatcher's tail jump (CODE_BF84A8) on the hero's turn "
            "(hero_slot_turn: a hero's slot in DP $82, the partner slot XOR 6, HeroIndex in DP $84) with "
            "scripts for animation $60 of both heroes, which the timer's end starts for real (seeded slots read "
            "the slot arrays on the I/O area; the zero AnimScriptTable word starts a script at $BE:0000)",
     .jsl = true,
     .fix = timed_move},
    {.label = "CODE_BFE82F",
     .why = "called by the barrel cannon's firing (CODE_BFE541) on the barrel's turn (sprite_turn) with DP $82 "
            "the carried hero's slot (2 or 4) and DP $84 its HeroIndex; the heroes' mount words none or a mount "
            "of type 9 to $0C (hero_mounts); scripts for the animations it and the launch set-up start ($17, "
            "$22-$25 of either hero)",
     .fix = launched_hero},
    {.label = "CODE_BF988A",
     .why = "called by the target-speed state (CODE_BF9862) on the hero's turn (hero_slot_turn); the searched "
            "slots' frame words within the hitbox table (a seeded frame reads a box pointer from code bytes of "
            "bank $BB that addresses the I/O area); the hand-over (CODE_BF98AC, swept on its own) as a stub",
     .fix = target_speed_contact},
};

} // namespace
} // namespace routine_sweep
