// Sweep rules of bank $BF: the hero states of the run-in, the countdown, the
// exit walk, the joining leap, the hidden hero and the ropes, which tick the
// hero's animation (Anim_Advance, written, runs for real) or start one
// (Player_SetAnimation, CODE_BE8092): the animation engine's world, with
// scripts for the animation numbers they start.
#include "input_step_stub.h"
#include "speed_approach_world.h"
#include "sweep_fixers.h"

#include <initializer_list>

namespace routine_sweep {
namespace {

// The animation engine's world, with a small looping script also for the
// given hero animation numbers (for both heroes: the second hero's numbers
// lie $68 higher).
uint16_t hero_animations(RoutineSweep& t, Entry& e, std::initializer_list<uint16_t> numbers) {
    const uint16_t slot = anim_world(t, e);
    anim_scripts_for(t, numbers, true);
    return slot;
}

// One frame of the timed arc (hero state $23) with the arc's words as its
// set-up CODE_BFCA46 (timer 32, both hop words $0600) and j frames before it
// leave them: the timer 32 - j, the hop speed $0600 - j x $60, the hop
// height $0600 plus the speeds of those frames, both accumulators j times
// their displacement (the displacement and the start point seeded). The
// last frame (j = 32, the timer running out) in one seed of three, an
// earlier one otherwise.
void arc_frame(RoutineSweep& t, Entry& e) {
    const uint16_t slot = hero_animations(t, e, {1, 5, 0x60});
    const uint32_t j = t.seed_index % 3 == 0 ? 32 : t.rng_() % 32;
    uint16_t speed = 0x0600, height = 0x0600;
    for (uint32_t i = 0; i < j; ++i) {
        speed = static_cast<uint16_t>(speed - 0x60);
        height = static_cast<uint16_t>(height + speed);
    }
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), static_cast<uint16_t>(32 - j));
    t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), speed);
    t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), height);
    for (uint16_t pair : {uint16_t{0}, uint16_t{0x68}}) {
        const uint16_t displacement = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x0F25 + pair + slot), displacement);
        t.fix_wram_word(static_cast<uint16_t>(0x0E89 + pair + slot), static_cast<uint16_t>(j * displacement));
    }
}

// The walking animation: on foot (3), or the mount's ($26 + type - 9) with a
// mount of type 9 to $0C in a main slot, or none, recorded for either hero.
void hero_walk(RoutineSweep& t, Entry& e) {
    hero_animations(t, e, {3, 0x26, 0x27, 0x28, 0x29});
    for (uint16_t word : {uint16_t{0x0512}, uint16_t{0x0514}}) {
        const uint16_t mount = t.rng_() % 3 == 0 ? 0 : static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
        t.fix_wram_word(word, mount);
        if (mount) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + mount), static_cast<uint16_t>(9 + t.rng_() % 4));
    }
}

// The walking animation's world on the hero's turn of the sprite pass
// (sprite_turn: the terrain handler the level set-up stores, the speed
// approach's rate table, the shared state routines), for a state whose
// waiting frames run the full physics step (CODE_BF8584, run for real); a
// seeded $1B0F jumps the terrain query into any bytes of bank $81.
void hero_walk_turn(RoutineSweep& t, Entry& e) {
    sprite_turn(t, e);
    anim_scripts_for(t, {3, 0x26, 0x27, 0x28, 0x29}, true);
    hero_mounts(t);
}

// The run-in and hand-over state on a hero's turn: the engine's world with
// the scripts of animations 5 and $60 (anim_world_at); the hero's slot (2
// or 4) in X, Y and DP $82, HeroIndex its hero; SceneMode 3 in one seed of
// three; the partner's animation word $0C (the run-in's) in one seed in two
// and the partner's state 9, $0C or another; the hero's speeds below $20 in
// size in one seed in two; PlayerModeFlag (DP $42) 1 in one seed in two.
void run_in_world(RoutineSweep& t, Entry& e) {
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t slot = r(2) ? 4 : 2, hero = static_cast<uint16_t>(slot - 2), partner = static_cast<uint16_t>(hero ^ 2);
    anim_world_at(t, e, slot);
    anim_scripts_for(t, {5, 0x60}, true);
    e.x = e.y = slot;
    t.fix_wram_word(0x82, slot);
    t.fix_wram_word(0x84, hero);
    t.fix_wram_word(0x32, r(3) == 0 ? 3 : static_cast<uint16_t>((4 + r(6)) % 7));
    if (r(2)) t.fix_wram_word(static_cast<uint16_t>(0x16AD + partner), r(3) ? 0x0C : 0x0F);
    static constexpr uint16_t kStates[] = {0x09, 0x0C, 0x01};
    t.fix_wram_word(static_cast<uint16_t>(0x1029 + (slot ^ 6)), kStates[r(3)]);
    if (r(2)) {
        t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + slot), static_cast<uint16_t>(r(0x40) - 0x20));
        t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), static_cast<uint16_t>(r(0x40) - 0x20));
    }
    if (r(2)) t.fix_wram_word(0x42, 1);
    // The hand-over comes only with the hero on its point (the steering's speed is 0 there alone): the hero
    // on the point of its record ($16B9/$16BD) every other seed; SceneMode 3 by the seed's index in one seed
    // of three, the partner's animation then $0F in one of two.
    if (t.seed_index % 2 == 0) {
        const uint16_t x = t.rand16(), y = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x16B9 + hero), x);
        t.fix_wram_word(static_cast<uint16_t>(0x16BD + hero), y);
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
    }
    if (t.seed_index % 3 == 0) {
        t.fix_wram_word(0x32, 3);
        if ((t.seed_index / 2) % 2) t.fix_wram_word(static_cast<uint16_t>(0x16AD + partner), 0x0F);
    }
}

