// Sweep rules of bank $BE: the hero-side animation-script callbacks that
// start an animation through Player_SetAnimation (written, so it runs for
// real) and the routines that fall into or jump to it. Each row says why its
// routine cannot run from the seeded states alone; the sweep
// (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/shared.h"

namespace routine_sweep {
namespace {

// As the call command enters a hero callback: JSL, X = CurrentSpriteSlot
// the hero's slot (2 or 4, HeroIndex its hero), DB = $BE, in the animation
// engine's world (anim_world_at), whose scripts cover the animation numbers
// 0-7 of either hero. The hero words the callbacks test as the heroes'
// states leave them, each in its game's common state in one seed in two:
// the active hero on the ground ($191D = 0), bit 13 of GameStateFlags
// ($0579) and bit 3 of the hero's flags ($1699) clear; the partner's last
// trail animation ($1921) one of those the follower choice tells apart (3,
// $49, 2, $18, $26-$28) or another; and those below.
void hero_callback(RoutineSweep& t, Entry& e) {
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t slot = r(2) ? 4 : 2, hero = static_cast<uint16_t>(slot - 2);
    e.x = anim_world_at(t, e, slot);
    t.fix_wram_word(0x84, hero);
    e.db = 0xBE;
    if (r(2)) t.fix_wram_word(0x191D, 0);
    if (r(2)) t.fix_wram_word(0x0579, static_cast<uint16_t>(t.rand16() & ~0x2000));
    if (r(2)) t.fix_wram_word(static_cast<uint16_t>(0x1699 + hero), static_cast<uint16_t>(t.rand16() & ~0x0008));
    static constexpr uint16_t kTrail[] = {0x03, 0x49, 0x02, 0x18, 0x26, 0x27, 0x28, 0x00};
    t.fix_wram_word(0x1921, kTrail[r(8)]);
    // The active hero's recorded animation one of the ten CODE_BE9E95 knows
    // (one seed in two), the trail countdown $1915 run out (one in two), and
    // the hero at rest: no target speed, a small speed (one in two each).
    static constexpr uint16_t kRecorded[] = {0x01, 0x06, 0x0A, 0x0B, 0x11, 0x12, 0x13, 0x1E, 0x1F, 0x20};
    if (r(2)) t.fix_wram_word(0x191F, kRecorded[r(10)]);
    if (r(2)) t.fix_wram_word(0x1915, 0);
    if (r(2)) t.fix_wram_word(static_cast<uint16_t>(0x0F25 + slot), 0);
    if (r(2)) t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), static_cast<uint16_t>(r(0x100) - 0x80));
    if (r(2)) t.fix_wram_word(static_cast<uint16_t>(0x1699 + hero), static_cast<uint16_t>(t.rand16() & ~0x000C));
}

// A standing hero's ledge check: as hero_callback, the terrain handler the
// level set-up stores (terrain_handler, its handlers stubs), and in one seed
// in two the hero standing still on ground: not rising ($0EF1 0), no target
// speed, ground contact this frame and the last ($12A5 AND $1111 = $0101).
void ledge_callback(RoutineSweep& t, Entry& e) {
    hero_callback(t, e);
    terrain_handler(t, e);
    if (t.rng_() % 2) return;
    t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + e.x), 0);
    t.fix_wram_word(static_cast<uint16_t>(0x0F25 + e.x), 0);
    t.fix_wram_word(static_cast<uint16_t>(0x12A5 + e.x), static_cast<uint16_t>((t.rand16() & ~0x1010) | 0x0101));
}

// The partner's held-button choice: as hero_callback, the partner's last
// trail animation $4E in one seed of three (the trail records it).
void trail_4e(RoutineSweep& t, Entry& e) {
    hero_callback(t, e);
    if (t.rng_() % 3 == 0) t.fix_wram_word(0x1921, 0x4E);
}

// The slow-down and turn check: as hero_callback, the scene mode 4 (the one
// it tells apart) in one seed of three, else the mode by seed mod 7; a hero
// just placed beside the active one (bit 3 of its flags) in one seed of
// three, and a small speed (magnitude below $20) in one in two.
void slow_down(RoutineSweep& t, Entry& e) {
    hero_callback(t, e);
    t.fix_wram_word(0x32, static_cast<uint16_t>(t.rng_() % 3 == 0 ? 4 : t.seed_index % 7));
    const uint16_t hero = static_cast<uint16_t>(e.x - 2);
    if (t.rng_() % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x1699 + hero), static_cast<uint16_t>(t.rand16() | 0x0008));
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x0E89 + e.x), static_cast<uint16_t>(t.rng_() % 0x40 - 0x20));
}

// A callback that starts an animation above 7 (n for the first hero, n +
// $68 for the second): its AnimScriptTable words name the world's scripts
// too; the decimal flag clear (the second hero's decimal sum is no table
// number).
template <uint16_t N>
void starts_animation(RoutineSweep& t, Entry& e) {
    hero_callback(t, e);
    anim_scripts_for(t, {N}, true);
    e.flags &= static_cast<uint8_t>(~0x08);
}

