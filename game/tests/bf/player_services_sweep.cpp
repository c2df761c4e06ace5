// Sweep rules of bank $BF: the hero's services that its states call on its
// turn of the sprite pass (the push-outs, the slope push, the fall-out
// check, the animation-rate selector, the walk and run speeds, the mounted
// Y press, the pick-up, the blink end, the hero toggle) and the follow
// trail's recorder and placement. Every caller runs them on a hero's turn:
// D = 0, DB = $80, the hero's slot (2 or 4) in X and CurrentSpriteSlot and
// HeroIndex (DP $84) its hero; the rules seed the words the callers' states
// leave, each case picked by the seed's index so that each is met.
#include "hitbox_world.h"
#include "sweep_fixers.h"

#include <cstdint>
#include <initializer_list>

namespace routine_sweep {
namespace {

uint16_t pick(RoutineSweep& t, int salt, std::initializer_list<uint16_t> cases) {
    return cases.begin()[static_cast<size_t>(t.seed_index / salt) % cases.size()];
}

// A hero's turn: the sprite code's world (support_world_at) with the hero's
// slot, 2 or 4, and HeroIndex its hero. Returns the slot.
uint16_t hero_turn(RoutineSweep& t, Entry& e) {
    const uint16_t slot = t.rng_() % 2 ? 4 : 2;
    support_world_at(t, e, slot);
    t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
    return slot;
}

// The push-out's probe runs the terrain query, whose handler (terrain_handler)
// answers as a stub.
void push_out(RoutineSweep& t, Entry& e) {
    hero_turn(t, e);
    terrain_handler(t, e);
}

// The slope push: in one seed of two the hero on terrain ground with a steep
// surface class (7) at or above the level's class dp $F3, outside the scene
// modes 4 and 9, its speeds pointing with the push (0 or against the push
// side's sign), and no linked sprite ($16F5) in one such seed of two; the
// slide's animation start a stub (its own sweep runs it).
void slope_push(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_turn(t, e), hero = static_cast<uint16_t>(slot - 2);
    t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
    if (t.seed_index % 2) return;
    t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>((t.rand16() & ~0x1001) | 1));
    t.fix_wram_word(0x32, static_cast<uint16_t>(t.rng_() % 4));
    t.fix_wram_word(0xF3, static_cast<uint16_t>(t.rng_() % 8));
    const bool right = t.rng_() % 2;
    t.fix_wram_word(static_cast<uint16_t>(0x1209 + slot), static_cast<uint16_t>((t.rand16() & 0xFF78) | 7 | (right ? 0x80 : 0)));
    const uint16_t v = right ? static_cast<uint16_t>(t.rng_() % 0x400) : static_cast<uint16_t>(-(t.rng_() % 0x400));
    t.fix_wram_word(static_cast<uint16_t>(0x0F25 + slot), v);
    t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), v);
    if (t.seed_index % 4 == 0) t.fix_wram_word(static_cast<uint16_t>(0x16F5 + hero), 0);
}

// The fall-out check: LevelFlags with bit 9 clear in two seeds of three,
// the hero's y in the band just above the level's top ($FFD0-$FFFF, where a
// jump carries it) in one seed of three, else seeded.
void fall_out(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_turn(t, e);
    if (t.seed_index % 3) t.fix_wram_word(0x1E15, static_cast<uint16_t>(t.rand16() & ~0x0200));
    if (t.seed_index % 3 == 1) t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(0xFFD0 + t.rng_() % 0x30));
}

// The animation-rate selector: the scene mode 4 or 9 (the run rates) in one
// seed of three, else another; the slot's animation number each of those
// the selector tests ($6A, $6B, 2, 3, $49) or another, by the seed.
void anim_rate(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_turn(t, e);
    const uint16_t mode = t.seed_index % 3 == 0 ? pick(t, 3, {4, 9}) : static_cast<uint16_t>(t.rng_() % 4);
    t.fix_wram_word(0x32, mode);
    t.fix_wram_word(static_cast<uint16_t>(0x10D1 + slot), pick(t, 1, {0x6A, 0x6B, 2, 3, 0x49, 0x05, 0x26}));
}

// The selector's default path: the hero's animation number $16AD each of
// those it tests ($26, $27, $56, $5A, $5C, $5D) or another, by the seed.
void anim_rate_default(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_turn(t, e);
    t.fix_wram_word(static_cast<uint16_t>(0x16AD + slot - 2), pick(t, 1, {0x26, 0x27, 0x56, 0x5A, 0x5C, 0x5D, 0x01}));
}

