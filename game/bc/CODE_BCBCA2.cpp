// Far off-screen check on the scanner window: in the flush pass
// (SpritePassCountdown = 2) the sprite goes at once through CODE_BCBCB5;
// otherwise CODE_BCBC63 decides, and outside hands the sprite to the
// placement handling through CODE_BCBCB1. The bytes are reconstructed from
// the routine's steps.
//
// precision: instruction
//
//   $BC:BCA2  AD 35 05     LDA $0535
//   $BC:BCA5  C9 02 00     CMP #$0002
//   $BC:BCA8  F0 0B        BEQ $BCB5
//   $BC:BCAA  20 63 BC     JSR $BC63
//   $BC:BCAD  B0 02        BCS $BCB1
//   $BC:BCAF  18           CLC
//   $BC:BCB0  6B           RTL
#include "recomp_labels.h"
#include "wram/sprite_physics.h"

int CODE_BCBCA2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBCA2_M0X0", 0xBCBCA2);

    KIT_BLOCK(0xBCBCA2, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::SpritePassCountdown)));  // LDA $0535
    kit_cmp16(cpu, 0x0002);                                                  // CMP #$0002
    if (cpu->flag_z) {                                                       // BEQ $BCB5
        kit_charge_branch(cpu, 0xBCBCA2);
        KIT_JMP(lbl::CODE_BCBCB5, 0xBCBCA8);
    }

    KIT_BLOCK(0xBCBCAA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCBC63, 0xBCBCAA);                                     // JSR $BC63

    KIT_BLOCK(0xBCBCAD, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {                                                       // BCS $BCB1
        kit_charge_branch(cpu, 0xBCBCAD);
        KIT_JMP(lbl::CODE_BCBCB1, 0xBCBCAD);
    }

    KIT_BLOCK(0xBCBCAF, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                            // CLC
    KIT_RTL(0xBCBCB0);                                                       // RTL
}
