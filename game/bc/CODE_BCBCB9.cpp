// Far off-screen check on the widened scanner window: as CODE_BCBCA2, with
// CODE_BCBC77 deciding. The bytes are reconstructed from the routine's steps.
//
// free bytes: none
// stated at: $BC:BCB9 block
// stated at: $BC:BCBF BEQ
// stated at: $BC:BCC1 block
// stated at: $BC:BCC1 JSR CODE_BCBC77
// stated at: $BC:BCC4 block
// stated at: $BC:BCC6 block
// stated at: $BC:BCC7 RTL
//
// precision: reconstructed
//
//   $BC:BCB9  AD 35 05     LDA $0535
//   $BC:BCBC  C9 02 00     CMP #$0002
//   $BC:BCBF  F0 F4        BEQ $BCB5
//   $BC:BCC1  20 77 BC     JSR $BC77
//   $BC:BCC4  B0 EB        BCS $BCB1
//   $BC:BCC6  18           CLC
//   $BC:BCC7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCBCB9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCBCB9_M0X0", 0xBCBCB9);

    KIT_BLOCK(0xBCBCB9, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0535)));       // $BC:BCB9  LDA $0535
    kit_cmp16(cpu, 0x0002);                                              // $BC:BCBC  CMP #$0002
    if (kit_branch(cpu, 0xBCBCB9, cpu->flag_z)) KIT_JMP(lbl::CODE_BCBCB5, 0xBCBCBF); // $BC:BCBF  BEQ $BCB5

    KIT_BLOCK(0xBCBCC1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCBC77, 0xBCBCC1);                                 // $BC:BCC1  JSR $BC77

    KIT_BLOCK(0xBCBCC4, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBCBCC4, cpu->flag_c)) KIT_JMP(lbl::CODE_BCBCB1, 0xBCBCC4); // $BC:BCC4  BCS $BCB1

    KIT_BLOCK(0xBCBCC6, kit_cycles(kW16, kW16, {0x18, 0x6B}));
    kit_clc(cpu);                                                        // $BC:BCC6  CLC
    KIT_RTL(0xBCBCC7);                                                   // $BC:BCC7  RTL
}