// The walk and run speeds (Y = HeroIndex) on the turn of the hero in
// `slot`: the hero's mount a main slot of type $0A, $0B or another (9), or
// none with the hero in state $27 or another, by the seed.
void hero_speed_at(RoutineSweep& t, Entry& e, uint16_t slot) {
    support_world_at(t, e, slot);
    const uint16_t hero = static_cast<uint16_t>(slot - 2);
    t.fix_wram_word(0x84, hero);
    e.y = hero;
    const uint16_t kind = pick(t, 1, {0x0A, 0x0B, 0x09, 0, 0});
    if (kind) {
        const uint16_t mount = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
        t.fix_wram_word(static_cast<uint16_t>(0x0512 + hero), mount);
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + mount), kind);
    } else {
        t.fix_wram_word(static_cast<uint16_t>(0x0512 + hero), 0);
        if (t.seed_index % 2) t.fix_wram_word(static_cast<uint16_t>(0x1029 + slot), 0x27);
    }
}

void hero_speed(RoutineSweep& t, Entry& e) { hero_speed_at(t, e, t.rng_() % 2 ? 4 : 2); }

// The speed for the Left and Right steps: the second hero (slot 4) with
// LevelFlags bit 10 clear in one seed of three, else either hero; the
// mount and state words as hero_speed_at seeds them.
void walk_step_speed(RoutineSweep& t, Entry& e) {
    const bool second = t.seed_index % 3 == 0;
    hero_speed_at(t, e, second || t.rng_() % 2 ? 4 : 2);
    if (second) t.fix_wram_word(0x1E15, static_cast<uint16_t>(t.rand16() & ~0x0400));
}

// The mounted Y press: the new-press word (DP $80) with the Y bit in three
// seeds of four; the hero's mount a main slot of type 9 in one seed of two,
// else of type $0A-$0C; its animation $3A, $3F or another, by the seed; the
// animation start a stub (its own sweep runs it).
void mounted_y(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_turn(t, e), hero = static_cast<uint16_t>(slot - 2);
    if (t.seed_index % 4 != 3) t.fix_wram_word(0x80, static_cast<uint16_t>(t.rand16() | 0x4000));
    const uint16_t mount = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
    t.fix_wram_word(static_cast<uint16_t>(0x0512 + hero), mount);
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + mount), t.seed_index % 2 ? 9 : static_cast<uint16_t>(0x0A + t.rng_() % 3));
    t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), pick(t, 2, {0x3A, 0x3F, 0x01}));
    t.fix_stub(lbl::CODE_BE8092, StubReturn::kRtl);
}

// The pick-up: the hitbox world around the hero (hitbox_world, class mask
// $10: a sprite in touch in some seeds), the hero on the ground in three
// seeds of four; the animation start a stub (its own sweep runs it).
void pick_up(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_turn(t, e);
    hitbox_world(t, slot, 0x10);
    if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>(t.rand16() | 1));
    t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
}

// The blink end: in one seed of three the scene mode 3, with the count
// $14C5 at $20 or more in two seeds of three.
void blink_end(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_turn(t, e);
    if (t.seed_index % 3 == 0) t.fix_wram_word(0x32, 3);
    if (t.seed_index % 3 != 2) t.fix_wram_word(static_cast<uint16_t>(0x14C5 + slot), static_cast<uint16_t>(0x20 + t.rng_() % 0x7F00));
}

// The follow trail's indices as the recorder keeps them: the write index
// $1813 and the read index $1811 even offsets 0-$3E (the ring's points).
uint16_t trail_indices(RoutineSweep& t) {
    const uint16_t write = static_cast<uint16_t>(2 * (t.rng_() % 32));
    t.fix_wram_word(0x1813, write);
    t.fix_wram_word(0x1811, static_cast<uint16_t>(2 * (t.rng_() % 32)));
    return write;
}

// The recorder: the trail's indices; the skip request (bit 1 of
// GameStateFlags) clear in three seeds of four; in one seed of three the
// read index just after the write index (the ring full, so the write pushes
// it on), in another the reached mark $1925 there.
void trail_recorder(RoutineSweep& t, Entry& e) {
    hero_turn(t, e);
    const uint16_t write = trail_indices(t);
    const uint16_t next = static_cast<uint16_t>((write + 2) & 0x3F);
    if (t.seed_index % 4 != 3) t.fix_wram_word(0x0579, static_cast<uint16_t>(t.rand16() & ~0x0002));
    if (t.seed_index % 3 == 0) t.fix_wram_word(0x1811, next);
    if (t.seed_index % 3 == 1) t.fix_wram_word(0x1925, next);
    // The hero where it was last recorded (x, and y in one such seed of
    // two) in one seed of four: it stood still.
    if (t.seed_index % 4 == 1) {
        const uint16_t slot = e.x, x = t.rand16(), y = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0FC1 + slot), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
        t.fix_wram_word(static_cast<uint16_t>(0x0FF5 + slot), (t.seed_index / 4) % 2 ? y : static_cast<uint16_t>(y + 1));
    }
}

