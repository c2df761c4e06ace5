// Sweep rules of bank $BE: the entrance zone test and the hero callback that
// asks it, the mounted hero's per-frame routine and the hop countdown. Each row says why its routine cannot run from the seeded states
// alone; the sweep (game/tests/common/sweep_test.cpp) prints it with the test.
#include "sweep_fixers.h"
#include "wram/hero.h"
#include "wram/shared.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The zone test as the hero's animation callback asks it: the animation
// engine's world (anim_world) with the walk animations $19 and $1A for
// either hero, DB = $BE, binary mode; the current sprite a hero's slot (2 or
// 4) in X and DP $82, HeroIndex its hero. SceneMode 0, 7 or another (one
// seed in three each); for modes 0 and 7 the entrance (DP $3E) one of those
// the test knows for that mode in three seeds of four, else any of 0-255.
// The hero's x speed 0 in one seed of six, its surface word seeded; the
// three zone lists of EntranceZoneTable ($BE:93AB, $BE:9407, $BE:942D,
// cartridge data the image leaves zero) one to four six-byte boxes (y
// threshold, x lower and upper bound) around the hero's position, then the
// end word with bit 15 set, as the level data gives them.
uint16_t zone_world(RoutineSweep& t, Entry& e) {
    anim_world(t, e);
    anim_scripts_for(t, {0x19, 0x1A}, true);
    e.db = 0xBE;
    e.flags &= static_cast<uint8_t>(~0x08);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t slot = r(2) ? 4 : 2;
    e.x = slot;
    t.fix_wram_word(wram::CurrentSpriteSlot, slot);
    t.fix_wram_word(wram::HeroIndex, static_cast<uint16_t>(slot - 2));
    static constexpr uint16_t kMode0[] = {0x0D, 0x1D, 0x71, 0x72, 0x73, 0x74, 0x75};
    static constexpr uint16_t kMode7[] = {0x40, 0x44, 0x8F, 0x90, 0x91, 0x41, 0x45, 0x92, 0x93};
    const uint16_t pick = r(3);
    const uint16_t mode = pick == 0 ? 0 : pick == 1 ? 7 : static_cast<uint16_t>(1 + r(6));
    t.fix_wram_word(wram::SceneMode, mode);
    uint16_t entrance = r(256);
    if (r(4)) {
        if (mode == 0) entrance = kMode0[r(7)];
        if (mode == 7) entrance = kMode7[r(9)];
    }
    t.fix_wram_word(wram::EntranceNumber, entrance);
    const uint16_t x = static_cast<uint16_t>(0x100 + r(0x1000)), y = static_cast<uint16_t>(0x100 + r(0x400));
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
    t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), r(6) ? t.rand16() : 0);
    for (uint32_t list : {0xBE93ABu, 0xBE9407u, 0xBE942Du}) {
        const uint32_t boxes = 1 + r(4);
        for (uint32_t k = 0; k < boxes; ++k) {
            const uint32_t at = list + 6 * k;
            const uint16_t low = static_cast<uint16_t>(x - 0x40 + r(0x60));
            t.fix_rom_word(at, static_cast<uint16_t>(y - 0x20 + r(0x40)));
            t.fix_rom_word(at + 2, low);
            t.fix_rom_word(at + 4, static_cast<uint16_t>(low + 1 + r(0x60)));
        }
        t.fix_rom_word(list + 6 * boxes, static_cast<uint16_t>(0x8000 | t.rand16()));
    }
    return slot;
}

// The mounted hero's per-frame routine as the engine's runner calls it on
// the hero's slot: the engine's world (anim_world_at, the hero's slot 2 or
// 4 in X and DP $82, HeroIndex its hero) with the turn animations $2A-$2D of
// either hero; the hero's mount (a main slot) of type 9, $0A, $0B or another
// (one seed in four each); the hero's target speed 0 in one seed of four,
// else equal to its speed in two seeds of three, $0380 in size (the speed
// the type-9 test spawns at) in one of those in two; FrameCounter seeded;
// the spawns answer as stubs (their own sweeps run them).
void mounted_frame(RoutineSweep& t, Entry& e) {
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t slot = r(2) ? 4 : 2, hero = static_cast<uint16_t>(slot - 2);
    e.x = anim_world_at(t, e, slot);
    t.fix_wram_word(wram::HeroIndex, hero);
    anim_scripts_for(t, {0x2A, 0x2B, 0x2C, 0x2D}, true);
    e.db = 0xBE;
    e.flags &= static_cast<uint8_t>(~0x08);
    const uint16_t mount = static_cast<uint16_t>(6 + 2 * r(23));
    t.fix_wram_word(static_cast<uint16_t>(0x0512 + hero), mount);
    static constexpr uint16_t kTypes[] = {0x09, 0x0A, 0x0B, 0x30};
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + mount), kTypes[r(4)]);
    uint16_t target = r(4) == 0 ? 0 : t.rand16();
    if (target && r(2)) target = r(2) ? 0x0380 : static_cast<uint16_t>(-0x0380);
    t.fix_wram_word(static_cast<uint16_t>(0x0F25 + slot), target);
    if (r(3)) t.fix_wram_word(static_cast<uint16_t>(0x0E89 + slot), target);
    t.fix_stub(lbl::CODE_B5801C, StubReturn::kRtl);
}

