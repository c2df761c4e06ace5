// Main routine of sprite type $68, Boulderback: X = twice the state word
// $1029 of the slot in CurrentSpriteSlot, Y = the slot, then a jump through
// the two-word state table at $B6:C23E to the normal state (CODE_B6C242) or
// the lights-on state (CODE_B6C27E), which takes over the sprite pass's
// long-call frame. Any other table word runs in the interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry; the JMP ($C23E,X) stands right before its table, at $B6:C23B.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"

namespace CODE_B6C233_ns {

KIT_EFFECT_BODY(dispatch) {
    small_objects_ii::state_index(cpu, kf_.entry_addr);
    KIT_JMP_TABLE(0xB6C23B, 0xC23E, lbl::CODE_B6C242, lbl::CODE_B6C27E); // JMP ($C23E,X)
}

} // namespace CODE_B6C233_ns

int CODE_B6C233_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C233_M0X0", 0xB6C233, CODE_B6C233_ns::dispatch);
}
