// Boss dash, sub-state 2 (return): the braking step CODE_B6EFEC,
// DashFrameCount $14C5 - 1, then the move within the arena and the target
// test CODE_B6F012. Not there: Anim_Advance and the long jump to the contact
// test CODE_BFC6EE. Reached or passed: the sub-state on by one, x = BossTargetX
// $0FC1, DashFrameCount = 0, and the long jump to Anim_Start restarts the
// animation $10D1 now playing (no contact test in that frame).
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6EFEB exactly.
//
// precision: effect
//
//   $B6:EFC4  BB           TYX
//   $B6:EFC5  20 EC EF     JSR $EFEC
//   $B6:EFC8  DE C5 14     DEC $14C5,X
//   $B6:EFCB  20 12 F0     JSR $F012
//   $B6:EFCE  B0 08        BCS $EFD8
//   $B6:EFD0  22 E1 80 BE  JSL $BE:80E1
//   $B6:EFD4  5C EE C6 BF  JML $BF:C6EE
//   $B6:EFD8  FE 2D 15     INC $152D,X
//   $B6:EFDB  BD C1 0F     LDA $0FC1,X
//   $B6:EFDE  9D 19 0B     STA $0B19,X
//   $B6:EFE1  9E C5 14     STZ $14C5,X
//   $B6:EFE4  BD D1 10     LDA $10D1,X
//   $B6:EFE7  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EFC4_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(return_run) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    B3_JSR(lbl::CODE_B6EFEC);
    dec_x(cpu, e, kW14C5);
    B3_JSR(lbl::CODE_B6F012);
    if (!branch(cpu, e, cpu->flag_c)) {
        B3_JSL(lbl::Anim_Advance);
        B3_JML(lbl::CODE_BFC6EE);
    }
    inc_x(cpu, e, kSubState);
    lda_x(cpu, e, kTargetX);
    sta_x(cpu, e, kX);
    stz_x(cpu, e, kW14C5);
    lda_x(cpu, e, kAnimNumber);
    B3_JML(lbl::Anim_Start);
}

} // namespace CODE_B6EFC4_ns

int CODE_B6EFC4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EFC4_M0X0", 0xB6EFC4, CODE_B6EFC4_ns::return_run);
}
