// Main routine of sprite type $14, the breakable wall: X = twice the state
// word $1029 of the slot in CurrentSpriteSlot, Y = the slot, then the jump
// at $B6:C4D7 through the state table at $B6:C4DA (room for nine words) to
// one of the eight state routines, which takes over the sprite pass's
// long-call frame. Any other table word runs in the interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry.
//
// precision: effect
#include "recomp_labels.h"
#include "small_objects_ii_steps.h"

namespace CODE_B6C4CF_ns {

KIT_EFFECT_BODY(dispatch) {
    small_objects_ii::state_index(cpu, kf_.entry_addr);
    KIT_JMP_TABLE(0xB6C4D7, 0xC4DA, lbl::CODE_B6C4EC, lbl::CODE_B6C521, lbl::CODE_B6C522, lbl::CODE_B6C562,
                  lbl::CODE_B6C599, lbl::CODE_B6C62D, lbl::CODE_B6C638, lbl::CODE_B6C694); // JMP ($C4DA,X)
}

} // namespace CODE_B6C4CF_ns

int CODE_B6C4CF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6C4CF_M0X0", 0xB6C4CF, CODE_B6C4CF_ns::dispatch);
}
