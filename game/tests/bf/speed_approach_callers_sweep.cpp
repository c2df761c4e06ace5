// Sweep rules of bank $BF: callers of the X-speed approach's far entries
// (CODE_BFB159, CODE_BFB18C). The direct callers run the approach for real
// with its rate table placed; the hero states that reach it through the
// physics step meet the far entries as stubs, as they did before the entries
// were listed (the step's own rules run them).
#include "hero_hit_event_seed.h"
#include "input_step_stub.h"
#include "speed_approach_world.h"
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The hero motion step's services after the approach: terrain collision A
// (the level's collision data), the animation tick (its scripts) and the
// hero's post-step and timers (its records), none of which seeded WRAM holds.
void motion_tail_stubs(RoutineSweep& t) {
    t.fix_stub(lbl::Sprite_TerrainCollisionA, StubReturn::kRts);
    t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BF867E, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFA44A, StubReturn::kRts);
}

// A direct caller: the sprite code's world with the rate table.
void approach_caller(RoutineSweep& t, Entry& e) {
    support_world(t, e);
    place_rate_table(t);
    motion_tail_stubs(t);
    t.fix_wram_word(0x84, static_cast<uint16_t>(2 * (t.rng_() % 2)));
}

// The hero motion step: the physics world with the rate table.
void motion_step(RoutineSweep& t, Entry& e) {
    physics_entry(t, e);
    place_rate_table(t);
}

// A hero state, entered on the hero's turn of the sprite pass (physics_entry:
// D = 0, DB = $80, the hero's slot in X and DP $82; a seeded D puts the
// direct page over the stack, where the hitbox's stores overwrite the return
// addresses): the far entries and terrain collision B answer as stubs.
void approach_stubbed(RoutineSweep& t, Entry& e) {
    physics_entry(t, e);
    input_step_stub(t);
    t.fix_stub(lbl::CODE_BFB159, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFB18C, StubReturn::kRtl);
    t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
    motion_tail_stubs(t);
}

// The same for the reduced handler (CODE_BFA38F) of the slow-sinking state:
// in one seed of three an event it takes (1 or $20), the hurt reaction a stub.
void reduced_hit_event(RoutineSweep& t, uint16_t slot) {
    t.fix_stub(lbl::CODE_BFA3AE, StubReturn::kRts);
    if (t.seed_index % 3 == 0)
        t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), (t.seed_index / 3) % 2 ? 0x0020 : 0x0001);
}

// A hero state with its hit handler's events (hero_hit_event).
void approach_stubbed_hit(RoutineSweep& t, Entry& e) {
    approach_stubbed(t, e);
    hero_hit_event(t, e.x);
}

constexpr const char* kState =
    "a hero state that reaches the X-speed approach's far entries and terrain collisions A and B through the "
    "physics step; they answer as stubs (their rate table, the hero's records and the level's collision data are not "
    "in seeded WRAM); entered as the sprite pass enters it (physics_entry: D = 0, DB = $80, the hero's slot)";
constexpr const char* kHitState =
    "as kState, and the hero's event word one that its hit handler takes in one seed of four (hero_hit_event: "
    "the contact tests post 1, $20, $40 and $80), which ends the frame at once";

const RuleFile kRules{
    {.label = "CODE_BF865B",
     .why = "stores rate index 2 and calls CODE_BFB18C: the sprite code's world with the rate table placed, "
            "the motion step's later services as stubs (motion_tail_stubs); by JSL, as its RTL ends the frame",
     .jsl = true,
     .fix = approach_caller},
    {.label = "CODE_BF8576",
     .why = "the hero motion step runs the X-speed approach: the physics world with the rate table placed",
     .jsl = true,
     .fix = motion_step},
    {.label = "CODE_BF9492",
     .why = "the hidden hero's state runs the hero motion step: the physics world with the rate table placed",
     .jsl = true,
     .fix = motion_step},
    {.label = "CODE_BF903B", .why = kHitState, .fix = approach_stubbed_hit},
    {.label = "CODE_BF9192", .why = kHitState, .fix = approach_stubbed_hit},
    {.label = "CODE_BF9E00",
     .why = "as kState, and the hero's event word 1 or $20 in one seed of three (reduced_hit_event), which its "
            "reduced handler takes and which ends the frame",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             approach_stubbed(t, e);
             reduced_hit_event(t, e.x);
         }},
    {.label = "CODE_BF9FE9",
     .why = "ticks the hero's animation: the slot and its script as the animation engine has them (anim_world)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { anim_world(t, e); }},
    {.label = "CODE_BF8658", .why = kState, .jsl = true, .fix = approach_stubbed},
    {.label = "CODE_BF8667",
     .why = "the hero's terrain motion step: the sprite code's world, its later services as stubs "
            "(motion_tail_stubs)",
     .jsl = true,
     .fix = approach_caller},
    {.label = "CODE_BF874A",
     .why = "as kHitState; the animation it starts runs for real in the animation engine's world (anim_world; seeded "
            "script pointers and animation numbers read their scripts anywhere)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             approach_stubbed(t, e);
             hero_hit_event(t, anim_world(t, e)); // the engine's slot is the one in DP $82
         }},
    {.label = "CODE_BF8D41", .why = kHitState, .fix = approach_stubbed_hit},
    {.label = "CODE_BF9006", .why = kHitState, .fix = approach_stubbed_hit},
    {.label = "CODE_BF9172",
     .why = "a hero state that reaches the X-speed approach's far entries and terrain collisions A and B through "
            "the physics step, and starts the hero's animation: they and the animation engine's entries answer as "
            "stubs (their rate table, the hero's records, the level's collision data and a script are not in seeded "
            "WRAM); the hero's event word one that its hit handler takes in one seed of four (hero_hit_event)",
     .fix = [](RoutineSweep& t, Entry& e) {
         approach_stubbed_hit(t, e);
         for (const KitLabel* l : {&lbl::Anim_Start, &lbl::Player_SetAnimation, &lbl::CODE_BE8092, &lbl::CODE_BE8054})
             t.fix_stub(*l, StubReturn::kRtl);
     }},
    {.label = "CODE_BF9329", .why = kHitState, .fix = approach_stubbed_hit},
    {.label = "CODE_BF91A6", .why = kHitState, .fix = approach_stubbed_hit},
    {.label = "CODE_BF9763", .why = kState, .fix = approach_stubbed},
    {.label = "CODE_BF9B66", .why = kState, .jsl = true, .fix = approach_stubbed},
    {.label = "CODE_BF9C28", .why = kHitState, .fix = approach_stubbed_hit},
};

} // namespace
} // namespace routine_sweep
