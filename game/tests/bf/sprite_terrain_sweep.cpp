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

// The terrain query's world (terrain_slot_query), and in three seeds of four
// the sprite at the surface the stubbed handlers answer (the slot's x, which
// Collision_GetSurfaceYAtPoint loads), in either sense of the height
// comparisons (bit 5 of DP $9E): free of it by 0-3 pixels and moving into it
// by 1-8 pixels (a rise or a wall), or with its y near x + $8000, where the
// signed height differences change sign (rising past it in some seeds); the
// speeds at most 8 pixels a frame,
// so that a move meets or leaves that surface as a sprite's move meets or
// leaves the level's.
void collision_near_surface(RoutineSweep& t, Entry& e) {
    terrain_slot_query(t, e);
    const uint32_t kind = t.rng_() % 4;
    if (kind == 3) return;
    const bool inverted = kind == 1 || (kind == 2 && t.rng_() % 2);
    const uint16_t dp9e = static_cast<uint16_t>(e.d + 0x9E);
    t.fix_wram_byte(dp9e, static_cast<uint8_t>((t.rand8() & ~0x20) | (inverted ? 0x20 : 0)));
    const uint16_t x = t.rand16();
    const int gap = static_cast<int>(t.rng_() % 4), into = 1 + gap + static_cast<int>(t.rng_() % 8);
    const int step = kind == 2 ? static_cast<int>(t.rng_() % 16) - 8 : inverted ? -into : into;
    const int y = kind == 2 ? x + 0x8000 + step + gap : inverted ? x - 1 - gap : x + gap;
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + e.x), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + e.x), static_cast<uint16_t>(y));
    t.fix_wram_word(static_cast<uint16_t>(0x0E89 + e.x), static_cast<uint16_t>(step * 256 + static_cast<int>(t.rand8())));
    // Near x + $8000 the sprite rises past the sign change in one seed of two.
    const uint16_t vy = kind == 2 && t.rng_() % 2 ? static_cast<uint16_t>(-0x400 - static_cast<int>(t.rng_() % 0x400))
                                                 : static_cast<uint16_t>(t.rng_() % 0x1000 - 0x800);
    t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + e.x), vy);
}

const RuleFile kRules{
    {.label = "CODE_BFACB3",
     .why = "its terrain query jumps through $1B0F: a handler's address there, the handlers stubbed; X a slot "
            "offset (the sprite states call it on their slot's turn, with that slot in X)",
     .fix = terrain_slot_query},
    {.label = "Sprite_TerrainCollisionA",
     .why = "its terrain query jumps through $1B0F: a handler's address there, the handlers stubbed; X a slot "
            "offset (the sprite states call it on their slot's turn, with that slot in X); in some seeds the "
            "sprite near the surface the stubs answer, with small speeds (collision_near_surface)",
     .fix = collision_near_surface},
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