constexpr const char* kTick =
    "ticks the hero's animation (Anim_Advance or CODE_BE80D2, written, run for real): the sprite in DP $82 and its "
    "script as the animation engine has them (anim_world; seeded script pointers send the tick into any listed "
    "code)";
constexpr const char* kWalk =
    "starts the walking animation on foot or on a mount (Player_SetAnimation and CODE_BE8092 run for real): the "
    "animation engine's world with scripts for animations 3 and $26-$29, the mount slot words naming no mount or "
    "a mount of type 9 to $0C (hero_walk)";

const RuleFile kRules{
    {.label = "CODE_BF9001", .why = kTick, .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
    {.label = "CODE_BF916D", .why = kTick, .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
    {.label = "CODE_BF923C",
     .why = "as kTick, on the hero's turn of the sprite pass (sprite_turn: the terrain handler, the speed "
            "approach's rate table and the shared state routines as the pass's world gives them)",
     .fix = [](RoutineSweep& t, Entry& e) { sprite_turn(t, e); }},
    {.label = "CODE_BF9277",
     .why = "ticks the hero's animation (anim_world) and, on the ground, runs the X-speed approach (CODE_BFB159), "
            "whose rate table is placed (an unplaced one sends its JSR ($B255,X) into seeded bytes)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_world(t, e);
             place_rate_table(t);
         }},
    {.label = "CODE_BF9316",
     .why = "ticks the hero's animation (anim_world) and runs the X-speed approach, whose rate table is placed",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_world(t, e);
             place_rate_table(t);
         }},
    {.label = "CODE_BF92C5", .why = kWalk, .fix = hero_walk},
    {.label = "CODE_BF91D1", .why = kWalk, .fix = hero_walk},
    {.label = "CODE_BF9217",
     .why = "as kWalk; while it waits for the ground the full physics step runs for real, on the hero's turn of the "
            "sprite pass (hero_walk_turn: the terrain handler in $1B0F, the rate table, the shared state routines)",
     .fix = hero_walk_turn},
    {.label = "CODE_BF9296", .why = kWalk, .fix = hero_walk},
    {.label = "CODE_BF8DEA",
     .why = "ticks the hero's animation during the run-in and starts animation 5 or $60 at the hand-over (both run "
            "for real): the animation engine's world with those scripts, on a hero's turn with the partner's "
            "animation and state, the scene mode and the hero's speeds the run-in tests (run_in_world)",
     .fix = run_in_world,
     .edges = {{0xBF8E1C, Edge::kBranch,
                "no state takes the BEQ at $BF:8E1C: it is reached only when the BEQ at $BF:8E1A after CMP #$0009 "
                "was not taken, so the zero flag it tests is always clear and the partner check always goes on to "
                "the arrival test at $BF:8E1E"}}},
    {.label = "CODE_BF8FC6",
     .why = "starts animation $0F or $14 when its countdown ends (Player_SetAnimation runs for real): the animation "
            "engine's world with those scripts (hero_animations), the countdown at its end and SceneMode 3 in "
            "some seeds",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // The countdown $1375 at its end (0, so the decrement goes negative) in one seed in two, SceneMode
             // 3 in one of three, as the hurt reaction leaves the waiting hero.
             const uint16_t slot = hero_animations(t, e, {0x0F, 0x14});
             if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), 0);
             if (t.seed_index % 3 == 0) t.fix_wram_word(0x32, 3);
         }},
    {.label = "CODE_BF93E9",
     .why = "ticks the hero's animation, and at the arc's end starts animation 1, 5 or $60 (all run for real): the "
            "animation engine's world with those scripts (hero_animations), the arc's words as its set-up "
            "CODE_BFCA46 and the frames before leave them (arc_frame)",
     .fix = arc_frame,
     .unreached = {{0xBF9456, 0xBF9456, "the hop speed's floor $FA00: the speed never falls below it (the edge "
                                        "$BF:9454 below)"},
                   {0xBF9465, 0xBF9465,
                    "the hop below the line: from CODE_BFCA46's $0600 and $0600 the height after k frames is "
                    "$0600 + k x $0600 - $30 x k x (k + 1), above 0 up to the 31st frame and 0 at the 32nd, never "
                    "negative; HeroArcTest.NegativeHopHeightBorrowsThroughTheSubPixel covers it"}},
     .edges = {{0xBF9454, Edge::kFallThrough,
                "the BCS at $BF:9454 falls through only with a hop speed below $FA00, which no caller gives: "
                "CODE_BFCA46, the arc's only set-up, starts the timer at 32 and the hop speed at $0600, so after k "
                "of its frames the speed is $0600 - k x $60, $FA00 at the 32nd, and the 33rd ends the arc "
                "(CODE_BF936E) before the hop step"}}},
    {.label = "CODE_BF94B3",
     .why = "ends a ride with hero animation 8 (Player_SetAnimation runs for real): the animation engine's world "
            "with that script on the hero's turn (sprite_turn_at), riding a vertical rope (type $30) in most seeds, "
            "no hit event pending; the input step a stub (its handlers dispatch through the cartridge's input-set "
            "tables)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // On the hero's turn (sprite_turn_at: its slot 2 or 4, the speed approach's rate table, the
             // terrain handler), riding the sprite in $1B01, a main slot whose type is the vertical rope's
             // $30 in three seeds of four.
             const uint16_t slot = sprite_turn_at(t, e, t.rng_() % 2 ? 4 : 2);
             anim_scripts_for(t, {8}, true);
             const uint16_t rope = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
             t.fix_wram_word(0x1B01, rope);
             if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + rope), 0x30);
             t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), 0);
             input_step_stub(t);
             // The rope's mode ($152D) 2, the mode whose camera offset it sets, in one seed in two, its x speed
             // either way.
             if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x152D + rope), 2);
         },
     .edges = {{0xBF94F8, Edge::kBranch,
                "the BEQ at $BF:94F8 is taken only with the ride word $1B01 0, which reaches it only when the type "
                "word of slot offset 0 is the vertical rope's $30: that slot never holds a rope, so the type test "
                "at $BF:94C9 leaves through CODE_BF952B first in every such frame, and none of the calls between "
                "that test and $BF:94F5 (CODE_BFA0BE, the input step with set 9, CODE_BFB1E5, CODE_BFA095) writes "
                "$1B01"}}},
    {.label = "CODE_BF936E",
     .why = "ends by a long jump into Player_SetAnimation (runs for real) with animation 1, 5 or $60, whose "
            "scripts the animation engine's world gives (hero_animations); the follow-path rebuild runs in the "
            "current sprite's world; entered by JSL, as the state's frame is a long call; SceneMode 3 with the "
            "take-over bit clear in some seeds",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // SceneMode 3 in one seed of three (by the seed's index), with the arriving hero's take-over
             // (bit 11 of GameStateFlags) clear in one of two.
             hero_animations(t, e, {1, 5, 0x60});
             if (t.seed_index % 3 == 0) {
                 t.fix_wram_word(0x32, 3);
                 if ((t.seed_index / 3) % 2) t.fix_wram_word(0x0579, static_cast<uint16_t>(t.rand16() & ~0x0800));
             }
         }},
    {.label = "CODE_BFA0BE",
     .why = "the hold on the sprite in HeroAttachedSlot ($1B01) ends with CODE_BF952B's hero animation 8 "
            "(Player_SetAnimation runs for real): the animation engine's world with that script "
            "(hero_animations), DB = $80 as the sprite pass has it and the held sprite a main slot (the riding "
            "logic stores in $1B01 the slot offset of the sprite held or ridden)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_animations(t, e, {8});
             e.db = 0x80;
             e.flags &= static_cast<uint8_t>(~0x08);
             t.fix_wram_word(0x1B01, sweep_main_slot(t));
         }},
    {.label = "CODE_BF952B",
     .why = "starts hero animation 8 (Player_SetAnimation runs for real), whose script the animation engine's "
            "world gives (hero_animations)",
     .fix = [](RoutineSweep& t, Entry& e) { hero_animations(t, e, {8}); }},
};

} // namespace
} // namespace routine_sweep
