// Sweep rules of bank $BF: the snake, the helmeted reptile, the rhinoceros
// buddy, the barrel letters, the checkpoint stars, type $08 and the
// knocked-out states of the small crocodile and the grunt. They run on
// the sprite pass's JSL frame with the animation engine's world (their
// Anim_Advance ticks run for real on a small looping script); the state
// tables come with the cartridge, so the sweep's image has none: the fixers
// fill them with the routines written here, and keep the state word in
// range. The shared movement routines (a table of the cartridge too), the
// window tests, the terrain collisions, the hitbox and overlap tests and
// the slot release (whose effect-form callees leave the kit's return
// addresses below S) and the animation starts answer as stubs, as they do
// in the fixtures.
#include "sweep_fixers.h"
#include "recomp_labels.h"

#include <cstdint>
#include <initializer_list>

namespace routine_sweep {
namespace {

// The sprite's frame: the animation world, its slot in X and Y, the
// callees of other subsystems that need a world of their own stubbed.
// With window_test false the camera-window test CODE_BDF7D0 runs for real
// (a seeded position lies outside the window in most seeds).
uint16_t sprite_frame(RoutineSweep& t, Entry& e, bool window_test = true) {
    const uint16_t slot = anim_world(t, e);
    e.x = e.y = slot;
    t.fix_stub(lbl::Player_CallStateRoutine, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BDF421, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BDF4EE, StubReturn::kRtl);
    if (window_test) t.fix_stub(lbl::CODE_BDF7D0, StubReturn::kRtl);
    t.fix_stub(lbl::Sprite_TerrainCollisionA, StubReturn::kRts);
    t.fix_stub(lbl::Sprite_TerrainCollisionB, StubReturn::kRts);
    t.fix_stub(lbl::CODE_BFB18C, StubReturn::kRtl);
    t.fix_stub(lbl::Anim_Start, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BE8086, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BE8092, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFC70F, StubReturn::kRts);
    t.fix_stub(lbl::Sprite_ComputeHitbox, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BBA574, StubReturn::kRtl);
    t.fix_stub(lbl::Sprite_Despawn, StubReturn::kRtl);
    t.fix_stub(lbl::CODE_BFFA85, StubReturn::kRtl);
    t.fix_stub(lbl::Sound_QueueSFX, StubReturn::kRts);
    return slot;
}

// A state table filled with its known routines in address order and the
// slot's state word one of its entries.
template <uint32_t Table, uint16_t... Targets>
void state_machine(RoutineSweep& t, Entry& e) {
    constexpr uint16_t kTargets[] = {Targets...};
    const uint16_t slot = sprite_frame(t, e);
    for (uint32_t i = 0; i < sizeof...(Targets); ++i) t.fix_rom_word(Table + 2 * i, kTargets[i]);
    t.fix_wram_word(0x1029 + slot, static_cast<uint16_t>(t.rng_() % sizeof...(Targets)));
}

void frame(RoutineSweep& t, Entry& e) { sprite_frame(t, e); }

// The slot's event word as the contact tests post it: none in one seed of
// three (seed_index % 3 == 1), one of `events` (by the seed) in another,
// else the seeded word. Returns the slot.
uint16_t frame_with_events(RoutineSweep& t, Entry& e, std::initializer_list<uint16_t> events, bool window_test = true) {
    const uint16_t slot = sprite_frame(t, e, window_test);
    const uint16_t word = static_cast<uint16_t>(0x1595 + slot);
    if (t.seed_index % 3 == 1) t.fix_wram_word(word, 0);
    if (t.seed_index % 3 == 2 && events.size() != 0)
        t.fix_wram_word(word, events.begin()[(t.seed_index / 3) % events.size()]);
    return slot;
}

// A live state whose event routine ends the frame on any event and on a
// sprite below the level (y negative): no event and y not negative in the
// seeds without one, so that the contact and removal tests run.
void live_state(RoutineSweep& t, Entry& e) {
    const uint16_t slot = frame_with_events(t, e, {});
    if (t.seed_index % 3 == 1) t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), static_cast<uint16_t>(t.rand16() & 0x7FFF));
}

// The buddy's walk and run: the active hero (ActiveHeroSelector 1 or 2) in
// its slot within 512 pixels of the buddy in three seeds of four (the
// distance removal spares it), the wall bit of its collision flags set in
// one seed of two; its event none or another than 8 in most seeds.
void buddy_walk(RoutineSweep& t, Entry& e, bool window_test) {
    const uint16_t slot = frame_with_events(t, e, {0x0008, 0x0010}, window_test);
    const uint16_t selector = static_cast<uint16_t>(1 + t.rng_() % 2), hero = static_cast<uint16_t>(2 * selector);
    t.fix_wram_word(0x056F, selector);
    if (t.rng_() % 4 && hero != slot) {
        const uint16_t x = t.rand16();
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
        t.fix_wram_word(static_cast<uint16_t>(0x0B19 + hero), static_cast<uint16_t>(x - 0x1FF + t.rng_() % 0x3FF));
    }
    const uint16_t flags = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x12A5 + slot), static_cast<uint16_t>(t.rng_() % 2 ? flags | 2 : flags & 0xFFFD));
}