// The hop countdown as the engine's runner calls it on a hopping sprite's
// slot (the engine's world, anim_world, its slot in X and DP $82, DB = $BE):
// the countdown $14C5 0 (it turns negative this frame) in one seed in two;
// ActiveHeroSelector 1 or 2; the sprite's screen x (x - camera x) inside
// 16-239 in one seed in two, else seeded.
void hop_countdown(RoutineSweep& t, Entry& e) {
    const uint16_t slot = anim_world(t, e);
    e.x = slot;
    e.db = 0xBE;
    e.flags &= static_cast<uint8_t>(~0x08);
    if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x14C5 + slot), 0);
    t.fix_wram_word(0x056F, static_cast<uint16_t>(1 + t.rng_() % 2));
    if (t.rng_() % 2) {
        const uint16_t camera = t.rand16();
        t.fix_wram_word(0x088B, camera);
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), static_cast<uint16_t>(camera + 16 + t.rng_() % 224));
    }
}

// A mount's spawn test as the mounted hero's per-frame routine calls it:
// D = 0; its speed magnitude (DP $76) the one the test spawns at (Speed) in
// one seed in two, else another; FrameCounter with its low two bits clear in
// one seed in two; the spawn a stub (its own sweep runs it).
template <uint16_t Speed>
void mount_spawn_test(RoutineSweep& t, Entry& e) {
    e.d = 0;
    t.fix_wram_word(0x76, t.rng_() % 2 ? Speed : static_cast<uint16_t>(t.rng_() % 0x800));
    const uint16_t frame = t.rand16();
    t.fix_wram_word(0x28, t.rng_() % 2 ? static_cast<uint16_t>(frame & ~3) : frame);
    t.fix_stub(lbl::CODE_B5801C, StubReturn::kRtl);
}

const RuleFile kRules{
    {.label = "CODE_BEBDE3",
     .why = "the type-9 mount's spawn test, as the mounted hero's per-frame routine calls it: the speed $0380 it "
            "spawns at and the frames it spawns on in some seeds (mount_spawn_test)",
     .fix = mount_spawn_test<0x0380>},
    {.label = "CODE_BEBE08",
     .why = "the type-$0A mount's spawn test, as the mounted hero's per-frame routine calls it: the speed $0400 it "
            "spawns at and the frames it spawns on in some seeds (mount_spawn_test)",
     .fix = mount_spawn_test<0x0400>},
    {.label = "CODE_BED589",
     .why = "the hop countdown, a per-frame routine of the engine on a hopping sprite's slot: its countdown "
            "running out and its screen x inside the hop's range in some seeds (hop_countdown); the animation "
            "start runs in the engine's world; entered by JSL as the runner's long jump is",
     .jsl = true,
     .fix = hop_countdown},
    {.label = "CODE_BEBD93",
     .why = "the mounted hero's per-frame routine on the hero's slot, its mount of type 9, $0A, $0B or another, "
            "its target speed none, its speed or the type-9 spawn speed (mounted_frame); the turn animations it "
            "starts run in the engine's world, the spawns as stubs; entered by JSL as the runner's long jump "
            "through the routine word is",
     .jsl = true,
     .fix = mounted_frame,
     .edges = {{0xBEBDCD, Edge::kBranch,
                "the second zero test of the target speed at $BE:BDCD branches only when $0F25 of CurrentSpriteSlot "
                "is 0 there, and no caller gives that: the engine enters with X = CurrentSpriteSlot, whose zero "
                "target speed already made the long return at $BE:BD96, and the spawn between the two tests makes a "
                "sprite in one of the slots 30 to 50, never the hero's"}}},
    {.label = "CODE_BE92FD",
     .why = "the zone test of the hero's walk callback: the hero's slot in DP $82, the scene mode 0, 7 or another "
            "and an entrance the test knows for it (or any), the three zone lists of boxes around the hero as the "
            "level data gives them (zone_world)",
     .fix = [](RoutineSweep& t, Entry& e) { zone_world(t, e); }},
    {.label = "bank_BE_92B4",
     .why = "a hero animation callback on the hero's slot (X and DP $82), with its zone test's world (zone_world) "
            "and the walk animations $19 and $1A it starts (Player_SetAnimation runs for real in the engine's "
            "world); the hero record words it tests as the hero's states leave them, $16E5 2 or 3 in some seeds, $16A1 and $16A9 equal in some; entered by JSL as the script's call command does",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // The hero record words it tests: $16E5 (2 or 3 in one seed in three), $16A1 and $16A9 equal in
             // one seed in two.
             const uint16_t hero = static_cast<uint16_t>(zone_world(t, e) - 2);
             if (t.rng_() % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x16E5 + hero), static_cast<uint16_t>(2 + t.rng_() % 2));
             if (t.rng_() % 2) {
                 const uint16_t v = t.rand16();
                 t.fix_wram_word(static_cast<uint16_t>(0x16A1 + hero), v);
                 t.fix_wram_word(static_cast<uint16_t>(0x16A9 + hero), v);
             }
         }},
};

} // namespace
} // namespace routine_sweep
