// Sweep rules of bank $BF: the dismount on a hit, whose hero animation start
// (Player_SetAnimation) runs for real.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

const RuleFile kRules{
    {.label = "CODE_BFA2A0",
     .why = "the hero animation it starts runs for real: the animation engine's world (anim_world: its scripts "
            "and tables, the hero's slot in CurrentSpriteSlot, D = 0), the mounts none or slots, a mount of type "
            "$0C in one seed of three; seeded script tables send the stepper's command "
            "jump to addresses no label holds, which the runtime hands to the interpreter; the sound request a "
            "stub",
     .fix =
         [](RoutineSweep& t, Entry& e) {
             // On the hero's slot (2 or 4, HeroIndex its hero), the heroes' mounts none or a mount of type
             // 9 to $0C (hero_mounts), as the riding actions store them.
             const uint16_t slot = t.rng_() % 2 ? 4 : 2;
             e.x = anim_world_at(t, e, slot);
             t.fix_wram_word(0x84, static_cast<uint16_t>(slot - 2));
             hero_mounts(t);
             anim_scripts_for(t, {0x08, 0x4A, 0x66}, true); // the animations the ride's end starts
             // The hero's mount of type $0C (the one it hops off differently) in one seed of three, by the
             // seed's index; the hop's sound request answers as a stub (it waits on the sound CPU's port).
             if (t.seed_index % 3 == 0) {
                 const uint16_t mount = static_cast<uint16_t>(6 + 2 * (t.rng_() % 23));
                 t.fix_wram_word(static_cast<uint16_t>(0x0512 + slot - 2), mount);
                 t.fix_wram_word(static_cast<uint16_t>(0x0D45 + mount), 0x0C);
             }
             t.fix_stub(lbl::CODE_BFFB2B, StubReturn::kRts);
         }},
};

} // namespace
} // namespace routine_sweep
