// Sweep rules of bank $BF: the platforms, ropes and small effect sprites.
// They run as the sprite pass runs them: D = 0, binary mode, a slot of
// either pass in CurrentSpriteSlot (and in X and Y): both type dispatches
// reach their mains, CODE_BF808A for the main slots and CODE_BF8171 for the
// extra slots $34-$72 (sweep_pass_slot); their state tables come with the
// cartridge, so the sweep's image has none: the fixers fill them with the
// state routines and keep the state word in range. The services around
// them (animation, movement, the shared state routines, the speed
// approach, the hitbox and overlap searches, the reach and band tests, the
// off-screen and terrain checks) answer as stubs: their own worlds are not
// what these rows test, and the state routines reached through a table are
// not planned by the sweep. The far off-screen check CODE_BCBCA2 runs for
// real (platform_world_searching).
#include "hitbox_world.h"
#include "sweep_fixers.h"
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_slots.h"

#include <cstdint>
#include <initializer_list>

namespace routine_sweep {
namespace {

// The platforms' world; with searches false the hitbox and box searches (Sprite_ComputeHitbox,
// CODE_BBA663, CODE_BBA66A) run for real. The far off-screen check CODE_BCBCA2 runs for real
// on the pass's words: SpritePassCountdown 0-3 (2: the flush pass, whose despawn CODE_BDF6A9
// and Sprite_Despawn run for real and clear the type word), the slot's placement index an
// entry number or none ($8000), as the placement leaves it, and the entrance 0-255; the
// placement handling it hands an outside sprite to (CODE_BDF502, through CODE_BCBCB1)
// answers as a stub, as the other off-screen checks do (its own sweep gives it the
// entrance's placement list).
void platform_world_searching(RoutineSweep& t, Entry& e, bool searches) {
    e.d = 0;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t slot = sweep_pass_slot(t);
    e.x = e.y = slot;
    t.fix_wram_word(0x82, slot);
    for (const KitLabel* l : {&lbl::Anim_Advance, &lbl::CODE_BE8000, &lbl::CODE_BDF502, &lbl::CODE_BDF849,
                              &lbl::Collision_GetSurfaceYAtPoint, &lbl::CODE_BDF4DF, &lbl::CODE_BDF4EE,
                              &lbl::CODE_BBA574, &lbl::CODE_BBA64A, &lbl::CODE_B68000, &lbl::CODE_B6FC84})
        t.fix_stub(*l, StubReturn::kRtl);
    t.fix_wram_word(wram::sprite_slots::SpritePassCountdown, static_cast<uint16_t>(t.rng_() % 4));
    t.fix_wram_word(static_cast<uint16_t>(wram::sprite_slots::PlacementIndex + slot),
                    t.rng_() % 4 ? static_cast<uint16_t>(t.rng_() % 256) : uint16_t{0x8000});
    t.fix_wram_word(wram::EntranceNumber, static_cast<uint16_t>(t.rng_() % 256));
    if (searches)
        for (const KitLabel* l : {&lbl::Sprite_ComputeHitbox, &lbl::CODE_BBA663, &lbl::CODE_BBA66A})
            t.fix_stub(*l, StubReturn::kRtl);
    for (const KitLabel* l : {&lbl::Sprite_ApplyVelocity, &lbl::CODE_BFAF9B, &lbl::CODE_BFB21F,
                              &lbl::Player_CallStateRoutine})
        t.fix_stub(*l, StubReturn::kRts);
}

void platform_world(RoutineSweep& t, Entry& e) { platform_world_searching(t, e, true); }

// One rider's landing step as the platforms' rider tests call it, after
// their box search: the platform's world (platform_world); the rider (DP
// $88) a hero's slot (2 or 4) or a sprite's ($06-$32), falling (y speed
// negative) in three seeds of four; the rider's box bottom (DP $B4) 0 to 15
// pixels below the platform's top edge (DP $A8) in one seed in two; the
// platform's rate index $11D5 0 in one seed in two and its y speed and x
// speed seeded; the rider's $1271 flag seeded. In every other seed a hero
// lands (all those conditions met, the platform not rising, its x speed
// negative in one such seed of two).
void rider_landing(RoutineSweep& t, Entry& e) {
    platform_world(t, e);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    // In one seed of two a hero lands: falling onto the top, the rate index
    // 0, the platform not rising (its y speed 0 or negative) and moving
    // left or right by the seed, as a hero meets a moving platform.
    const bool hero_lands = t.seed_index % 2 == 0;
    const uint16_t rider = hero_lands || r(2) ? static_cast<uint16_t>(2 + 2 * r(2)) : static_cast<uint16_t>(6 + 2 * r(23));
    t.fix_wram_word(0x88, rider);
    if (hero_lands || r(4)) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + rider), static_cast<uint16_t>(t.rand16() | 0x8000));
    const uint16_t top = t.rand16();
    t.fix_wram_word(0xA8, top);
    if (hero_lands || r(2)) t.fix_wram_word(0xB4, static_cast<uint16_t>(top - r(16)));
    if (hero_lands || r(2)) t.fix_wram_word(static_cast<uint16_t>(0x11D5 + e.x), 0);
    if (hero_lands) {
        t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + e.x), r(4) ? static_cast<uint16_t>(t.rand16() | 0x8000) : 0);
        const uint16_t vx = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x0E89 + e.x), (t.seed_index / 2) % 2 ? static_cast<uint16_t>(vx | 0x8000) : vx);
    }
}

