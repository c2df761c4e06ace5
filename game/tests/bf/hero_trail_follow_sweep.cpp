// Sweep rules of bank $BF: the trail-following hero state and its hold check.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// Each rule's fix prepares memory, registers and stubs for one seed. All choices come from the
// seeded generator, so adding, removing or reordering a draw changes the case that every seed
// stands for.
const RuleFile kRules{
    {.label = "CODE_BF8984",
     .why = "entered with Y = CurrentSpriteSlot, the follower hero's slot (2 or 4; its partner the other, in "
            "state $25, $26, $29, $2F, $40 or another, within the distances the state tests in one seed in two, "
            "as the partner's states leave it); the animation starts and tick, the "
            "placement beside the partner and the trail refill answer as stubs (seeded scripts, records and trail "
            "words run anywhere); the terrain query jumps through the handler the level set-up stores in $1B0F "
            "(terrain_handler; a seeded word jumps into any bytes of bank $81)",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = t.rng_() % 2 ? 4 : 2, partner = slot ^ 6;
             physics_entry_at(t, e, slot);
             t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
             // Has to follow physics_entry_at, since it copies the X that call set up.
             e.y = e.x;
             static constexpr uint16_t kStates[] = {0x25, 0x26, 0x29, 0x2F, 0x40, 0x01};
             // The remainder 6 is the length of kStates and must change with it.
             t.fix_wram_word(static_cast<uint16_t>(0x1029 + partner), kStates[t.rng_() % 6]);
             // Unrelated random positions would seldom be close, so half the seeds place the
             // partner from 32 left to 31 right and from 16 above to 15 below the hero. The casts
             // let a sum wrap: x = 5 with offset -32 gives $FFE5.
             if (t.rng_() % 2) {
                 const uint16_t x = t.rand16(), y = t.rand16();
                 t.fix_wram_word(static_cast<uint16_t>(0x0B19 + slot), x);
                 t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + slot), y);
                 t.fix_wram_word(static_cast<uint16_t>(0x0B19 + partner), static_cast<uint16_t>(x + t.rng_() % 0x40 - 0x20));
                 t.fix_wram_word(static_cast<uint16_t>(0x0BC1 + partner), static_cast<uint16_t>(y + t.rng_() % 0x20 - 0x10));
             }
             // Each stub must return the way its routine is called, as RTL pops three bytes and
             // RTS two.
             t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
             t.fix_stub(lbl::Anim_Advance, StubReturn::kRtl);
             t.fix_stub(lbl::CODE_BFA9B3, StubReturn::kRts);
             t.fix_stub(lbl::CODE_BFA8B5, StubReturn::kRts);
             t.fix_stub(lbl::CODE_BCB872, StubReturn::kRtl);
             terrain_handler(t, e);
         }},
    {.label = "CODE_BF8AA8",
     .why = "the hold check that ends the trail-following and placement states on the hero's turn of the sprite "
            "pass (sprite_turn: D = 0, the hero's slot in DP $82); it starts hero animation 1 (Player_SetAnimation "
            "runs for real), whose script the animation engine's world gives; the hero on the ground ($1631 = 0) "
            "and the hold flag (bit 13 of GameStateFlags) raised, each in one seed in two",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = sprite_turn(t, e);
             // The two draws are independent, so ground and hold flag occur in all four
             // combinations. Where a draw fails, the word keeps what it already held.
             if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1631 + slot), 0);
             // Only bit 13 is forced and the other flag bits stay random, so the check must not
             // depend on them.
             if (t.rng_() % 2) t.fix_wram_word(0x0579, static_cast<uint16_t>(t.rand16() | 0x2000));
         }},
};

} // namespace
} // namespace routine_sweep
