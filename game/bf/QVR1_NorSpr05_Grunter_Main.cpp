// Main routine of sprite type $05, the basic reptile grunt: X = twice the
// state word $1029 of the slot in CurrentSpriteSlot, Y = the slot, then a
// jump through the four-word state table at $BF:F0EE to the active
// (CODE_BFF0F6), knocked-out (CODE_BFF12C), waiting (CODE_BFF13B) or dormant
// (CODE_BFF150) routine, which takes over the sprite pass's long-call frame.
// The state word is used without a range check: any other table word runs
// in the interpreter, as the console would run it.
//
// Described by its steps without block addresses: it yields only at its
// entry; the cycles are those of LDX $82, TXY, LDA $1029,X, ASL A, TAX and
// JMP ($F0EE,X), which lies at $BF:F0EB right before its table.
//
// precision: effect
#include "recomp_labels.h"
#include "small_enemy_steps.h"

namespace QVR1_NorSpr05_Grunter_Main_ns {

KIT_EFFECT_BODY(dispatch) {
    small_enemy::state_index(cpu, kf_.entry_addr);
    KIT_JMP_TABLE(0xBFF0EB, 0xF0EE, lbl::CODE_BFF0F6, lbl::CODE_BFF12C, lbl::CODE_BFF13B,
                  lbl::CODE_BFF150); // JMP ($F0EE,X)
}

} // namespace QVR1_NorSpr05_Grunter_Main_ns

int QVR1_NorSpr05_Grunter_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr05_Grunter_Main_M0X0", 0xBFF0E3, QVR1_NorSpr05_Grunter_Main_ns::dispatch);
}
