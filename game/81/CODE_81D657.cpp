// State 7 of a credits object: the shared frame step, then the release
// once x ($0B19) is $0238 to $7FFF; no fade.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D657 block
// stated at: $81:D657 JSR CODE_81D680
// stated at: $81:D65A block
// stated at: $81:D65F block
// stated at: $81:D662 BCS CODE_81D68F
// stated at: $81:D664 block
// stated at: $81:D664 RTL
//
// precision: reconstructed
//
//   $81:D657  20 80 D6     JSR $D680
//   $81:D65A  BD 19 0B     LDA $0B19,X
//   $81:D65D  30 05        BMI $D664
//   $81:D65F  C9 38 02     CMP #$0238
//   $81:D662  B0 2B        BCS $D68F
//   $81:D664  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D657_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D657_M0X0", 0x81D657);

    KIT_BLOCK(0x81D657, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D680, 0x81D657);                                 // $81:D657  JSR $D680

    KIT_BLOCK(0x81D65A, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D65A, 0x0B19)));  // $81:D65A  LDA $0B19,X
    if (kit_branch(cpu, 0x81D65A, cpu->flag_n)) goto block_D664;         // $81:D65D  BMI $D664

    KIT_BLOCK(0x81D65F, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0238);                                              // $81:D65F  CMP #$0238
    if (kit_branch(cpu, 0x81D65F, cpu->flag_c)) KIT_JMP(lbl::CODE_81D68F, 0x81D662); // $81:D662  BCS $D68F

block_D664:
    KIT_BLOCK(0x81D664, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D664);                                                   // $81:D664  RTL
}