// The recording pass: the active hero (ActiveHeroSelector 1 or 2) in state
// $19 in one seed of two; the trail as the recorder has it.
void trail_pass(RoutineSweep& t, Entry& e) {
    trail_recorder(t, e);
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2);
    t.fix_wram_word(0x056F, selector);
    if (t.seed_index % 2) t.fix_wram_word(static_cast<uint16_t>(0x1029 + 2 * selector), 0x19);
}

// The placement: the trail's indices, the read index on the newest point in
// one seed of three (the partner has caught up: no distance left).
void trail_placement(RoutineSweep& t, Entry& e) {
    hero_turn(t, e);
    const uint16_t write = trail_indices(t);
    if (t.seed_index % 3 == 0) t.fix_wram_word(0x1811, static_cast<uint16_t>((write - 2) & 0x3F));
}

constexpr const char* kHeroTurn =
    "a hero's service, called by its states on its turn of the sprite pass: D = 0, DB = $80, the hero's slot (2 or "
    "4) in X and CurrentSpriteSlot, HeroIndex its hero";

const RuleFile kRules{
    {.label = "CODE_BFA4E3",
     .why = "as kHeroTurn, the terrain handler the level set-up stores (push_out)",
     .fix = push_out},
    {.label = "CODE_BFA555",
     .why = "as kHeroTurn; a steep slope that pushes in one seed of two, no linked sprite in some (slope_push)",
     .fix = slope_push},
    {.label = "CODE_BFA697",
     .why = "as kHeroTurn; LevelFlags bit 9 clear in most seeds, the hero's y just above the level's top in one of "
            "three (fall_out)",
     .fix = fall_out},
    {.label = "CODE_BFAA82",
     .why = "as kHeroTurn; the run-rate scene modes 4 and 9 in one seed of three, the slot's animation number each "
            "that the selector tests (anim_rate)",
     .fix = anim_rate},
    {.label = "CODE_BFAAB5",
     .why = "as kHeroTurn; the hero's animation number each that the default path tests (anim_rate_default)",
     .fix = anim_rate_default},
    {.label = "CODE_BFB538",
     .why = "as kHeroTurn, Y = HeroIndex; the mount of type $0A, $0B or another, or none with the hero in state $27 "
            "or another (hero_speed)",
     .fix = hero_speed},
    {.label = "CODE_BFB573",
     .why = "as kHeroTurn, Y = HeroIndex; the mount of type $0A, $0B or another, or none with the hero in state $27 "
            "or another (hero_speed)",
     .fix = hero_speed},
    {.label = "CODE_BFB4E3",
     .why = "as kHeroTurn; the second hero with LevelFlags bit 10 clear in one seed of three (walk_step_speed)",
     .fix = walk_step_speed},
    {.label = "CODE_BFBE0D",
     .why = "as kHeroTurn; the Y press in most seeds, the mount of type 9 in one seed of two, the animation $3A, $3F "
            "or another (mounted_y)",
     .fix = mounted_y},
    {.label = "CODE_BFBE39",
     .why = "as kHeroTurn; the hitbox world around the hero, a sprite in touch in some seeds, the hero on the ground "
            "in most (pick_up)",
     .fix = pick_up},
    {.label = "CODE_BFBF60",
     .why = "as kHeroTurn; the scene mode 3 in one seed of three, the count at $20 or more in most (blink_end)",
     .fix = blink_end},
    {.label = "CODE_BFC16E",
     .why = "ActiveHeroSelector 1 or 2, the values the game keeps in it, or 0 (no hero chosen) by the seed; D = 0, "
            "DB = $80 (hero_turn)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_turn(t, e);
             t.fix_wram_word(0x056F, pick(t, 1, {1, 2, 0}));
         }},
    {.label = "CODE_BFC341",
     .why = "the sprite pass's last step: D = 0, DB = $80; the trail's indices even offsets 0-$3E, the active hero in "
            "state $19 in one seed of two (trail_pass)",
     .fix = trail_pass},
    {.label = "CODE_BFC377",
     .why = "as kHeroTurn; the trail's indices even offsets 0-$3E, the ring full or the mark reached in some seeds "
            "(trail_recorder)",
     .fix = trail_recorder},
    {.label = "CODE_BFC501",
     .why = "the partner's turn (as kHeroTurn); the trail's indices even offsets 0-$3E, the read index on the newest "
            "point in one seed of three (trail_placement)",
     .fix = trail_placement},
};

} // namespace
} // namespace routine_sweep
