// Sweep rules of bank $BF: the hero's terrain probes and the standing spot. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// The follow state's rest test as the hero's state runs it: X and DP $82 a
// hero's slot (2 or 4; the partner is the other), the world of the animation
// engine with the walk animations $5A and 3 it may start (for either hero),
// the terrain handler; the two heroes on the ground ($1631 = 0) in three
// seeds of four each, the partner 28 pixels (give or take 3) before or
// behind the hero in one seed in two, its target x speed 0 and its x speed
// below $20 in size in three seeds of four each, the trail animation $1921
// one of $5A, $56, $57 or another. The terrain handlers answer as stubs,
// which leave the probe's x in A as the surface; the hero's y lies within 40
// pixels of a probe in one seed in two, so that both answers of the
// 27-pixel test occur.
void follow_rest(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    anim_scripts_for(t, {0x5A}, true);
    const uint16_t hero = t.rng_() % 2 ? 4 : 2, partner = hero ^ 6;
    physics_entry_at(t, e, hero);
    terrain_handler(t, e);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    for (uint16_t slot : {hero, partner}) t.fix_wram_word(static_cast<uint16_t>(0x1631 + slot), r(4) ? 0 : t.rand16());
    const uint16_t x = t.rand16();
    const uint16_t px = r(2) ? static_cast<uint16_t>(x + (r(2) ? 28 : -28) + r(7) - 3) : t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + partner), px);
    t.fix_wram_word(static_cast<uint16_t>(0x0F25 + partner), r(4) ? 0 : t.rand16());
    t.fix_wram_word(static_cast<uint16_t>(0x0E89 + partner), r(4) ? static_cast<uint16_t>(r(0x40) - 0x20) : t.rand16());
    if (r(2)) t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(px + (r(2) ? 28 : -28) + r(80) - 40));
    static constexpr uint16_t kTrail[] = {0x5A, 0x56, 0x57, 0x03};
    t.fix_wram_word(0x1921, kTrail[r(4)]);
}

const RuleFile kRules{
    {.label = "CODE_BFA8B5",
     .why = "the follow state's rest test, as the hero's state runs it on the hero's turn: X and DP $82 a hero's "
            "slot and its partner the other (follow_rest: both on the ground, the partner 28 pixels away and at "
            "rest in most seeds, the trail animation one of those it tests); its two terrain queries jump "
            "through $1B0F: a handler's address there, the handlers stubbed; the walk animation it starts runs "
            "in the engine's world",
     .fix = follow_rest},
    {.label = "CODE_BF8CB0",
     .why = "the turn step starts hero animation 6 through CODE_BFA9B3 and Player_SetAnimation, or flips the "
            "sprite in DP $82: DP $82 a slot offset 0-$72, DP $84 0 or 2, the world's small looping scripts "
            "(anim_world; seeded script pointers send the start into any listed code; the hero's state calls "
            "it on the hero's turn, with that slot); a turn request pending (bit 4 of $1917) in one seed in two, "
            "SceneMode 3 in one of three and the heroes' animations among the three that flip at once (7, $56, "
            "$5A) in one of two",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_world(t, e);
             if (t.rng_() % 2) t.fix_wram_word(0x1917, static_cast<uint16_t>(t.rand16() | 0x0010));
             if (t.seed_index % 3 == 0) t.fix_wram_word(0x32, 3);
             static constexpr uint16_t kFlipAtOnce[] = {0x07, 0x56, 0x5A};
             if (t.rng_() % 2)
                 for (uint16_t hero : {uint16_t{0}, uint16_t{2}})
                     t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), kFlipAtOnce[t.rng_() % 3]);
         }},
    {.label = "CODE_BFA9B3",
     .why = "it starts hero animation A through Player_SetAnimation: A a hero animation number 0-7 or $48, whose "
            "script is a small looping script, DP $82 a slot offset 0-$72, DP $84 0 or 2 (anim_world; seeded "
            "script pointers send the start into any listed code)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             anim_world(t, e);
             e.a = t.rng_() % 3 == 0 ? 0x48 : static_cast<uint16_t>(t.rng_() % 8);
         }},
};

} // namespace
} // namespace routine_sweep