constexpr const char* kFrame =
    "a sprite routine of the pass's JSL frame: D = 0, a slot in DP $82, X and Y and its animation script as the "
    "engine has them (anim_world); the shared movement routines, window tests, terrain collisions, hitbox "
    "and overlap tests, slot release and animation starts answer as stubs";
constexpr const char* kTable =
    "a sprite main routine: its state table (cartridge data) holds the state routines written here in address "
    "order and the state word is one of its entries; the frame as for its states";

constexpr const char* kLive =
    "as kFrame; the event word none and the y word not negative in one seed of three, an event in another "
    "(live_state), as the contact tests leave them";
constexpr const char* kBuddyWalk =
    "as kFrame; the active hero within 512 pixels in most seeds (the distance removal spares the buddy), the wall "
    "bit set in one seed of two, the event word none or posted by the seed (buddy_walk)";

const RuleFile kRules{
    {.label = "QVR1_NorSpr29_Coilsnake_Main", .why = kTable, .jsl = true,
     .fix = state_machine<0xBFC79D, 0xC7A3, 0xC7BB, 0xC7CA>},
    {.label = "QVR1_NorSpr06_Helmback_Main", .why = kTable, .jsl = true,
     .fix = state_machine<0xBFC81B, 0xC821, 0xC839, 0xC848>},
    {.label = "QVR1_NorSpr09_Hornback_Main", .why = kTable, .jsl = true,
     .fix = state_machine<0xBFCACA, 0xCB0C, 0xCB18, 0xCB2A, 0xCB5D, 0xCB88, 0xCB9A, 0xCB9B, 0xCBDC>},
    {.label = "CODE_BFC7A3", .why = kLive, .jsl = true, .fix = live_state},
    // The knocked-out states of the small crocodile and the basic reptile grunt.
    {.label = "CODE_BFE0BE", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFF12C", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFC7BB", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFC7CA", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFC821", .why = kLive, .jsl = true, .fix = live_state},
    {.label = "CODE_BFC839", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFC848", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "QVR1_NorSpr67_CheckpointStars_Main", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "QVR1_NorSpr08_UnknownSprite_Main", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "QVR1_NorSpr2B_QVBarrelLetters_Main",
     .why = "as kFrame; the link word $1375 the slot of the barrel the letters came with (a main slot, type $26) in "
            "three seeds of four, its $1491 bit 15 clear in one seed of two, as the barrel leaves them until it breaks",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = sprite_frame(t, e);
             const uint16_t barrel = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
             t.fix_wram_word(static_cast<uint16_t>(0x1375 + slot), barrel);
             if (t.seed_index % 4 != 3 && barrel != slot) {
                 t.fix_wram_word(static_cast<uint16_t>(0x0D45 + barrel), 0x26);
                 const uint16_t w = t.rand16();
                 t.fix_wram_word(static_cast<uint16_t>(0x1491 + barrel), t.seed_index % 2 ? static_cast<uint16_t>(w & 0x7FFF) : static_cast<uint16_t>(w | 0x8000));
             }
         }},
    {.label = "CODE_BFCAFA", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB07", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB0C", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB18", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB2A", .why = kBuddyWalk, .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { buddy_walk(t, e, true); }},
    {.label = "CODE_BFCB5D", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB88", .why = kFrame, .jsl = true, .fix = frame},
    {.label = "CODE_BFCB9B",
     .why = "as kBuddyWalk; the camera-window test runs for real (a seeded position lies outside the window, so the "
            "off-screen countdown $14C5 runs, to its end where it is 0 or below)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { buddy_walk(t, e, false); }},
    {.label = "CODE_BFCBDC",
     .why = "as kFrame; the event word none, the rider left (8) or knocked off ($10) by the seed (frame_with_events), "
            "as the riding logic posts them",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { frame_with_events(t, e, {0x0008, 0x0010}); }},
    {.label = "CODE_BFC906",
     .why = "the buddy's standing and running event handler, as those states (CODE_BFCB0C, CODE_BFCB2A) call it: "
            "as kFrame, the event word none, a hero landed (8) or knocked it ($10) by the seed (frame_with_events)",
     .fix = [](RoutineSweep& t, Entry& e) { frame_with_events(t, e, {0x0008, 0x0010}); }},
    {.label = "CODE_BFCBF9",
     .why = "the walking buddy's off-screen countdown, as CODE_BFCB9B calls it: as kFrame; the camera-window test "
            "answers as a stub (kFrame), its carry the entry's seeded carry, in the window or out of it",
     .fix = frame},
};

} // namespace
} // namespace routine_sweep