// A callback that queues a sound: the sound CPU's stand-in (D = 0, DB =
// $80, which mirrors the WRAM words and the ports alike) and X a hero's
// slot.
void sound_callback(RoutineSweep& t, Entry& e) {
    sound_cpu_stand_in(t, e);
    e.x = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
}

// A contact test: DB = $BE and X = CurrentSpriteSlot, a hero's slot.
void contact_callback(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0xBE;
    e.x = static_cast<uint16_t>(2 + 2 * (t.rng_() % 2));
    t.fix_wram_word(wram::CurrentSpriteSlot, e.x);
}

constexpr const char* kSoundWhy =
    "a hero callback that queues sound effect $5F: the sound entry runs for real against the sound CPU's "
    "stand-in (sound_cpu_stand_in), X a hero's slot; entered by JSL as the call command enters it";

constexpr const char* kWhy =
    "a hero callback of the call command: X = DP $82 the hero's slot (2 or 4) in the animation engine's world, "
    "DP $84 its hero, DB = $BE (anim_world_at), the hero words it tests in their common state in some seeds "
    "(hero_callback); Player_SetAnimation runs for real on the world's scripts; entered "
    "by JSL, as the call command enters it (its RTL, or that of the routine it jumps to, returns)";

const RuleFile kRules{
    {.label = "CODE_BE9C96", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE8FA5", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE8CAA", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE9CA0", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE9CB8", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE9E51", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_9EEA", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_9E6B", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_9FE1", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE9FBE",
     .why = "as the other hero callbacks (hero_callback, JSL); the partner's last trail animation $4E in some seeds (trail_4e)",
     .jsl = true,
     .fix = trail_4e},
    {.label = "bank_BE_A02E",
     .why = "as the other hero callbacks (hero_callback, JSL); the scene mode 4 or by seed mod 7, a hero just "
            "placed beside the active one and a small speed in some seeds (slow_down)",
     .jsl = true,
     .fix = slow_down},
    {.label = "CODE_BEA527", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BEA514",
     .why = "as the other hero callbacks (hero_callback, JSL); the ledge probe runs for real with the terrain handler "
            "stubbed, the hero standing still on ground in one seed in two (ledge_callback)",
     .jsl = true,
     .fix = ledge_callback},
    {.label = "CODE_BEA592", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "CODE_BE9A6D",
     .why = "as the other hero callbacks (hero_callback, JSL); the ledge probe runs for real with the terrain handler "
            "stubbed, the hero standing still on ground in one seed in two (ledge_callback)",
     .jsl = true,
     .fix = ledge_callback},
    {.label = "bank_BE_9DB5",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation 14 of either hero "
            "and the decimal flag clear; the long jump hands over its frame, whose RTL returns",
     .jsl = true,
     .fix = starts_animation<0x0E>},
    {.label = "bank_BE_9DCE",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation 15 of either hero "
            "and the decimal flag clear; the long jump hands over its frame, whose RTL returns",
     .jsl = true,
     .fix = starts_animation<0x0F>},
    {.label = "CODE_BEA8C7", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_9736", .why = kWhy, .jsl = true, .fix = hero_callback},
    {.label = "bank_BE_A0EB",
     .why = "entered by JSL as the call command enters it: the box builder's and the contact reaction's RTLs "
            "return through the long call's three bytes (DB = $BE, X = DP $82 a hero's slot)",
     .jsl = true,
     .fix = contact_callback},
    {.label = "bank_BE_A100",
     .why = "entered by JSL as the call command enters it: the box builder's and the contact reaction's RTLs "
            "return through the long call's three bytes (DB = $BE, X = DP $82 a hero's slot)",
     .jsl = true,
     .fix = contact_callback},
    {.label = "bank_BE_A7EB", .why = kSoundWhy, .jsl = true, .fix = sound_callback},
    {.label = "bank_BE_A7F9", .why = kSoundWhy, .jsl = true, .fix = sound_callback},
    {.label = "bank_BE_A807", .why = kSoundWhy, .jsl = true, .fix = sound_callback},
    {.label = "CODE_BE97C9",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation $12 of either hero "
            "and the decimal flag clear; the jump hands over its frame, whose RTL returns",
     .jsl = true,
     .fix = starts_animation<0x12>},
    {.label = "CODE_BE9809",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation $13 of either hero "
            "and the decimal flag clear; the jump hands over its frame, whose RTL returns",
     .jsl = true,
     .fix = starts_animation<0x13>},
    {.label = "CODE_BE88FA",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation $60 of either hero "
            "and the decimal flag clear",
     .jsl = true,
     .fix = starts_animation<0x60>},
    {.label = "CODE_BE9987",
     .why = "as the other hero callbacks (anim_world, JSL), with scripts for its animation 11 of either hero "
            "and the decimal flag clear",
     .jsl = true,
     .fix = starts_animation<0x0B>},
};

} // namespace
} // namespace routine_sweep
