// Step-script boss, run to the target: the contact test CODE_BFC6EE (carry
// not used), then the run step CODE_B6F006 (X = the boss on return); not
// there yet (carry clear): the long jump to Anim_Advance. Arrived (carry
// set, the boss standing on its target x): the sub-state on by one, the flip
// bit inverted, and the long jump to Anim_Start starts animation $1A9.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6E92A exactly.
//
// precision: effect
//
//   $B6:E90A  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E90E  20 06 F0     JSR $F006
//   $B6:E911  B0 04        BCS $E917
//   $B6:E913  5C E1 80 BE  JML $BE:80E1
//   $B6:E917  FE 2D 15     INC $152D,X
//   $B6:E91A  BD 69 0C     LDA $0C69,X
//   $B6:E91D  49 00 40     EOR #$4000
//   $B6:E920  9D 69 0C     STA $0C69,X
//   $B6:E923  A9 A9 01     LDA #$01A9
//   $B6:E926  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E90A_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(run_to_target) {
    const uint32_t e = kf_.entry_addr;
    B3_JSL(lbl::CODE_BFC6EE);
    B3_JSR(lbl::CODE_B6F006);
    if (!branch(cpu, e, cpu->flag_c)) B3_JML(lbl::Anim_Advance);
    inc_x(cpu, e, kSubState);
    lda_x(cpu, e, kAttr);
    eor_imm(cpu, e, 0x4000);
    sta_x(cpu, e, kAttr);
    lda_imm(cpu, e, 0x01A9);
    B3_JML(lbl::Anim_Start);
}

} // namespace CODE_B6E90A_ns

int CODE_B6E90A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E90A_M0X0", 0xB6E90A, CODE_B6E90A_ns::run_to_target);
}
