// Sweep rules of bank $BF: the steel keg's routines. Its routines run on
// the sprite pass's JSL frame with the animation engine's world (their
// Anim_Advance ticks run for real on a small looping script); the keg's
// carrier link names a hero slot, as the lifting action leaves it. The
// state table comes with the cartridge, so the sweep's image has none: the
// main routine's fixer fills it with the ten state routines and keeps the
// state word in range. The animation starts, the terrain query,
// the speed approaches (whose rate table is cartridge data), the sounds, the
// spawns, the placement mark, the shake and the window tests answer as
// stubs, as they do in the fixtures. The keg's routines written from their
// steps have complete listings (bytes reconstructed from the steps) and
// are swept by their rules, with the dead stack below S left out.
#include "hitbox_world.h"
#include "sweep_fixers.h"
#include "recomp_labels.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The main slots' frame words as the game's frames are: indexes into the
// hitbox-record table at $BB:8000 (frame / 2) that stay within its entries;
// ActiveHeroSelector 0-3, so that the contact tests' walk starts from a hero.
// The frames the animation scripts show are entries of that table, and the
// active hero is one of the two heroes; no script gives another frame word.
void frames_in_hitbox_table(RoutineSweep& t) {
    for (uint16_t slot = 0; slot <= 0x32; slot = static_cast<uint16_t>(slot + 2))
        t.fix_wram_word(static_cast<uint16_t>(0x0D11 + slot), static_cast<uint16_t>(2 * (t.rng_() % 0x1000)));
    t.fix_wram_word(0x056F, static_cast<uint16_t>(t.rng_() % 4)); // ActiveHeroSelector: the hero's slot 2 or 4
}

// A keg's slot as the sprite pass runs it: its type one of the four that
// name the keg's main routine ($22, $24, $26, $27); its event word $1595
// none (two seeds in three) or one that the senders post (1 or $20 from a
// contact test, 4, 8, $10 and $80 from the heroes' carrying and riding
// actions), its sender a hero slot.
void keg_slot(RoutineSweep& t, uint16_t slot) {
    static constexpr uint16_t kTypes[] = {0x22, 0x24, 0x26, 0x27};
    static constexpr uint16_t kEvents[] = {0x01, 0x20, 0x04, 0x08, 0x10, 0x80};
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), kTypes[t.rng_() % 4]);
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), t.rng_() % 3 ? 0 : kEvents[t.rng_() % 6]);
    t.fix_wram_word(static_cast<uint16_t>(0x15C9 + slot), static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)));
}

uint16_t keg_frame(RoutineSweep& t, Entry& e, bool window_stub = true, bool main_slot = false) {
    const uint16_t slot = main_slot ? anim_world_at(t, e, sweep_main_slot(t)) : anim_world(t, e);
    e.x = e.y = slot;
    keg_slot(t, slot);
    t.fix_wram_word(0x1375 + slot, static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)));
    frames_in_hitbox_table(t);
    t.fix_stub(lbl::Anim_Start, StubReturn::kRtl);
    t.fix_stub(lbl::Collision_GetSurfaceYAtPoint, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFFB2B, StubReturn::kRts);
    t.fix_stub(lbl::CODE_B58000, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFB191, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFB18C, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BE96FA, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BCBC37, StubReturn::kRtl);
    if (window_stub) t.fix_stub(lbl::CODE_BDF7D0, StubReturn::kRtl);
    return slot;
}

void frame(RoutineSweep& t, Entry& e) { keg_frame(t, e); }

