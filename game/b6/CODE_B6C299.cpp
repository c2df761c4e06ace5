// Main routine of sprite type $25, the oil drum: X = twice the state word
// $1029 of the slot in CurrentSpriteSlot, Y = the slot, then a jump through
// the two-word state table at $B6:C2A4 to the standing routine
// (CODE_B6C2A8) or the knocked routine (CODE_B6C2C4), which takes over the
// sprite pass's long-call frame. Any other table word runs in the
// interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry; the JMP ($C2A4,X) stands right before its table, at $B6:C2A1.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"

namespace CODE_B6C299_ns {

KIT_EFFECT_BODY(dispatch) {
    small_objects_ii::state_index(cpu, kf_.entry_addr);
    KIT_JMP_TABLE(0xB6C2A1, 0xC2A4, lbl::CODE_B6C2A8, lbl::CODE_B6C2C4); // JMP ($C2A4,X)
}

} // namespace CODE_B6C299_ns

int CODE_B6C299_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C299_M0X0", 0xB6C299, CODE_B6C299_ns::dispatch);
}