// The swinging rope's rider placement as the rope's frame (CODE_BFED13)
// calls it for each hero: the platform's world with the rope's slot in DP
// $82; Y a hero's slot (2 or 4); the held sprite $1B01 the rope in three
// seeds of four; the rope's frame $0D11 one of its swing poses ($2670 +
// 4k, k 0-30, as its animation shows them), its climb step $1491 0 in one
// seed in two; the rider tables at $BF:958A-$BF:9605 (cartridge data, a
// byte per pose for each hero's x and y offsets) seeded bytes.
void rope_rider(RoutineSweep& t, Entry& e) {
    platform_world(t, e);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t rope = e.x;
    e.y = r(2) ? 4 : 2;
    if (r(4)) t.fix_wram_word(0x1B01, rope);
    t.fix_wram_word(static_cast<uint16_t>(0x0D11 + rope), static_cast<uint16_t>(0x2670 + 4 * r(31)));
    if (r(2)) t.fix_wram_word(static_cast<uint16_t>(0x1491 + rope), 0);
    for (uint32_t a = 0xBF958A; a <= 0xBF9605; ++a) t.fix_rom_byte(a, t.rand8());
}

// A main with its state table at Table (words Targets...), entered by the
// type dispatcher's jump after the pass's JSL.
template <uint32_t Table, uint16_t... Targets>
void state_main(RoutineSweep& t, Entry& e) {
    constexpr uint16_t kTargets[] = {Targets...};
    platform_world(t, e);
    for (uint32_t i = 0; i < sizeof...(Targets); ++i) t.fix_rom_word(Table + 2 * i, kTargets[i]);
    t.fix_wram_word(0x1029 + e.y, static_cast<uint16_t>(t.rng_() % sizeof...(Targets)));
}

// The sprite platform's state 3 with its rider search run for real: the
// platform's world (platform_world) with the hitbox records and the active
// hero's box at the platform in one seed of two (active_hero_touch, mask
// $40: the riders' class); the hero falling, its ride flag $1271 bit 15
// clear and the platform's rate index 0 in three seeds of four, as a hero
// jumping onto it meets them.
void platform_first_hero(RoutineSweep& t, Entry& e) {
    platform_world_searching(t, e, false);
    const uint16_t hero = active_hero_touch(t, e.x, 0x40);
    if (t.seed_index % 4 == 3) return;
    t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + hero), static_cast<uint16_t>(t.rand16() | 0x8000));
    t.fix_wram_word(static_cast<uint16_t>(0x1271 + hero), static_cast<uint16_t>(t.rand16() & 0x7FFF));
    t.fix_wram_word(static_cast<uint16_t>(0x11D5 + e.x), 0);
}

// The vertical rope's state 4 (platform_world): in one seed of three the
// active hero holds this rope, so both its reach word $1AFD and its held
// sprite $1B01 name the rope's slot, as the hero's grab leaves them; in
// another of three it holds another vertical rope (a main slot from 6), and
// both words name that one.
void rope_held(RoutineSweep& t, Entry& e) {
    platform_world(t, e);
    uint16_t held = 0;
    if (t.seed_index % 3 == 0) held = e.x;
    if (t.seed_index % 3 == 1) {
        held = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
        if (held == e.x) held = static_cast<uint16_t>(held == 6 ? 8 : held - 2);
    }
    if (held) {
        t.fix_wram_word(0x1AFD, held);
        t.fix_wram_word(0x1B01, held);
    }
}

