// Sweep rules of bank $BF: small steps of the hero states and of the sprite
// pass (the pass's end, the slot eviction before a spawn, the trail
// animation, the stall counter, the slow fall, the run out of view, the
// state word, the carrier check, the landing animation, the reduced hit
// handler and the blink countdowns). Each runs on the slot whose turn it is,
// with the words its callers leave; seeded, those words hold the values
// the steps tell apart in a few seeds of 65,536.
#include "hero_anim_turn.h"
#include "sweep_fixers.h"

#include <cstdint>
#include <initializer_list>

namespace routine_sweep {
namespace {

uint16_t pick(RoutineSweep& t, std::initializer_list<uint16_t> values) {
    return values.begin()[t.rng_() % values.size()];
}

// A hero's turn as the hero state dispatcher runs it: D = 0, DB = $80, the
// hero's slot (2 or 4) in X and DP $82, HeroIndex its hero. Returns the slot.
uint16_t hero_slot_turn(RoutineSweep& t, Entry& e) {
    const uint16_t slot = t.rng_() % 2 ? 4 : 2;
    physics_entry_at(t, e, slot);
    t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
    return slot;
}

// The sprite type table's attribute words ($BF:8179 + 4 x type, cartridge
// data the image leaves zero, between the dispatch's jump at $BF:8174 and
// the next listed byte at $BF:845A), whose bits 0-5 are the type's despawn
// priority: seeded priorities 0-$3F. In one seed of three (by the seed's
// index) the main slots $06-$32 hold only one or two sprites, whose types
// have priority $30 (the one priority the eviction leaves alone) every
// other such seed; else the slots as seeded.
void eviction_world(RoutineSweep& t, Entry& e) {
    e.db = 0x80;
    constexpr uint32_t kTypes = (0xBF845Au - 0xBF8179u) / 4;
    for (uint32_t type = 0; type < kTypes; ++type)
        t.fix_rom_word(0xBF8179u + 4 * type, static_cast<uint16_t>(t.rng_() % 0x40));
    if (t.seed_index % 3 != 0) return;
    for (uint16_t slot = 6; slot <= 0x32; slot = static_cast<uint16_t>(slot + 2))
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), 0);
    const uint32_t sprites = 1 + (t.seed_index / 3) % 2;
    for (uint32_t k = 0; k < sprites; ++k) {
        const uint16_t slot = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
        const uint16_t type = static_cast<uint16_t>(1 + t.rng_() % (kTypes - 1));
        t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), type);
        if ((t.seed_index / 6) % 2 == 0) t.fix_rom_word(0xBF8179u + 4u * type, static_cast<uint16_t>(0x30 | (t.rand16() & ~0x3F)));
    }
}

