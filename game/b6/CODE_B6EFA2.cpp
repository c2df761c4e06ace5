// Boss dash, sub-state 1 (outward run): the braking step CODE_B6EFEC,
// DashFrameCount $14C5 + 1; when the x speed is 0 or its sign differs from
// DashStartSpeed $13E9 the run turns (the sub-state on by one, DashTurnFlag
// $14F9 - 1); the boss moves without an arena limit
// (Sprite_ApplyVelocity_Map), Anim_Advance, and the long jump to the contact
// test CODE_BFC6EE ends the frame.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6EFC4 exactly.
//
// precision: effect
//
//   $B6:EFA2  BB           TYX
//   $B6:EFA3  20 EC EF     JSR $EFEC
//   $B6:EFA6  FE C5 14     INC $14C5,X
//   $B6:EFA9  BD 89 0E     LDA $0E89,X
//   $B6:EFAC  F0 05        BEQ $EFB3
//   $B6:EFAE  5D E9 13     EOR $13E9,X
//   $B6:EFB1  10 06        BPL $EFB9
//   $B6:EFB3  FE 2D 15     INC $152D,X
//   $B6:EFB6  DE F9 14     DEC $14F9,X
//   $B6:EFB9  20 90 93     JSR $9390
//   $B6:EFBC  22 E1 80 BE  JSL $BE:80E1
//   $B6:EFC0  5C EE C6 BF  JML $BF:C6EE
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EFA2_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(outward) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    B3_JSR(lbl::CODE_B6EFEC);
    inc_x(cpu, e, kW14C5);
    lda_x(cpu, e, kXSpeed);
    bool turn = branch(cpu, e, cpu->flag_z);
    if (!turn) {
        eor_x(cpu, e, kW13E9);
        turn = !branch(cpu, e, !cpu->flag_n);
    }
    if (turn) {
        inc_x(cpu, e, kSubState);
        dec_x(cpu, e, kW14F9);
    }
    B3_JSR(lbl::Sprite_ApplyVelocity_Map);
    B3_JSL(lbl::Anim_Advance);
    B3_JML(lbl::CODE_BFC6EE);
}

} // namespace CODE_B6EFA2_ns

int CODE_B6EFA2_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EFA2_M0X0", 0xB6EFA2, CODE_B6EFA2_ns::outward);
}
