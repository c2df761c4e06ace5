// Sweep rules of bank $BF: the rolling tyre's contact response, motion step,
// animation step and state routines, and its state 0, whose sweep now runs
// on into them. They run in the sprite code's world with the contact test,
// the hero placement, the physics, terrain and animation services and the
// off-screen check as stubs (the contact test and the off-screen check are
// written by their effect and leave the kit's return addresses below S; the
// shared state routines and the terrain query jump through image tables).
#include "sweep_fixers.h"
#include "recomp_labels.h"

namespace routine_sweep {
namespace {

// The slot is one of either sprite pass: both type dispatches (CODE_BF808A,
// CODE_BF8171) reach the rolling tyre's main.
void rolling_tyre_world(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    for (const KitLabel* l : {&lbl::CODE_BFDC08, &lbl::CODE_BFDC17, &lbl::CODE_BFB12B, &lbl::Sprite_CycleCollisionFlags,
                              &lbl::Sprite_TerrainCollisionB, &lbl::CODE_BFA575, &lbl::Player_CallStateRoutine})
        t.fix_stub(*l, StubReturn::kRts);
    for (const KitLabel* l : {&lbl::CODE_BE83F1, &lbl::Anim_Start, &lbl::Anim_Advance, &lbl::CODE_BE8414,
                              &lbl::CODE_BFB191, &lbl::CODE_BCBCA2, &lbl::CODE_B897DA,
                              &lbl::Collision_GetSurfaceYAtPoint})
        t.fix_stub(*l, StubReturn::kRtl);
    t.fix_wram_word(0x88, static_cast<uint16_t>(2 + 2 * (t.rng_() % 2))); // OtherSpriteSlot: a hero
    e.y = slot;
    // The roll animation $011A running (the animation number its script
    // start leaves) in one seed in two, the x speed then on either side of
    // the rate's $0080 bounds.
    if (t.rng_() % 2) {
        t.fix_wram_word(static_cast<uint16_t>(0x10D1 + slot), 0x011A);
        t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), static_cast<uint16_t>(t.rng_() % 0x200 - 0x100));
    }
}

constexpr const char* kWhy =
    "a rolling-tyre routine of the pass's JSL frame in the sprite code's world with a slot of either sprite pass "
    "(support_world_at, sweep_pass_slot: both type dispatches reach its main), OtherSpriteSlot a "
    "hero's slot, the roll animation running in some seeds; the contact test, hero placement, physics, terrain and animation services and the off-screen "
    "check answer as stubs";

const RuleFile kRules{
    {.label = "CODE_BFDE5E", .why = kWhy, .jsl = true, .fix = rolling_tyre_world},
    {.label = "CODE_BFDE63", .why = kWhy, .jsl = true, .fix = rolling_tyre_world},
    {.label = "CODE_BFDE6F", .why = kWhy, .jsl = true, .fix = rolling_tyre_world},
    {.label = "CODE_BFDF04", .why = kWhy, .jsl = true, .fix = rolling_tyre_world},
    {.label = "CODE_BFDF1A", .why = kWhy, .jsl = true, .fix = rolling_tyre_world},
    {.label = "CODE_BFDF2D", .why = kWhy, .jsl = true, .fix = rolling_tyre_world},
    {.label = "CODE_BFDF35", .why = kWhy, .jsl = true, .fix = rolling_tyre_world},
    {.label = "CODE_BFDF97", .why = kWhy, .fix = rolling_tyre_world},
};

} // namespace
} // namespace routine_sweep
