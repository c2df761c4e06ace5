// Main routine of sprite type $07, the second hero's hat: X = twice the
// state word $1029 of the slot in CurrentSpriteSlot, Y = the slot, then a
// jump through the three-word state table at $BF:EF75 to the entry state
// (CODE_BFEF7B), the rise-and-fall state (CODE_BFEF87) or the ground state
// (CODE_BFEFB5), which takes over the sprite pass's long-call frame. Any
// other table word runs in the interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry; the cycles are those of LDX $82, TXY, LDA $1029,X, ASL A, TAX and
// JMP ($EF75,X), which lies at $BF:EF72 right before its table.
//
// precision: effect
#include "recomp_labels.h"
#include "small_enemy_steps.h"

namespace QVR1_NorSpr07_PipsHat_Main_ns {

KIT_EFFECT_BODY(dispatch) {
    small_enemy::state_index(cpu, kf_.entry_addr);
    KIT_JMP_TABLE(0xBFEF72, 0xEF75, lbl::CODE_BFEF7B, lbl::CODE_BFEF87, lbl::CODE_BFEFB5); // JMP ($EF75,X)
}

} // namespace QVR1_NorSpr07_PipsHat_Main_ns

int QVR1_NorSpr07_PipsHat_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr07_PipsHat_Main_M0X0", 0xBFEF6A, QVR1_NorSpr07_PipsHat_Main_ns::dispatch);
}