// The swinging rope's waiting state (platform_world): the active hero
// (ActiveHeroSelector 1 or 2) in hero state $26, riding the rope, in one
// seed of two; the reach test's curve test (CODE_B68000, a stub) answers
// with the entry's seeded carry, within reach or not.
void rope_waiting(RoutineSweep& t, Entry& e) {
    platform_world(t, e);
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2);
    t.fix_wram_word(0x056F, selector);
    if (t.seed_index % 2) t.fix_wram_word(static_cast<uint16_t>(0x1029 + 2 * selector), 0x26);
}

constexpr const char* kWorld = "a sprite-pass entry: D = 0, binary mode, a slot of either pass in CurrentSpriteSlot, "
                               "X and Y, SpritePassCountdown 0-3, the slot's placement index an entry or none and the "
                               "entrance 0-255; "
                               "animation, movement, shared state routines, speed approach and off-screen checks "
                               "stubbed (seeded slots and their worlds never end or read the I/O area), but for the "
                               "far off-screen check CODE_BCBCA2 and the flush pass's despawn, which run for real";
constexpr const char* kTable = "its state table comes with the cartridge: filled with the state routines, the state "
                               "word in range; otherwise as the sprite pass enters it (D = 0, binary mode, a slot of "
                               "either pass, the services around it stubbed)";

const RuleFile kRules{
    {.label = "CODE_BFED33",
     .why = "the swinging rope's rider placement, as the rope's frame calls it for each hero: the rope's slot, "
            "the hero held to it in most seeds, the rope on one of its swing poses, the rider tables of the "
            "cartridge seeded (rope_rider)",
     .fix = rope_rider},
    {.label = "CODE_BFEB58",
     .why = "one rider's landing step, as the platforms' rider tests (CODE_BFEAD9, CODE_BFEB2A, CODE_BFEBE2) call "
            "it after their box search: the platform's slot, the rider a hero or a sprite, falling onto the "
            "platform's top in some seeds (rider_landing)",
     .fix = rider_landing},
    {.label = "QVR1_NorSpr32_Explosion_Main", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "QVR1_NorSpr3B_SmallSmokePuff_Main", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "QVR1_NorSpr3C_Sparkle_Main", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "QVR1_NorSpr3A_UnknownSprite_Main", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "QVR1_NorSpr3D_ElevatorLift_Main", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "QVR1_NorSpr39_SpritePlatform_Main",
     .why = kTable,
     .jsl = true,
     .fix = state_main<0xBFEA2B, 0xEA35, 0xEA39, 0xEA43, 0xEA4B, 0xEA6C>},
    {.label = "QVR1_NorSpr31_SwingingRope_Main",
     .why = kTable,
     .jsl = true,
     .fix = state_main<0xBFEC68, 0xEC70, 0xEC7B, 0xEC8D, 0xEC9B>},
    {.label = "QVR1_NorSpr30_VerticalRope_Main",
     .why = kTable,
     .jsl = true,
     .fix = state_main<0xBFEDF4, 0xEE00, 0xEE37, 0xEE50, 0xEE5C, 0xEE68, 0xEE93>},
    {.label = "CODE_BFEA43", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "CODE_BFEA4B",
     .why = "as kWorld, but the rider search's box searches run for real with the hitbox records, the active hero "
            "at the platform and falling onto it in some seeds (platform_first_hero)",
     .jsl = true,
     .fix = platform_first_hero},
    {.label = "CODE_BFEA6C", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "CODE_BFEAAC", .why = kWorld, .fix = platform_world},
    {.label = "CODE_BFEAA8", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "CODE_BFEAD9", .why = kWorld, .fix = platform_world},
    {.label = "CODE_BFEE37", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "CODE_BFEE40",
     .why = kWorld,
     .jsl = true,
     .fix = platform_world},
    {.label = "CODE_BFEE50", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "CODE_BFEE5C", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "CODE_BFEE68",
     .why = "as kWorld; the hero holding this rope in one seed of three ($1AFD and $1B01 its slot, rope_held), "
            "another vertical rope in another of three",
     .jsl = true,
     .fix = rope_held},
    {.label = "CODE_BFEE93", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "CODE_BFEECD", .why = kWorld, .fix = platform_world},
    {.label = "CODE_BFEC7B", .why = kWorld, .jsl = true, .fix = platform_world},
    {.label = "CODE_BFEC9B",
     .why = "as kWorld; the active hero in hero state $26 (on the rope) in one seed of two (rope_waiting)",
     .jsl = true,
     .fix = rope_waiting},
};

} // namespace
} // namespace routine_sweep