// The thrown keg's state: the keg's frame (keg_frame); by the seed (seed
// mod 8) a type-$22 keg not dangerous to the heroes in four cases of eight
// (the steel keg, which carries a hero), a dangerous one (bit 15 of $1271,
// as a keg the ape throws is) in one, and each of the breaking types $24,
// $26, $27 (not dangerous: their break-up after a hit is the same either
// way); flipped or not by the seed; its throw countdown
// $14C5 at 1 (it runs out this frame) in one seed of four; the active hero
// (active_hero_touch) beside or on top of the keg in three seeds of four,
// with the class bits of both of its hero tests ($21 and $40), falling (y
// speed negative) and riding nothing in seven seeds of eight each, as a hero
// that jumps onto a rolling keg meets it (the keg in a main slot in three
// seeds of four, where the hero's words lie apart from its own, else any
// slot the engine's world gives); the keg inside the camera's
// activation window in two seeds of three, the window test run for real.
void thrown_keg(RoutineSweep& t, Entry& e) {
    const uint16_t slot = keg_frame(t, e, false, t.seed_index % 4 != 3);
    const int kind = t.seed_index % 8;
    static constexpr uint16_t kTypes[] = {0x22, 0x24, 0x26, 0x27};
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), kind < 5 ? 0x22 : kTypes[kind - 4]);
    if (t.rng_() % 4 == 0) t.fix_wram_word(static_cast<uint16_t>(0x14C5 + slot), 1);
    // The active hero only for a main slot: on an extra slot ($34-$72) the keg's animation words lie on the
    // heroes' words that active_hero_touch sets (the script pointer $116D of slots $36 and $38 is the class
    // word $11A1 of the heroes' slots 2 and 4).
    const uint16_t hero = slot < 0x34 ? active_hero_touch(t, slot, 0x40) : slot;
    const uint16_t danger = static_cast<uint16_t>(t.rand16() & 0x7FFF);
    const bool dangerous = kind == 4;
    t.fix_wram_word(static_cast<uint16_t>(0x1271 + slot), dangerous ? static_cast<uint16_t>(danger | 0x8000) : danger);
    const uint16_t attr = static_cast<uint16_t>(t.rand16() & ~0x4000);
    t.fix_wram_word(static_cast<uint16_t>(0x0C69 + slot), kind % 2 ? static_cast<uint16_t>(attr | 0x4000) : attr);
    // Terrain collision B answers as a stub: the level's collision data is not in the sprite code's world, and
    // with the surface query a stub it would set the keg on whatever height the query's registers hold.
    t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
    // The keg inside the camera's activation window (the normal window test, CODE_BDF7D0, runs for real: the
    // camera at most $100 pixels left of the keg, the band's reference around its y) in two seeds of three.
    const uint16_t x = static_cast<uint16_t>(0x200 + t.rng_() % 0x1000), y = static_cast<uint16_t>(0x100 + t.rng_() % 0x400);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
    if (t.rng_() % 3) {
        t.fix_wram_word(0x088B, static_cast<uint16_t>(x - t.rng_() % 0x100));
        const uint16_t camera_y = t.rand16();
        t.fix_wram_word(0x0895, camera_y);
        t.fix_wram_word(0x4A, static_cast<uint16_t>(camera_y + y - 32 + (0x20 + t.rng_() % 0xC0)));
    }
    if (hero == slot) return;
    if (t.rng_() % 4) {
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), static_cast<uint16_t>(x - 8 + t.rng_() % 17));
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(y - 4 + t.rng_() % 21));
        t.fix_wram_word(static_cast<uint16_t>(0x11A1 + hero), static_cast<uint16_t>(t.rand16() | 0x61));
    }
    if (t.rng_() % 8) t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + hero), static_cast<uint16_t>(t.rand16() | 0x8000));
    if (t.rng_() % 8) t.fix_wram_word(static_cast<uint16_t>(0x0512 + hero - 2), 0);
}

// The carried keg's event routine: its event word none or one of the codes
// its senders post ($10, 8, 4, $80 and another), by the seed (seed mod 6);
// its carrier link a hero (2 or 4) or the barrel-throwing ape's slot (a main
// slot from 6) by the seed (seed / 6 mod 2).
void keg_events(RoutineSweep& t, Entry& e) {
    const uint16_t slot = keg_frame(t, e);
    static constexpr uint16_t kEvents[] = {0x00, 0x10, 0x08, 0x04, 0x80, 0x20};
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), kEvents[t.seed_index % 6]);
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot),
                    (t.seed_index / 6) % 2 ? static_cast<uint16_t>(6 + 2 * (t.rng_() % 23))
                                           : static_cast<uint16_t>(2 + 2 * (t.rng_() % 2)));
}

