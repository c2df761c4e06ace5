// Sweep rules of bank $BF: the collectibles (animal-buddy box, flying
// bananas, letter items and displays, banana bunches) and the hero motion
// step entries. Each row says why its routine cannot run from the seeded
// states alone; the sweep (game/tests/common/sweep_test.cpp) prints it with
// the test.
#include "hitbox_world.h"
#include "speed_approach_world.h"
#include "sweep_fixers.h"
#include "wram/shared.h"

#include <array>

namespace routine_sweep {
namespace {

// The collectibles' world as the sprite pass has it: D = 0, DB = $80,
// binary mode; CurrentSpriteSlot, SpawnedSpriteSlot, the lives display's
// slot ($1E25) and a grouped bunch's group slot ($14F9) slot offsets
// $02-$72 (the pass's slots, which the game stores in those words), the
// active hero selector 0-2. The services they
// call that have sweeps of their own answer as stubs: the animation engine
// (script pointers seeded in WRAM send it anywhere), the spawn entries (they
// run initialisation scripts from the image), the sound requests (the port
// handshake), the terrain collisions and the placement marking.
uint16_t any_slot(RoutineSweep& t) { return static_cast<uint16_t>(2 + 2 * (t.rng_() % 0x39)); }

uint16_t collectible_at(RoutineSweep& t, Entry& e) {
    e.d = 0;
    e.db = 0x80;
    e.flags = static_cast<uint8_t>(e.flags & ~0x08);
    const uint16_t slot = any_slot(t);
    t.fix_wram_word(0x82, slot);
    t.fix_wram_word(0x86, any_slot(t));
    t.fix_wram_word(0x1E25, any_slot(t));
    t.fix_wram_word(0x14F9 + slot, any_slot(t));
    // The active hero selector 0-2, so that the hitbox tests' walk starts at a
    // hero's slot (from a seeded one it walks the bus through the I/O area).
    t.fix_wram_word(wram::ActiveHeroSelector, static_cast<uint16_t>(t.rng_() % 3));
    t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
    t.fix_stub(lbl::Anim_Start, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B5801C, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_B58037, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BCBC37, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX, StubReturn::kRts);
    t.fix_stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFFB3A, StubReturn::kRtl);
    t.fix_stub(lbl::Sprite_TerrainCollisionA, StubReturn::kRts);
    t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
    return slot;
}

void collectible(RoutineSweep& t, Entry& e) { collectible_at(t, e); }

// A state table of the cartridge filled with the type's state routines,
// and a state word that indexes it. The state routines answer as stubs that
// return to the sprite pass: their own rules sweep them.
template <size_t N>
void state_table(RoutineSweep& t, Entry& e, uint32_t table, const std::array<const KitLabel*, N>& targets) {
    collectible(t, e);
    for (size_t n = 0; n < N; ++n) {
        t.fix_rom_word(table + 2 * static_cast<uint32_t>(n), static_cast<uint16_t>(targets[n]->addr));
        t.fix_stub(*targets[n], StubReturn::kRtl);
    }
    const uint16_t slot = any_slot(t);
    t.fix_wram_word(0x82, slot);
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % N));
}

void box_states(RoutineSweep& t, Entry& e) {
    state_table(t, e, 0xBFD373,
                std::array<const KitLabel*, 4>{&lbl::CODE_BFD39F, &lbl::CODE_BFD3B0, &lbl::CODE_BFD3B5,
                                               &lbl::CODE_BFD3BE});
}
void letter_display_states(RoutineSweep& t, Entry& e) {
    state_table(t, e, 0xBFD49D,
                std::array<const KitLabel*, 9>{&lbl::CODE_BFD4AF, &lbl::CODE_BFD4D4, &lbl::CODE_BFD4F5,
                                               &lbl::CODE_BFD50E, &lbl::CODE_BFD526, &lbl::CODE_BFD551,
                                               &lbl::CODE_BFD57B, &lbl::CODE_BFD5C6, &lbl::CODE_BFD5D3});
}
void bunch_states(RoutineSweep& t, Entry& e) {
    state_table(t, e, 0xBFD734,
                std::array<const KitLabel*, 9>{&lbl::CODE_BFD746, &lbl::CODE_BFD754, &lbl::CODE_BFD774,
                                               &lbl::CODE_BFD7C9, &lbl::CODE_BFD7CD, &lbl::CODE_BFD7E9,
                                               &lbl::CODE_BFD7FD, &lbl::CODE_BFD801, &lbl::CODE_BFD811});
}

