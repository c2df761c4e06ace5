// Sweep rules of bank $BF: collision B entries and small sprite types. Each row
// says why its routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The minecart's collision entry as the sprite pass makes it (physics_entry_at
// with a slot of either pass: both type dispatches reach the minecart's
// main), with a terrain handler behind $1B0F for its probe ahead.
void collision_b_entry(RoutineSweep& t, Entry& e) {
    physics_entry_at(t, e, sweep_pass_slot(t));
    terrain_handler(t, e);
}

// A sprite main routine in the animation engine's world (anim_world), with
// the decimal flag clear as the sprite pass runs it and the despawn stubbed
// (its slot release reads the seeded palette and VRAM block words).
void sprite_main_entry(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    e.flags &= static_cast<uint8_t>(~0x08);
    t.fix_stub(lbl::Sprite_Despawn, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_BFFB46",
     .why = "the minecart's collision entry reads the slot of CurrentSpriteSlot: a slot offset of either sprite "
            "pass in X and "
            "DP $82, D = 0, decimal flag clear, DB = $80 (the type dispatches of both passes call it on the "
            "slot's turn, with that slot); its probe ahead jumps through $1B0F: a handler's address there, the handlers "
            "stubbed",
     .jsl = true,
     .fix = collision_b_entry},
    {.label = "QVR1_NorSpr66_PipsStars_Main",
     .why = "its animation step runs the slot's script: the engine's world (anim_world), decimal flag clear; "
            "the despawn it jumps to is stubbed (its release reads seeded palette and VRAM block words)",
     .jsl = true,
     .fix = sprite_main_entry},
    {.label = "QVR1_NorSpr40_UnknownSprite_Main",
     .why = "its animation step runs the slot's script: the engine's world (anim_world), decimal flag clear",
     .jsl = true,
     .fix = sprite_main_entry},
};

} // namespace
} // namespace routine_sweep
