// Sweep rules of bank $BF: the hero's input step, whose button handlers
// dispatch through the input-set tables of the cartridge image.
#include "hero_hit_event_seed.h"
#include "input_step_stub.h"
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

// Every handler the step calls answers as a stub (their own sweeps run
// them): the dispatchers among them jump through tables that the fixture's
// cartridge does not hold.
void handler_stubs(RoutineSweep& t, Entry&) {
    // Each handler the step can reach has to be in this list, since one left out would run for
    // real. The stubs end in RTS because the step calls its handlers with short calls.
    for (const KitLabel* l :
         {&lbl::CODE_BFB38A, &lbl::CODE_BFB3FE, &lbl::CODE_BFC1A1, &lbl::CODE_BFB5AE, &lbl::CODE_BFB6C5,
          &lbl::CODE_BFC18A, &lbl::CODE_BFB830, &lbl::CODE_BFB8DD, &lbl::CODE_BFC1B9, &lbl::CODE_BFBBF4,
          &lbl::CODE_BFBC4B, &lbl::CODE_BFBC06, &lbl::CODE_BFBEE8, &lbl::CODE_BFBEEA, &lbl::CODE_BFBF86,
          &lbl::CODE_BFBEEC})
        t.fix_stub(*l, StubReturn::kRts);
}

constexpr const char* kState =
    "a hero state that calls the input step, which meets it as a stub (input_step_stub), as it did before the "
    "step was written: its handlers dispatch through tables that the fixture does not hold";

const RuleFile kRules{
    {.label = "CODE_BF8D50",
     .why = "as kState, on the hero's turn of the sprite pass (sprite_turn: the hit events read the slot's words, "
            "the terrain handler and the shared state routines as the pass's world gives them); the physics step "
            "it ends in meets it as a stub, as in the states that end in it; a hit event the handler takes "
            "pending in some seeds (hero_hit_event)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // sprite_turn runs first, as the argument, and the slot it returns is the one that
             // hero_hit_event works on.
             hero_hit_event(t, sprite_turn(t, e));
             input_step_stub(t);
             // This stub returns with RTL, for a long call, unlike the input step's stub with its
             // RTS. The wrong kind would take the wrong number of bytes off the stack.
             t.fix_stub(lbl::CODE_BF8584, StubReturn::kRtl);
         }},
    {.label = "CODE_BF9606",
     .why = "a hero state that calls the input step (as kState) and the hero physics step, which meets it as a "
            "stub as in the states that end in it (its speed approach and services walk what seeded WRAM "
            "does not hold), in the sprite code's world (physics_entry: the hero's state runs on the hero's "
            "turn, with its main slot); the animation start as a stub; a hit event the handler takes pending in "
            "some seeds (hero_hit_event); the hero in state $27, which the dispatcher runs it in, in one seed "
            "in two, its animation $59 in one of four",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // This comes first because the lines below read the slot from e.x.
             physics_entry(t, e);
             input_step_stub(t);
             t.fix_stub(lbl::CODE_BF8584, StubReturn::kRtl);
             t.fix_stub(lbl::Player_SetAnimation, StubReturn::kRtl);
             hero_hit_event(t, e.x);
             // The state words at $1029 are indexed by slot. In the other half of the seeds the
             // word is not set here, so the state also meets other values.
             if (t.rng_() % 2) t.fix_wram_word(static_cast<uint16_t>(0x1029 + e.x), 0x27);
             // Both heroes' words are set, at offsets 0 and 2, so the one whose turn it is always
             // has its chance of $59. Each takes its own draw.
             for (uint16_t hero : {uint16_t{0}, uint16_t{2}})
                 t.fix_wram_word(static_cast<uint16_t>(0x16AD + hero), t.rng_() % 4 ? t.rand16() : 0x59);
         }},
    {.label = "CODE_BF96D3",
     .why = "as kState, on the hero's turn as the hero state dispatcher enters it (physics_entry: D = 0, DB = $80, "
            "the slot in DP $82, HeroIndex 0 or 2) with the heroes' mounts (hero_mounts: none or a main slot): a "
            "seeded HeroIndex, mount word or DB sends its stores and the flag word's read onto the I/O area and "
            "unmapped addresses",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // The entry state is laid down first and the mounts are added to it, in the same
             // order as in the rule for Player_ProcessInput.
             physics_entry(t, e);
             hero_mounts(t);
             input_step_stub(t);
         }},
    {.label = "CODE_BF9FEE",
     .why = "as kState, on the hero's turn (physics_entry_at: the hero's slot, D = 0, DB = $80), the state word "
            "still $56 in three seeds of four, as the dispatcher enters the state; the reappearance sound's "
            "queue answers as a stub (it waits on a sound CPU the rule does not give)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = t.rng_() % 2 ? 4 : 2;
             physics_entry_at(t, e, slot);
             // The hero index follows from the slot, 2 to 0 and 4 to 2, so both name the same
             // hero.
             t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
             input_step_stub(t);
             // In the fourth seed the state word keeps whatever it has, so that the path for a
             // state changed during the frame can be taken as well.
             if (t.rng_() % 4) t.fix_wram_word(static_cast<uint16_t>(0x1029 + slot), 0x56);
             // The blink counter $14C5 at the end of a 16-frame phase (low nibble $F) in one seed of three.
             if (t.rng_() % 3 == 0) t.fix_wram_word(static_cast<uint16_t>(0x14C5 + slot), static_cast<uint16_t>(t.rand16() | 0x000F));
             // The stub returns at once, where the real queue would wait for an answer that never
             // comes.
             t.fix_stub(lbl::Sound_QueueSFX_Alt2_Far, StubReturn::kRtl);
         }},
    {.label = "Player_ProcessInput",
     .why = "the button handlers answer as stubs (handler_stubs): the dispatchers among them jump through the "
            "input-set tables of the cartridge image, which the fixture does not hold; on the hero's turn "
            "(physics_entry: D = 0, DB = $80), the pad-per-hero mode (PlayerModeFlag 1) in one seed in two with "
            "the helping option $056B on in three of four, the heroes' mounts none or slots (hero_mounts)",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // The handlers' stubs do not depend on the entry state; hero_mounts, however, follows
             // physics_entry.
             handler_stubs(t, e);
             physics_entry(t, e);
             hero_mounts(t);
             // The parity of the seed number splits the two modes evenly and costs no draw. Even
             // seeds leave both words as they are.
             if (t.seed_index % 2) {
                 t.fix_wram_word(0x42, 1);
                 // 1 + (draw % $FFFF) runs from 1 to $FFFF, so the option is never 0 by accident;
                 // 0 comes only from the one draw in four that turns it off.
                 t.fix_wram_word(0x056B, t.rng_() % 4 ? static_cast<uint16_t>(1 + t.rng_() % 0xFFFF) : 0);
             }
         }},
};

} // namespace
} // namespace routine_sweep