const RuleFile kRules{
    {.label = "CODE_BF803C",
     .why = "the end of the walking sprite pass, in the sprite code's world (support_world: D = 0, DB = $80, "
            "SpritePassCountdown 0-3, as the pass counts it down)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world(t, e); }},
    {.label = "CODE_BF80F0",
     .why = "the slot eviction reads the types' despawn priorities from the sprite type table, which is placed "
            "(eviction_world: seeded priorities; one or two sprites of priority $30 in some seeds)",
     .fix = eviction_world},
    {.label = "CODE_BF814C",
     .why = "the room check before a spawn: the sprite VRAM block words ($1A6F + 8 to $1C) as seeded (all taken) "
            "or with one free in one seed in two, DB = $80 as the spawning code has it; the eviction it runs "
            "reads the placed type table (eviction_world)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             eviction_world(t, e);
             if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1A6F + 8 + 2 * (t.rng_() % 11)), 0);
         }},
    {.label = "CODE_BF8A79",
     .why = "the follower takes the trail point's animation: on a hero's turn (anim_world_at: the engine's "
            "world, whose scripts the animation start CODE_BFA9B3 runs for real), the trail animation $1921 one "
            "of the five it tells apart or another, as the trail recorder stores the leader's animation",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_anim_turn(t, e, {0x17, 0x56, 0x57, 0x5A});
             t.fix_wram_word(0x1921, pick(t, {0x17, 0x08, 0x57, 0x56, 0x5A, 0x03}));
         }},
    {.label = "CODE_BF8DBF",
     .why = "the run-off-screen state's stall counter, with A the hero's x before the physics step: on the "
            "hero's turn (hero_slot_turn), that x within 8 pixels of the x now in one seed in two, as a hero "
            "held back by a wall leaves it",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = hero_slot_turn(t, e);
             if (t.rng_() % 2) {
                 const uint16_t x = t.rand16();
                 t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
                 e.a = static_cast<uint16_t>(x + t.rng_() % 17 - 8);
             }
         }},
    {.label = "CODE_BF9799",
     .why = "the slow fall's vertical step on the hero's turn (hero_slot_turn): the float counter $145D one of "
            "the cases it tells apart (0, the spent count with the re-arm flag $8000, a count of 8 or more, one of "
            "1-7) or as seeded, as the slow-fall states set and count it",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = hero_slot_turn(t, e);
             const uint16_t counts[] = {0x0000, 0x8000, static_cast<uint16_t>(8 + t.rng_() % 8),
                                        static_cast<uint16_t>(1 + t.rng_() % 7), t.rand16()};
             t.fix_wram_word(static_cast<uint16_t>(0x145D + slot), counts[t.rng_() % 5]);
         }},
    {.label = "CODE_BF9B39",
     .why = "the run-out-of-view state on the hero's turn (hero_slot_turn): the camera ($088B, $0895) and "
            "YReference (DP $4A) as the camera code leaves them, the hero inside the activation window in one "
            "seed in two (the window test runs for real), as it is until it has run out; the motion step's tail "
            "it jumps to (CODE_BF8670, swept on its own) answers as a stub: its animation tick runs the slot's "
            "seeded script anywhere",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = hero_slot_turn(t, e);
             t.fix_stub(lbl::CODE_BF8670, StubReturn::kRtl);
             const uint16_t cx = static_cast<uint16_t>(0x0100 + t.rng_() % 0x6000), cy = static_cast<uint16_t>(t.rng_() % 0x400);
             const uint16_t ref = static_cast<uint16_t>(0x0200 + t.rng_() % 0x400);
             t.fix_wram_word(0x088B, cx);
             t.fix_wram_word(0x0895, cy);
             t.fix_wram_word(0x4A, ref);
             if (t.rng_() % 2) {
                 t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), static_cast<uint16_t>(cx - 0x20 + 8 + t.rng_() % 300));
                 const uint16_t d = static_cast<uint16_t>(cy + 8 + t.rng_() % 270);
                 t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(ref + 0x20 - d));
             }
         }},
    {.label = "CODE_BFA02C",
     .why = "writes the hero's state by the scene mode: D = 0 and the slot in X as the hero code calls it "
            "(hero_slot_turn), SceneMode 3 in one seed of three (by the seed's index)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_slot_turn(t, e);
             if (t.seed_index % 3 == 0) t.fix_wram_word(0x32, 3);
         }},
    {.label = "CODE_BFA041",
     .why = "the carrier check of the minecart state on the hero's turn (hero_slot_turn): the carrier ($13E9) a "
            "main slot, a minecart (type $51) in three seeds of four, as the ride's start stores it; its screen "
            "row above the bottom edge in one seed in two, its ground bit as seeded",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = hero_slot_turn(t, e);
             const uint16_t cart = sweep_main_slot(t);
             t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), cart);
             if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x0D45 + cart), 0x51);
             if (t.rng_() % 2) {
                 const uint16_t ref = t.rand16(), cy = t.rand16();
                 t.fix_wram_word(0x4A, ref);
                 t.fix_wram_word(0x0895, cy);
                 t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + cart), static_cast<uint16_t>(ref - cy - t.rng_() % 0xE0));
             }
         }},
    {.label = "CODE_BFA0D5",
     .why = "restarts the hero's animation $18 on a change of ground contact: on a hero's turn (anim_world_at: "
            "the engine's world with that script, the animation start runs for real), the contact bits 0 and 8 of "
            "$12A5 apart in one seed in two, the hero's animation $18 in one of two",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = hero_anim_turn(t, e, {0x18});
             if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>((t.rand16() & ~0x0101) | (t.rng_() % 2 ? 0x0001 : 0x0100)));
             if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x16AD + slot - 2), 0x18);
         }},
    {.label = "CODE_BFA38F",
     .why = "the reduced hit-event handler on the hero's turn (hero_slot_turn): the event word $1595 one of the "
            "codes the sprites' contacts post ($0001 and $0020 hurt, with bit 15 or not) in one seed in two; the "
            "hurt reaction it runs answers as a stub (its own sweep runs it)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = hero_slot_turn(t, e);
             if (t.rng_() % 2)
                 t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), static_cast<uint16_t>(pick(t, {0x0001, 0x0020}) | (t.rng_() % 2 ? 0x8000 : 0)));
             t.fix_stub(lbl::CODE_BFA3AE, StubReturn::kRts);
         }},
    {.label = "CODE_BFA44A",
     .why = "the hero's blink countdowns on the hero's turn (hero_slot_turn): each of $16D5 and $16D1 0, 1 (the "
            "last step), a few steps or as seeded, as the hurt and blink starts set them",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             hero_slot_turn(t, e);
             for (uint16_t hero : {uint16_t{0}, uint16_t{2}})
                 for (uint16_t word : {uint16_t{0x16D5}, uint16_t{0x16D1}})
                     t.fix_wram_word(static_cast<uint16_t>(word + hero),
                                     pick(t, {0, 1, static_cast<uint16_t>(2 + t.rng_() % 0x40), t.rand16()}));
         }},
};

} // namespace
} // namespace routine_sweep
