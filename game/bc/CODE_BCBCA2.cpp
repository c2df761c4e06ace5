// Far off-screen check on the scanner window: in the flush pass
// (SpritePassCountdown = 2) the sprite goes at once through CODE_BCBCB5;
// otherwise CODE_BCBC63 decides, and outside hands the sprite to the
// placement handling through CODE_BCBCB1. The bytes are reconstructed from
// the routine's steps.
//
// free bytes: none
// stated at: $BC:BCA2 block
// stated at: $BC:BCA8 BEQ
// stated at: $BC:BCAA block
// stated at: $BC:BCAA JSR CODE_BCBC63
// stated at: $BC:BCAD block
// stated at: $BC:BCAF block
// stated at: $BC:BCB0 RTL
//
// precision: reconstructed
//
//   $BC:BCA2  AD 35 05     LDA $0535
//   $BC:BCA5  C9 02 00     CMP #$0002
//   $BC:BCA8  F0 0B        BEQ $BCB5
//   $BC:BCAA  20 63 BC     JSR $BC63
//   $BC:BCAD  B0 02        BCS $BCB1
//   $BC:BCAF  18           CLC
//   $BC:BCB0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBCA2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBCA2_M0X0", 0xBCBCA2);

    KIT_BLOCK(0xBCBCA2, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));       // $BC:BCA2  LDA $0535
    kit_cmp16(cpu, 0x0002);                                              // $BC:BCA5  CMP #$0002
    if (kit_branch(cpu, 0xBCBCA2, cpu->flag_z)) KIT_JMP(lbl::CODE_BCBCB5, 0xBCBCA8); // $BC:BCA8  BEQ $BCB5

    KIT_BLOCK(0xBCBCAA, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCBC63, 0xBCBCAA);                                 // $BC:BCAA  JSR $BC63

    KIT_BLOCK(0xBCBCAD, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBCBCAD, cpu->flag_c)) KIT_JMP(lbl::CODE_BCBCB1, 0xBCBCAD); // $BC:BCAD  BCS $BCB1

    KIT_BLOCK(0xBCBCAF, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BC:BCAF  CLC
    KIT_RTL(0xBCBCB0);                                                   // $BC:BCB0  RTL
}