// The main routine: its table holds the ten states, the state word one
// of them.
void keg_main(RoutineSweep& t, Entry& e) {
    const uint16_t slot = keg_frame(t, e);
    constexpr uint16_t kStates[] = {0xCEB2, 0xCEBF, 0xCEC6, 0xCF53, 0xD09E,
                                    0xD0DD, 0xD10C, 0xD11F, 0xD14E, 0xD164};
    for (uint32_t i = 0; i < 10; ++i) t.fix_rom_word(0xBFCE9E + 2 * i, kStates[i]);
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % 10));
}

constexpr const char* kFrame =
    "a keg routine of the pass's JSL frame: D = 0, a slot in DP $82, X and Y and its animation script as the "
    "engine has them (anim_world), the carrier link a hero slot, the type one of the keg's four and the "
    "event word none or one its senders post (keg_slot); the animation starts, terrain query, "
    "speed approaches, sounds, spawns, placement mark, shake and window test answer as stubs; the dead "
    "stack is left out, since the keg's routines written from their steps push the kit's return addresses";
constexpr const char* kCall =
    "a keg helper called by JSR on a keg's frame: the slot and the engine's world as for the states "
    "(anim_world), the carrier link a hero slot; the same stubs";
constexpr const char* kEffect =
    "a keg routine written from its steps, its listing complete (bytes reconstructed from the steps): swept "
    "on a keg's frame as the others (anim_world, a hero carrier, the same stubs), its dead stack left out";
constexpr const char* kTable =
    "the keg's main routine: its state table (cartridge data) holds its ten state routines in address "
    "order and the state word is one of them; the frame as for its states";

