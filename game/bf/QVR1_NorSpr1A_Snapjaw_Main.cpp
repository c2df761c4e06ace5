// Main routine of sprite type $1A, the small crocodile: X = twice the state word
// $1029 of the slot in CurrentSpriteSlot, Y = the slot, then a jump through
// the two-word state table at $BF:E065 to the active (CODE_BFE069) or the defeated
// (CODE_BFE0BE) routine, which takes over the sprite pass's long-call frame. Any
// other table word runs in the interpreter, as the console would run it.
//
// Described by its steps without block addresses: it yields only at its
// entry; the cycles are those of LDX $82, TXY, LDA $1029,X, ASL A, TAX and
// JMP ($E065,X), which lies at $BF:E062 right before its table.
//
// precision: effect
#include "recomp_labels.h"
#include "small_enemy_steps.h"

namespace QVR1_NorSpr1A_Snapjaw_Main_ns {

KIT_EFFECT_BODY(dispatch) {
    small_enemy::state_index(cpu, kf_.entry_addr);
    KIT_JMP_TABLE(0xBFE062, 0xE065, lbl::CODE_BFE069, lbl::CODE_BFE0BE); // JMP ($E065,X)
}

} // namespace QVR1_NorSpr1A_Snapjaw_Main_ns

int QVR1_NorSpr1A_Snapjaw_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr1A_Snapjaw_Main_M0X0", 0xBFE05A, QVR1_NorSpr1A_Snapjaw_Main_ns::dispatch);
}
