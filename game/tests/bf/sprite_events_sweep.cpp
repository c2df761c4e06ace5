// Sweep rules of bank $BF: the sprites' own event and contact steps that
// their states call on their slot's turn of the sprite pass (the hit-event
// test, the keg's hit test, the box's landing step, the letter display's
// waiting state). Every caller runs them with D = 0, DB = $80 and the
// slot in CurrentSpriteSlot; the rules seed the words the callers' states
// leave, each case picked by the seed's index so that each is met.
#include "sweep_fixers.h"

#include <cstdint>

namespace routine_sweep {
namespace {

// The hit-event test (CODE_BFC6CD, called by the sprite states of both
// passes): the slot's event word none, 1, $20 or another, by the seed; the
// hit sound's entry a stub (its own sweep runs it).
void hit_event_test(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    constexpr uint16_t kEvents[4] = {0, 0x0001, 0x0020, 0x0004};
    t.fix_wram_word(static_cast<uint16_t>(0x1595 + slot), kEvents[t.seed_index % 4]);
    t.fix_stub(lbl::CODE_BFFA85, StubReturn::kRtl);
}

// The keg's hit test: X the keg's slot, A the hitbox record its callers
// pass (3, 10 or 13), the keg's type one of the kegs' ($22, $24, $26, $27)
// by the seed.
void keg_hit_test(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    constexpr uint16_t kRecords[3] = {3, 10, 13}, kTypes[4] = {0x22, 0x24, 0x26, 0x27};
    e.a = kRecords[t.rng_() % 3];
    t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), kTypes[t.seed_index % 4]);
    t.fix_stub(lbl::CODE_B5802F, StubReturn::kRtl);
}

// The box's landing step: X the box's slot, Y a hero's slot (2 or 4); in one
// seed of two the hero falling (y speed negative) 0 to 15 pixels below the
// box's top (box y + $22), else its words seeded.
void box_landing(RoutineSweep& t, Entry& e) {
    const uint16_t slot = support_world_at(t, e, sweep_pass_slot(t));
    const uint16_t hero = t.rng_() % 2 ? 4 : 2;
    e.y = hero;
    if (t.seed_index % 2) return;
    const uint16_t y = t.rand16();
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
    t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + hero), static_cast<uint16_t>(y + 0x22 - t.rng_() % 16));
    t.fix_wram_word(static_cast<uint16_t>(0x0EF1 + hero), static_cast<uint16_t>(t.rand16() | 0x8000));
}

// The letter display's wait at home: Y the slot; the letter flags with bit 4
// clear in one seed of two, the show timer $1B05 0 in one seed of two.
void letter_wait(RoutineSweep& t, Entry& e) {
    support_world_at(t, e, sweep_pass_slot(t));
    if (t.seed_index % 2) t.fix_wram_word(0x057F, static_cast<uint16_t>(t.rand16() & ~0x0010));
    if ((t.seed_index / 2) % 2) t.fix_wram_word(0x1B05, 0);
}

const RuleFile kRules{
    {.label = "CODE_BFC6CD",
     .why = "the current sprite's hit-event test, which the sprite states of both passes call on their slot's turn "
            "(support_world_at, sweep_pass_slot); the event word none, 1, $20 or another by the seed, as the "
            "contact tests post them (hit_event_test)",
     .fix = hit_event_test},
    {.label = "CODE_BFD2B3",
     .why = "the keg's hit test on its slot's turn (support_world_at, sweep_pass_slot): X the slot, A the hitbox record "
            "its callers pass, the type one of the kegs' (keg_hit_test); the contact effect's spawn a stub",
     .fix = keg_hit_test},
    {.label = "CODE_BFD42B",
     .why = "the box's landing step on its slot's turn (support_world_at, sweep_pass_slot): X the box, Y a hero, "
            "falling onto the box's top in one seed of two (box_landing)",
     .fix = box_landing},
    {.label = "CODE_BFD4D4",
     .why = "the letter display's waiting state on its slot's turn (support_world_at, sweep_pass_slot), the letter "
            "flags' bit 4 clear and the show timer 0 in some seeds (letter_wait); by JSL, as its RTL ends the frame",
     .jsl = true,
     .fix = letter_wait},
};

} // namespace
} // namespace routine_sweep
