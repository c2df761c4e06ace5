// Sweep rules of bank $BF: routines that reach the sprite services of banks $BB and $BD
// (the hitbox tests, the off-screen placement handling), which run for real,
// and the terrain query of bank $81, whose handlers answer as stubs.
#include "hitbox_world.h"
#include "sweep_fixers.h"
#include "recomp_labels.h"

namespace routine_sweep {
namespace {

const char kOffscreenWhy[] =
    "the current sprite's world (support_world_at with a slot of either sprite pass, sweep_pass_slot: both type dispatches reach its sprite's code): the off-screen placement handling of bank $BD runs for real on "
    "the slot's placement entry";

const char kTerrainWhy[] =
    "queries the terrain: the level set-up's handler in $1B0F, the handlers stubbed (terrain_handler), as a "
    "seeded pointer sends the query's jump anywhere and the handlers' map reads off the level's map";

const char kWhy[] =
    "the current sprite's world (support_world_at with a slot of either sprite pass, sweep_pass_slot: both type dispatches reach its sprite's code): the hitbox routines of bank $BB run for real, and their "
    "overlap walk starts at the active hero's slot, which a seeded selector puts outside the slots";

const RuleFile kRules{
    {.label = "CODE_BFC703", .why = kWhy, .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BFCC24",
     .why = "as kWhy; the active hero within reach of the animal's box in some seeds (active_hero_touch, mask 1, "
            "its contact test's), its event word's bit 15 clear in three seeds of four, the heroes' mounts none "
            "or a mount (hero_mounts), its animation $65 in one seed of four; the mounting animation's start "
            "(CODE_BE8092) answers as a stub, since the animals' scripts are not in the sprite code's world",
     .fix = [](RoutineSweep& t, Entry& e) {
         const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
         const uint16_t hero = active_hero_touch(t, slot, 0x01);
         t.fix_wram_word(0x88, hero);
         hero_mounts(t);
         if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x1595 + hero), static_cast<uint16_t>(t.rand16() & 0x7FFF));
         t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero - 2), t.rng_() % 4 ? t.rand16() : 0x0065);
         t.fix_stub(lbl::CODE_BE8092, StubReturn::kRtl);
     }},
    {.label = "CODE_BFEA35", .why = kOffscreenWhy, .jsl = true, .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_BF905B",
     .why = "a hero state's movement on the hero's turn of the sprite pass (sprite_turn_at: the hero's slot, its "
            "animation script as the engine has it, the terrain handlers as stubs), its mount of each type the "
            "rate index tells apart; the input step, the speed approach and "
            "the physics step answer as stubs, as the states that end in the step meet them; the hit event $40 "
            "pending in one seed of three (the handler runs for real and starts animation $4E)",
     .fix = [](RoutineSweep& t, Entry& e) {
         // The riding hero's slot (2 or 4) and the heroes' mounts (hero_mounts: none or a mount of type 9 to
         // $0C, whose type picks the rate index), no hit event pending in three seeds of four; by the seed's
         // index the event $40 in one seed of three (the handler then ends the frame).
         const uint16_t slot = sprite_turn_at(t, e, t.rng_() % 2 ? 4 : 2);
         hero_mounts(t);
         if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), 0);
         if (t.seed_index % 3 == 1) {
             anim_scripts_for(t, {0x4E}, true);
             t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), 0x0040);
         }
         t.fix_stub(lbl::Player_ProcessInput, StubReturn::kRts);
         t.fix_stub(lbl::CODE_BFB191, StubReturn::kRtl);
         t.fix_stub(lbl::CODE_BF858B, StubReturn::kRtl);
         // The X-speed approach's far entries, terrain collisions A and B and
         // the motion step's later services, as the hero states meet them.
         t.fix_stub(lbl::CODE_BFB159, StubReturn::kRtl);
         t.fix_stub(lbl::CODE_BFB18C, StubReturn::kRtl);
         t.fix_stub(lbl::Sprite_TerrainCollisionA, StubReturn::kRts);
         t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
         t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
         t.fix_stub(lbl::CODE_BF867E, StubReturn::kRts);
         t.fix_stub(lbl::CODE_BFA44A, StubReturn::kRts);
     }},
    {.label = "CODE_BFEB18", .why = kTerrainWhy, .fix = [](RoutineSweep& t, Entry& e) { terrain_handler(t, e); }},
};

} // namespace
} // namespace routine_sweep