// The letter item on its turn: the collectibles' world; its animation
// number $10D1 one of the four letters' $0105-$0108 (another in one seed in
// eight), the letter flags $057F with neither bit 4 nor its letter's bit in
// two seeds of three, its state 0 (lying in place) in two seeds of three;
// the active hero within reach of its box in some seeds (active_hero_touch,
// mask $43, its contact test's); FrameCounter one before a multiple of 16
// in one seed of four (the effect spawn's frame), SpritePassFlags 0 or 1 in
// one seed in two.
void letter_item(RoutineSweep& t, Entry& e) {
    collectible(t, e);
    const auto r = [&t](uint32_t n) { return static_cast<uint16_t>(t.rng_() % n); };
    const uint16_t slot = any_slot(t);
    t.fix_wram_word(0x82, slot);
    const uint16_t letter = r(4);
    t.fix_wram_word(static_cast<uint16_t>(0x10D1 + slot), r(8) ? static_cast<uint16_t>(0x0105 + letter) : t.rand16());
    if (r(3)) t.fix_wram_word(0x057F, static_cast<uint16_t>(t.rand16() & ~(0x10 | (8 >> letter))));
    if (r(3)) t.fix_wram_word(static_cast<uint16_t>(0x1029 + slot), 0);
    if (r(4) == 0) t.fix_wram_word(0x28, static_cast<uint16_t>(16 * r(0x1000) - 1));
    if (r(2)) t.fix_wram_word(0x1929, r(2)); // SpritePassFlags: none but bit 0, as outside a pass's hold
    active_hero_touch(t, slot, 0x43);
}

// The standing box's carrying window, as its state 0 (CODE_BFD39F) calls
// it: the collectibles' world, the box in DP $82; the active hero
// (ActiveHeroSelector 1 or 2) within 24 pixels of the box's x in one seed in
// two, on either side, else anywhere; in two seeds of three (by the seed's
// index) the hero inside the window, falling, at or left of the box's x in
// the first and right of it in the second, its y 8 to 39 pixels below the
// box's top, less than 8 below it or seeded (by the seed's index too).
void box_window(RoutineSweep& t, Entry& e) {
    collectible(t, e);
    const uint16_t slot = any_slot(t);
    t.fix_wram_word(0x82, slot);
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2);
    t.fix_wram_word(0x056F, selector);
    const uint16_t x = t.rand16(), hero = static_cast<uint16_t>(2 * selector);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero),
                    t.rng_() % 2 ? static_cast<uint16_t>(x + t.rng_() % 49 - 24) : t.rand16());
    const int c = t.seed_index % 3;
    if (c == 1) return;
    t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero),
                    static_cast<uint16_t>(c == 0 ? x - t.rng_() % 20 : x + 1 + t.rng_() % 20));
    t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + hero), static_cast<uint16_t>(t.rand16() | 0x8000));
    const uint16_t top = static_cast<uint16_t>(t.rand16() & 0x7FFF);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), top);
    const uint16_t below[] = {static_cast<uint16_t>(8 + t.rng_() % 32), static_cast<uint16_t>(t.rng_() % 8),
                              t.rand16()};
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(top + 0x22 - below[(t.seed_index / 3) % 3]));
}

// The letter display's fly-off on its turn (collectible): the display on
// its target word $1375 (the low byte the column, the high byte the row,
// each times 256 the position) in one seed in two, its tile ($0C69, low
// nine bits) the last letter's $2E or another letter's ($28, $2A, $2C) by
// the seed.
void display_arrival(RoutineSweep& t, Entry& e) {
    collectible(t, e);
    const uint16_t slot = any_slot(t);
    t.fix_wram_word(0x82, slot);
    e.x = slot;
    const uint16_t target = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), target);
    if (t.seed_index % 2) {
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), static_cast<uint16_t>(target << 8));
        t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(target & 0xFF00));
    }
    t.fix_wram_word(static_cast<uint16_t>(0x0C69 + slot),
                    static_cast<uint16_t>((t.rand16() & 0xFE00) | ((t.seed_index / 2) % 2 ? 0x2E : 0x28 + 2 * (t.rng_() % 3))));
}

constexpr const char* kFrame =
    "a collectible's routine in the sprite pass's JSL frame (it ends with an RTL, reached through the label it "
    "continues in): D = 0, DB = $80, a slot offset in DP $82; the animation engine, the spawn entries, the sound "
    "requests, the terrain collisions and the placement marking answer as stubs (their own sweeps cover them)";
constexpr const char* kTable =
    "jumps through the type's state table of the cartridge (filled here with the type's state routines, which "
    "answer as stubs: their own rules sweep them) by the slot's state word; D = 0, DB = $80, a slot in DP $82";

