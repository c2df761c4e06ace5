// Sweep rules of bank $B6: routines that reach the sprite services of banks $BB and $BD
// (the hitbox tests, the off-screen placement handling), which run for real.
#include "sweep_fixers.h"
#include "recomp_labels.h"

namespace routine_sweep {
namespace {

const char kOffscreenWhy[] =
    "the current sprite's world (support_world_at with a slot of either sprite pass, sweep_pass_slot: both type dispatches reach its sprite's code): the off-screen placement handling of bank $BD runs for real on "
    "the slot's placement entry";

const char kWhy[] =
    "the current sprite's world (support_world_at with a slot of either sprite pass, sweep_pass_slot: both type dispatches reach its sprite's code): the hitbox routines of bank $BB run for real, and their "
    "overlap walk starts at the active hero's slot, which a seeded selector puts outside the slots";

// Each fix runs per seed and captures nothing, so the slot is picked anew on each run instead of
// once for the table. The first rule places the world and no stubs, which is what lets the hitbox
// code run for real; the second replaces that code and so carries its own reason text.
const RuleFile kRules{
    {.label = "CODE_B6C008", .why = kWhy, .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
    {.label = "CODE_B6FA36",
     .why = "the large token's wait for a touch in the current sprite's world (support_world_at with a slot of either "
            "pass): the pass flags ($1929) 0 in every other pair of seeds, else seeded; the hitbox computation and the "
            "contact test answer as stubs (their own sweeps cover them), the contact test with the carry the entry "
            "gives (set: touched, in the odd seeds), and the sound entries as stubs (their requests wait on the "
            "sound CPU)",
     .fix = [](RoutineSweep& t, Entry& e) {
         support_world_at(t, e, sweep_pass_slot(t));
         // Halving the index before the parity test makes the flags change every two seeds while
         // the touch carry changes every seed: seeds 0 and 1 get 0, seeds 2 and 3 a random word,
         // so four seeds in a row pair both flag cases with both touch answers. Testing seed_index
         // % 2 here would tie the two together. A random word is drawn only in the seeded case.
         t.fix_wram_word(0x1929, (t.seed_index / 2) % 2 ? t.rand16() : uint16_t{0});
         for (const KitLabel* l : {&lbl::Sprite_ComputeHitbox, &lbl::CODE_BBA574, &lbl::Sound_QueueSFX_Alt_Far, &lbl::Sound_QueueSFX_Far})
             t.fix_stub(*l, StubReturn::kRtl);
     }},
    {.label = "CODE_B6BAA8",
     .why = "the current sprite's world (support_world_at with a slot of either sprite pass, sweep_pass_slot: both type dispatches reach its sprite's code): the off-screen placement handling of bank $BD runs for "
            "real on the slot's placement entry; it also starts a seeded sprite's animation, so the animation "
            "engine's entries answer as stubs (a seeded script runs through the engine's commands within no cap)",
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) {
         support_world_at(t, e, sweep_pass_slot(t));
         // Bank $BD's placement code is left out of this list so that it still runs. An animation
         // entry missing from it would run the seeded script.
         for (const KitLabel* l : {&lbl::Anim_Start, &lbl::Anim_Advance, &lbl::Player_SetAnimation,
                                   &lbl::CODE_BE8092, &lbl::CODE_BE8054})
             t.fix_stub(*l, StubReturn::kRtl);
     }},
};

} // namespace
} // namespace routine_sweep