const RuleFile kRules{
    {.label = "QVR1_NorSpr22_SteelKeg_Main", .why = kTable, .jsl = true, .dead_stack = true, .fix = keg_main},
    {.label = "CODE_BFCEB2", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFCEBF", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFCEC6", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFCF08", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFCF0A", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFCF19", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFCF1D", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFCF32", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFCF39", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFCF42", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFCF53",
     .why = "as kFrame, the thrown keg's state: each type, dangerous or not and flipped or not by the seed, its "
            "throw countdown running out in some seeds, the active hero beside it, falling onto it and riding "
            "nothing in some, the keg inside the camera's window in some (its window test runs for real); terrain "
            "collision B a stub (thrown_keg)",
     .jsl = true,
     .dead_stack = true,
     .fix = thrown_keg},
    {.label = "CODE_BFD044", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFD04A", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFD06E", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFD08B", .why = kFrame, .jsl = true, .dead_stack = true, .fix = frame},
    {.label = "CODE_BFD09E",
     .why = "as kFrame, the keg carrying a hero: the active hero beside or on it, falling and riding nothing in "
            "some seeds, terrain collision B a stub, as for the thrown keg's state (thrown_keg); an event of its "
            "senders pending in every other seed",
     .jsl = true,
     .dead_stack = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             thrown_keg(t, e);
             static constexpr uint16_t kEvents[] = {0x01, 0x20, 0x04, 0x08, 0x10, 0x80};
             t.fix_wram_word(static_cast<uint16_t>(0x1595 + e.x),
                             t.seed_index % 2 ? kEvents[t.rng_() % 6] : uint16_t{0});
         }},
    {.label = "CODE_BFD08F", .why = kCall, .fix = frame},
    {.label = "CODE_BFCD16", .why = kCall, .fix = frame},
    {.label = "CODE_BFCD72",
     .why = "as kCall; the event none or each code its senders post by the seed, the carrier link a hero or the "
            "ape's slot (a main slot from 6) by the seed, as the lifting heroes and the barrel-throwing ape "
            "store it (keg_events)",
     .fix = keg_events},
    {.label = "CODE_BFC9CA",
     .why = "as kCall; the active hero selector 1, 2 or 0 by the seed (the game holds one of these), bit 0 of "
            "GameStateFlags clear in the first three seeds of six (the release runs), seeded in the others",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             frame(t, e);
             static constexpr uint16_t kSelectors[] = {1, 2, 0};
             t.fix_wram_word(0x056F, kSelectors[t.seed_index % 3]);
             if ((t.seed_index / 3) % 2 == 0)
                 t.fix_wram_word(0x0579, static_cast<uint16_t>(t.rand16() & ~0x0001));
         }},
    {.label = "CODE_BFCA46", .why = kCall, .fix = frame},
    {.label = "CODE_BFD0DD",
     .why = "as kEffect; the countdown $1491 0 to $50 (the start the set-down gives type $27), $31 in one seed of "
            "four (the frame the shaking starts)",
     .jsl = true,
     .dead_stack = true,
     .effect = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = keg_frame(t, e);
             t.fix_wram_word(static_cast<uint16_t>(0x1491 + slot),
                             t.seed_index % 4 ? static_cast<uint16_t>(t.rng_() % 0x51) : 0x31);
         }},
    {.label = "CODE_BFD10C", .why = kEffect, .jsl = true, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD11F", .why = kEffect, .jsl = true, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD14E", .why = kEffect, .jsl = true, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD161", .why = kEffect, .jsl = true, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD164",
     .why = "as kEffect, the keg held by the barrel-throwing ape: its holder in $1375 a main slot of type $50 "
            "that links back to the keg in three seeds of four, the keg at its offsets from the ape, the active hero "
            "beside it in some (active_hero_touch, mask 1, its hit test's)",
     .jsl = true,
     .dead_stack = true,
     .effect = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = keg_frame(t, e, true, t.seed_index % 4 != 3);
             uint16_t holder = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
             if (holder == slot) holder = static_cast<uint16_t>(slot == 6 ? 8 : 6);
             t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), holder);
             if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + holder), 0x50);
             if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x1375 + holder), slot);
             const uint16_t hero = slot < 0x34 ? active_hero_touch(t, slot, 0x01) : slot; // see thrown_keg
             // The keg held at offsets of up to 16 pixels from the ape, where its placement puts it; the active
             // hero standing by in three seeds of four.
             const uint16_t x = t.rand16(), y = t.rand16();
             const uint16_t dx = static_cast<uint16_t>(t.rng_() % 33 - 16), dy = static_cast<uint16_t>(t.rng_() % 33 - 16);
             const uint16_t attr = t.rand16();
             t.fix_wram_word(static_cast<uint16_t>(0x0C69 + slot), attr);
             t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), dx);
             t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), dy);
             t.fix_wram_word(static_cast<uint16_t>(0x0B19 + holder), static_cast<uint16_t>(attr & 0x4000 ? x + dx : x - dx));
             t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + holder), static_cast<uint16_t>(y - dy));
             if (hero == slot || hero == holder || t.rng_() % 4 == 0) return;
             t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), static_cast<uint16_t>(x - 8 + t.rng_() % 17));
             t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(y - 8 + t.rng_() % 17));
             t.fix_wram_word(static_cast<uint16_t>(0x11A1 + hero), static_cast<uint16_t>(t.rand16() | 0x01));
         }},
    {.label = "CODE_BFD27F", .why = kEffect, .jsl = true, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD2A7", .why = kEffect, .jsl = true, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD195", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD1C3", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD1EA", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD210", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD212", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD221", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD283", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD298", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD2AB", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD2B0", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD30D", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD33F", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
    {.label = "CODE_BFD357", .why = kEffect, .dead_stack = true, .effect = true, .fix = frame},
};

} // namespace
} // namespace routine_sweep
