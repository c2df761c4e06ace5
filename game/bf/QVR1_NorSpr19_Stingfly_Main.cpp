// Main routine of sprite type $19, the wasp: X = twice the state word
// $1029 of the slot in CurrentSpriteSlot, Y = the slot, then a jump through
// the two-word state table at $BF:E0D7 to the active (CODE_BFE0DB) or the defeated
// (CODE_BFE111) routine, which takes over the sprite pass's long-call frame. Any
// other table word runs in the interpreter, as the console would run it.
//
// Described by its steps without block addresses: it yields only at its
// entry; the cycles are those of LDX $82, TXY, LDA $1029,X, ASL A, TAX and
// JMP ($E0D7,X), which lies at $BF:E0D4 right before its table.
//
// precision: effect
#include "recomp_labels.h"
#include "small_enemy_steps.h"

namespace QVR1_NorSpr19_Stingfly_Main_ns {

KIT_EFFECT_BODY(dispatch) {
    small_enemy::state_index(cpu, kf_.entry_addr);
    KIT_JMP_TABLE(0xBFE0D4, 0xE0D7, lbl::CODE_BFE0DB, lbl::CODE_BFE111); // JMP ($E0D7,X)
}

} // namespace QVR1_NorSpr19_Stingfly_Main_ns

int QVR1_NorSpr19_Stingfly_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr19_Stingfly_Main_M0X0", 0xBFE0CC, QVR1_NorSpr19_Stingfly_Main_ns::dispatch);
}
