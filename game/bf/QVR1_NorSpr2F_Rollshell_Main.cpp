// Main routine of sprite type $2F, the walking enemy with knock-back: X =
// twice the state word $1029 of the slot in CurrentSpriteSlot, Y = the
// slot, then a jump through the five-word state table at $BF:EFC9 to the
// walking (CODE_BFEFD3), defeated (CODE_BFEFE7), start (CODE_BFEFF6), light
// gravity (CODE_BFF005) or knock-back (CODE_BFF01F) routine, which takes
// over the sprite pass's long-call frame. The state word is used without a
// range check: any other table word runs in the interpreter.
//
// Described by its steps without block addresses: it yields only at its
// entry; the cycles are those of LDX $82, TXY, LDA $1029,X, ASL A, TAX and
// JMP ($EFC9,X), which lies at $BF:EFC6 right before its table.
//
// precision: effect
#include "recomp_labels.h"
#include "small_enemy_steps.h"

namespace QVR1_NorSpr2F_Rollshell_Main_ns {

KIT_EFFECT_BODY(dispatch) {
    small_enemy::state_index(cpu, kf_.entry_addr);
    KIT_JMP_TABLE(0xBFEFC6, 0xEFC9, lbl::CODE_BFEFD3, lbl::CODE_BFEFE7, lbl::CODE_BFEFF6, lbl::CODE_BFF005,
                  lbl::CODE_BFF01F); // JMP ($EFC9,X)
}

} // namespace QVR1_NorSpr2F_Rollshell_Main_ns

int QVR1_NorSpr2F_Rollshell_Main_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "QVR1_NorSpr2F_Rollshell_Main_M0X0", 0xBFEFBE,
                          QVR1_NorSpr2F_Rollshell_Main_ns::dispatch);
}
