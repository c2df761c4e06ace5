// Sweep rules of bank $BF: the main routines of sprite types $03 and $2D,
// whose turn is the placement-aware off-screen checks of bank $BD (and, for
// type $03, the self-removal CODE_BDF6A9). Both are reached from the sprite
// type dispatch's JSL on the sprite pass's turn of a slot and return by RTL.
#include "sweep_fixers.h"

namespace routine_sweep {
namespace {

constexpr const char* kCheckMain =
    "a sprite main reached from the sprite type dispatch's JSL on the sprite pass's turn of its slot: the current "
    "sprite's world (support_world_at: D = 0, DB = $80, a slot of either sprite pass in DP $82 (sweep_pass_slot: "
    "both type dispatches reach these mains), its placement entry, the entrances and nodes as the pass has them) for the off-screen check and placement handling of bank $BD it runs; the "
    "dispatches run the main with D = 0 on its slot's turn, no other slot or direct page";

const RuleFile kRules{
    {.label = "QVR1_NorSpr03_FreeMovementDebugEnemy_Main",
     .why = "as kCheckMain; the marked sprite MarkedSpriteSlot ($1E45) this slot in one seed of two, as the debug "
            "selection (CODE_BCADBF, CODE_BCADDB) steps it to the main slots of type 3",
     .jsl = true,
     .fix =
         [](RoutineSweep& t, Entry& e) {
             const uint16_t slot = sweep_pass_slot(t);
             support_world_at(t, e, slot);
             if (t.seed_index % 2 && slot <= 0x32) {
                 t.fix_wram_word(0x1E45, slot);
                 t.fix_wram_word(static_cast<uint16_t>(0x0D45 + slot), 3);
             }
         }},
    {.label = "QVR1_NorSpr2D_UnknownSprite_Main",
     .why = kCheckMain,
     .jsl = true,
     .fix = [](RoutineSweep& t, Entry& e) { support_world_at(t, e, sweep_pass_slot(t)); }},
};

} // namespace
} // namespace routine_sweep
