// Main routine of sprite type $28, the oil fire: X = twice the state word
// $1029 of the slot in CurrentSpriteSlot, Y = the slot, then a jump through
// the two-word state table at $B6:C2DF to the creation routine
// (CODE_B6C2E3) or the burning routine (CODE_B6C313), which takes over the
// sprite pass's long-call frame. Any other table word runs in the
// interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry; the JMP ($C2DF,X) stands right before its table, at $B6:C2DC.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"

namespace CODE_B6C2D4_ns {

KIT_EFFECT_BODY(dispatch) {
    small_objects_ii::state_index(cpu, kf_.entry_addr);
    KIT_JMP_TABLE(0xB6C2DC, 0xC2DF, lbl::CODE_B6C2E3, lbl::CODE_B6C313); // JMP ($C2DF,X)
}

} // namespace CODE_B6C2D4_ns

int CODE_B6C2D4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C2D4_M0X0", 0xB6C2D4, CODE_B6C2D4_ns::dispatch);
}
