// Sweep rules of bank $BF: steps that the heroes' states make on the hero's
// turn of the sprite pass (the animation-rate selector's scene-mode path,
// the hero event word). Each row says why its routine cannot run from the
// seeded states alone; the sweep (game/tests/common/sweep_test.cpp) prints it
// with the test.
#include "sweep_fixers.h"
#include "wram/hero.h"

#include <cstdint>
#include <initializer_list>

namespace routine_sweep {
namespace {

uint16_t pick(RoutineSweep& t, std::initializer_list<uint16_t> values) {
    return values.begin()[t.rng_() % values.size()];
}

// A hero's turn: the engine's world on the hero's slot (anim_world_at: 2 or
// 4, in X, Y and DP $82) with the scripts of the given animations for
// either hero, HeroIndex its hero, DB = $80, binary mode, as the hero state
// dispatcher runs the hero's state. Returns the slot.
uint16_t hero_turn(RoutineSweep& t, Entry& e, std::initializer_list<uint16_t> animations) {
    const uint16_t slot = t.rng_() % 2 ? 4 : 2;
    anim_world_at(t, e, slot);
    anim_scripts_for(t, animations, true);
    e.x = e.y = slot;
    e.db = 0x80;
    e.flags &= static_cast<uint8_t>(~0x08);
    t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(slot - 2));
    return slot;
}

// The rate selector's scene-mode path (CODE_BFAA82 jumps to it in scene
// modes 4 and 9): the hero's animation word $16AD one of 2, 3 and $49 that
// it tells apart, or another (one seed in four); the hero's x speed below
// $0400 in size in one seed in two, so that both sides of the $0100 floor
// occur.
void rate_scene_path(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_turn(t, e, {});
    const uint16_t hero = static_cast<uint16_t>(slot - 2);
    t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), t.rng_() % 4 ? pick(t, {2, 3, 0x49}) : t.rand16());
    t.fix_wram_word(0x32, pick(t, {4, 9}));
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), static_cast<uint16_t>(t.rng_() % 0x800 - 0x400));
}

// The hero event word $1E2B as the running hero's states take it: 0-4 (the
// events its senders post) or another value (one seed in eight); the hero's
// collision-flag word $12A5 with ground contact (bit 0) and bit 12 as seeded
// or (one seed in two) just bit 0; LevelFlags ($1E15) bit 5 seeded. The hold
// animations $63 and $64 it starts run for real in the engine's world; the
// held sprite's release as well, the held sprite none or a main slot.
void hero_event(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_turn(t, e, {0x63, 0x64});
    t.fix_wram_word(0x1E2B, t.rng_() % 8 ? static_cast<uint16_t>(t.rng_() % 5) : t.rand16());
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), pick(t, {0x0001, 0x0000, 0x1001}));
    // The held sprite ($16F5 + HeroIndex): none or a main slot, as the lifting action stores it.
    t.fix_wram_word(static_cast<uint16_t>(0x16F5 + slot - 2), t.rng_() % 2 ? 0 : sweep_main_slot(t));
}

const RuleFile kRules{
    {.label = "CODE_BFAA17",
     .why = "the animation-rate selector's scene-mode path, which CODE_BFAA82 takes in scene modes 4 and 9 on "
            "the hero's turn: the hero's slot and its animation one of 2, 3, $49 or another, its x speed "
            "around the $0100 floor in some seeds (rate_scene_path)",
     .fix = rate_scene_path},
    {.label = "CODE_BF876C",
     .why = "the hero event word as the running hero's states (CODE_BF874A, CODE_BF87F2) take it on the "
            "hero's turn: the event 0-4 or another, the hero on the ground or not; the hold animations it "
            "starts run in the engine's world (hero_event)",
     .fix = hero_event},
};

} // namespace
} // namespace routine_sweep