Rule frame(const char* label) { return {.label = label, .why = kFrame, .jsl = true, .fix = collectible}; }

const RuleFile kRules{
    {.label = "CODE_BFD3F3",
     .why = "the standing box's carrying window, as its state 0 calls it: the box's slot, the active hero beside "
            "it on either side in some seeds (box_window); the landing paths it calls run for real",
     .fix = box_window},
    {.label = "QVR1_NorSpr18_AnimalBuddyBox_Main", .why = kTable, .jsl = true, .fix = box_states},
    {.label = "QVR1_NorSpr17_BurstEffect_Main",
     .why = "the burst effect's long jump hands the sprite pass's JSL frame to Anim_Advance (written), which "
            "answers as a stub: its own sweep covers it",
     .jsl = true,
     .fix = collectible},
    {.label = "QVR1_NorSpr41_UnknownSprite_Main", .why = kTable, .jsl = true, .fix = letter_display_states},
    {.label = "QVR1_NorSpr15_BananaBunch_Main", .why = kTable, .jsl = true, .fix = bunch_states},
    frame("CODE_BFD39F"),
    frame("CODE_BFD3B0"),
    frame("CODE_BFD3B5"),
    frame("CODE_BFD3BE"),
    {.label = "QVR1_NorSpr16_SimiaLetter_Main",
     .why = "the letter item's main in the sprite pass's JSL frame (as kFrame), with its letter's animation "
            "number, the letter flags clear of its bits and its state 0 in most seeds, the active hero within "
            "reach of its box in some (letter_item)",
     .jsl = true,
     .fix = letter_item},
    frame("CODE_BFD4AF"),
    {.label = "CODE_BFD551",
     .why = "as kFrame; in one seed of two the display already on its home word $1375 (the frame it arrives), its "
            "letter bit $13E9 one of the four and the letter flags holding the other three in one such seed of two",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             collectible(t, e);
             if (t.seed_index % 2) return;
             const uint16_t slot = static_cast<uint16_t>(2 + 2 * (t.rng_() % 0x39)), home = t.rand16();
             t.fix_wram_word(0x82, slot);
             t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), home);
             t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), static_cast<uint16_t>(home << 8));
             t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(home & 0xFF00));
             const uint16_t bit = static_cast<uint16_t>(1u << (t.rng_() % 4));
             t.fix_wram_word(static_cast<uint16_t>(0x13E9 + slot), bit);
             if ((t.seed_index / 2) % 2) t.fix_wram_word(0x057F, static_cast<uint16_t>((t.rand16() & 0xFFF0) | (0x0F & ~bit)));
         }},
    frame("CODE_BFD5C6"),
    {.label = "CODE_BFD5D3",
     .why = "as kFrame; the display on its target ($1375: column and row, each times 256 the position) in one "
            "seed in two, its tile the last letter's $2E or another letter's, by the seed (display_arrival)",
     .jsl = true,
     .fix = display_arrival},
    frame("CODE_BFD746"),
    frame("CODE_BFD754"),
    frame("CODE_BFD760"),
    frame("CODE_BFD774"),
    frame("CODE_BFD7C4"),
    frame("CODE_BFD7C9"),
    frame("CODE_BFD7CD"),
    frame("CODE_BFD7E9"),
    frame("CODE_BFD7FD"),
    frame("CODE_BFD801"),
    frame("CODE_BFD811"),
    frame("CODE_BFD823"),
    {.label = "CODE_BFD37B",
     .why = "the standing box's opening by its hit-event word, called by the box's state in the sprite pass: "
            "the collectibles' world (collectible), its animation start and sound request as stubs; no event "
            "pending ($1595 = 0) in one seed in two, as the box stands until something hits it",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = collectible_at(t, e);
             if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), 0);
         }},
    {.label = "CODE_BFD814",
     .why = "the bunches' touch test, called by their states in the sprite pass: D = 0, DB = $80, the bunch's slot "
            "in DP $82 and the active hero selector 0-2 (collectible; a seeded D or slot builds the box from any "
            "bytes, and the walk over the heroes' slots starts anywhere on the bus)",
     .fix = collectible},
    {.label = "CODE_BFD717",
     .why = "the letter sound step: its sound request (CODE_BFFB3A, written) answers as a stub, the port "
            "handshake has its own sweep",
     .fix = collectible},
    {.label = "CODE_BF8573",
     .why = "the hero motion step falls into CODE_BF8576, whose RTL ends the caller's JSL frame: entered by JSL, "
            "as the sprite pass's physics has it (physics_entry), the speed approach's rate table placed",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         physics_entry(t, e);
         place_rate_table(t);
     }},
};

} // namespace
} // namespace routine_sweep
