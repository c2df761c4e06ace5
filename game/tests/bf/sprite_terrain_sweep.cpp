// Sweep rules of bank $BF: the sprites' terrain collision. Each row says why
// its routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/sprite_physics.h"
#include "wram/sprite_tables.h"

namespace routine_sweep {
namespace {

// The moves' direct-page constants as the power-on sequence sets them (the
// 8.8 speed adds of CODE_BFB0D1 and CODE_BFB0FE write the speed beside them:
// $20, $24 and $27 hold 0, $23 holds $FF). A sprite near its surface in
// every other seed: the terrain handlers answer as stubs (terrain_handler),
// which leave the x that Collision_GetSurfaceYAtPoint loads in A as the
// surface, so the slot's x lies within 4 pixels of its y on either side
// before its move and within 6 after it (an x speed of at most 10 pixels a
// frame), its y speed from 6 pixels down to 5 up, on the ground in the frame
// before (bit 8 of its collision flags, bit 0 clear as their ageing leaves
// it) in one such seed in two: the climbs, walls, lifts out of the terrain,
// landings, steps off the ground and pass-through steps of a sprite that
// meets the level's terrain.
void near_surface(RoutineSweep& t, const Entry& e) {
    for (uint16_t a : {0x20, 0x24, 0x27}) t.fix_wram_byte(static_cast<uint16_t>(e.d + a), 0x00);
    t.fix_wram_byte(static_cast<uint16_t>(e.d + 0x23), 0xFF);
    if (t.seed_index % 2 == 0) return;
    const int before = static_cast<int>(t.rng_() % 9) - 4, after = static_cast<int>(t.rng_() % 13) - 6;
    const uint16_t y = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(wram::SpriteXPos + e.x), static_cast<uint16_t>(y + before));
    t.fix_wram_word(static_cast<uint16_t>(wram::SpriteYPos + e.x), y);
    t.fix_wram_word(static_cast<uint16_t>(wram::SpriteXSpeed + e.x),
                    static_cast<uint16_t>(256 * (after - before) + static_cast<int>(t.rng_() % 256)));
    t.fix_wram_word(static_cast<uint16_t>(wram::SpriteYSpeed + e.x),
                    static_cast<uint16_t>(256 * (static_cast<int>(t.rng_() % 12) - 6) + static_cast<int>(t.rng_() % 256)));
    if (t.rng_() % 2)
        t.fix_wram_word(static_cast<uint16_t>(wram::SpriteCollisionFlags + e.x),
                        static_cast<uint16_t>((t.rand16() & ~0x0001) | 0x0100));
}

const RuleFile kRules{
    {.label = "CODE_BFACB3",
     .why = "its terrain query jumps through $1B0F: a handler's address there, the handlers stubbed; X a slot "
            "offset (the sprite states call it on their slot's turn, with that slot in X)",
     .fix = terrain_slot_query},
    {.label = "Sprite_TerrainCollisionA",
     .why = "its terrain query jumps through $1B0F: a handler's address there, the handlers stubbed; X a slot "
            "offset (the sprite states call it on their slot's turn, with that slot in X); the moves' direct-page "
            "constants as the power-on sequence sets them, the sprite near the surface the stubs give in every "
            "other seed (near_surface)",
     .fix = [](RoutineSweep& t, Entry& e) {
         terrain_slot_query(t, e);
         near_surface(t, e);
     }},
    {.label = "Sprite_TerrainCollisionB",
     .why = "its terrain queries jump through $1B0F: a handler's address there, the handlers stubbed; X and DP $82 "
            "a slot offset of either sprite pass, as the sprite states of both type dispatches (CODE_BF808A, "
            "CODE_BF8171) call it (pass_terrain_slot_query: the slot whose turn it is, no other offset); the moves' "
            "direct-page constants as the power-on sequence sets them, the sprite near the surface the stubs give "
            "in every other seed (near_surface)",
     .fix = [](RoutineSweep& t, Entry& e) {
         pass_terrain_slot_query(t, e);
         near_surface(t, e);
     }},
};

} // namespace
} // namespace routine_sweep
