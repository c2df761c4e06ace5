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

// The motion step with the roll animation running and the x speed 0 (the
// tyre stopped) in one seed of four, as rolling_tyre_world otherwise.
void stopped_tyre(RoutineSweep& t, Entry& e) {
    rolling_tyre_world(t, e);
    if (t.seed_index % 4 == 0) {
        t.fix_wram_word(static_cast<uint16_t>(0x10D1 + e.y), 0x011A);
        t.fix_wram_word(static_cast<uint16_t>(0x0E89 + e.y), 0);
    }
}

// The contact response on the tyre's turn (rolling_tyre_world): the tyre a
// rolling tyre of either type its main serves ($1D, $1E) by the seed; the
// hero (OtherSpriteSlot) falling in three seeds of four, on the ground in
// this frame and the one before in one seed in two (bit 12 clear or set), on
// either side of the tyre with an x speed either way; the box depth (dp $A8 -
// dp $B4, as the contact test leaves it) within the catch's 18 pixels in one
// seed in two. In three seeds of six the seed picks a falling hero's case
// (below).
void tyre_contact(RoutineSweep& t, Entry& e) {
    rolling_tyre_world(t, e);
    const uint16_t slot = e.y, hero = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(0x88, hero);
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), t.seed_index % 2 ? 0x1E : 0x1D);
    if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + hero), static_cast<uint16_t>(t.rand16() | 0x8000));
    if (t.rng_() % 2)
        t.fix_wram_word(static_cast<uint16_t>(0x12A5 + hero),
                        static_cast<uint16_t>((t.rand16() | 0x0101) & (t.rng_() % 2 ? 0xFFFF : ~0x1000)));
    if (t.rng_() % 2) {
        const uint16_t b4 = t.rand16();
        t.fix_wram_word(0xB4, b4);
        t.fix_wram_word(0xA8, static_cast<uint16_t>(b4 - 8 + t.rng_() % 26));
    }
    if (t.rng_() % 2 == 0) t.fix_wram_word(static_cast<uint16_t>(0x10D1 + slot), 0x011A);
    // By the seed, in three seeds of six, a falling hero: on the ground on the tyre's left moving left (away
    // from it); not on the ground in both frames beside a type-$1E tyre; on the ground on its right moving left
    // slower than the tyre.
    const int c = t.seed_index % 6;
    if (c >= 3) return;
    t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + hero), static_cast<uint16_t>(t.rand16() | 0x8000));
    if (c == 1) {
        t.fix_wram_word(static_cast<uint16_t>(0x12A5 + hero), static_cast<uint16_t>(t.rand16() & ~(t.rng_() % 2 ? 0x0100 : 0x0001)));
        return;
    }
    t.fix_wram_word(static_cast<uint16_t>(0x12A5 + hero), static_cast<uint16_t>((t.rand16() | 0x0101) & ~0x1000));
    const uint16_t x = static_cast<uint16_t>(0x0100 + t.rng_() % 0x1000), d = static_cast<uint16_t>(1 + t.rng_() % 32);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), static_cast<uint16_t>(c == 0 ? x - d : x + d));
    t.fix_wram_word(static_cast<uint16_t>(0x0E89 + hero), static_cast<uint16_t>(c == 0 ? t.rand16() | 0x8000 : 0xFF00 | t.rand8()));
    if (c == 2) t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), static_cast<uint16_t>(0xFE00 - t.rng_() % 0x7000));
}

// The top-contact response of state 4 on the tyre's turn
// (rolling_tyre_world): the overlap midpoint $1B09 above the tyre's centre
// in one seed in two (the boxes' edges dp $A8 and dp $AC around it), the
// hero falling in three seeds of four, the box depth within 16 pixels in one
// seed in two; the terrain handler the level set-up stores (its handlers
// stubs); the bounce animation $0118 running in one seed of three.
void top_contact(RoutineSweep& t, Entry& e) {
    rolling_tyre_world(t, e);
    terrain_handler(t, e);
    const uint16_t slot = e.y, hero = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(0x88, hero);
    if (t.rng_() % 2) {
        const uint16_t ac = t.rand16(), a8 = static_cast<uint16_t>(ac + 16 + t.rng_() % 32);
        t.fix_wram_word(0xAC, ac);
        t.fix_wram_word(0xA8, a8);
        t.fix_wram_word(0x1B09, static_cast<uint16_t>(ac + (a8 - ac) / 2 + 1 + t.rng_() % 8));
        if (t.rng_() % 2) t.fix_wram_word(0xB4, static_cast<uint16_t>(a8 - t.rng_() % 16));
    }
    if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + hero), static_cast<uint16_t>(t.rand16() | 0x8000));
    if (t.rng_() % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x10D1 + slot), 0x0118);
}

constexpr const char* kWhy =
    "a rolling-tyre routine of the pass's JSL frame in the sprite code's world with a slot of either sprite pass "
    "(support_world_at, sweep_pass_slot: both type dispatches reach its main), OtherSpriteSlot a "
    "hero's slot, the roll animation running in some seeds; the contact test, hero placement, physics, terrain and animation services and the off-screen "
    "check answer as stubs";

const RuleFile kRules{
    {.label = "CODE_BFDE5E", .why = kWhy, .jsl = true, .fix = rolling_tyre_world},
    {.label = "CODE_BFDE63", .why = kWhy, .jsl = true, .fix = rolling_tyre_world},
    {.label = "CODE_BFDE6F",
     .why = "as kWhy; the tyre's type $1D or $1E by the seed, the hero falling, on the ground or not, on either "
            "side, the box depth within the catch or not (tyre_contact)",
     .jsl = true,
     .fix = tyre_contact},
    {.label = "CODE_BFDFE1",
     .why = "the top contact of state 4, called by JSR on the tyre's turn: as kWhy, the terrain handler the level "
            "set-up stores, the overlap midpoint above the tyre's centre, the hero falling and the depth within 16 "
            "pixels in some seeds (top_contact)",
     .fix = top_contact},
    {.label = "CODE_BFDF04", .why = kWhy, .jsl = true, .fix = rolling_tyre_world},
    {.label = "CODE_BFDF1A",
     .why = "as kWhy; the rest countdown at its last frame (1) in one seed of four",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             rolling_tyre_world(t, e);
             if (t.seed_index % 4 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1375 + e.y), 1);
         }},
    {.label = "CODE_BFDF2D", .why = kWhy, .jsl = true, .fix = rolling_tyre_world},
    {.label = "CODE_BFDF35",
     .why = "as kWhy; the roll animation running with the x speed 0 in one seed of four (stopped_tyre)",
     .jsl = true,
     .fix = stopped_tyre},
    {.label = "CODE_BFDF97", .why = kWhy, .fix = rolling_tyre_world},
};

} // namespace
} // namespace routine_sweep
