// State 5 of a credits object: the shared frame step, then by x ($0B19,
// bit 15 set meaning outside every band): $0238 or more releases the
// object; below $0120 nothing; $0120 to $01DF fades the caption in and
// $01E0 to $0237 fades it out (the carry of the compare with $01E0 is
// the argument of `CODE_81D877`).
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D623 block
// stated at: $81:D623 JSR CODE_81D680
// stated at: $81:D626 block
// stated at: $81:D62B block
// stated at: $81:D62E BCS CODE_81D68F
// stated at: $81:D630 block
// stated at: $81:D635 block
// stated at: $81:D638 JSR CODE_81D877
// stated at: $81:D63B block
// stated at: $81:D63B RTL
//
// precision: reconstructed
//
//   $81:D623  20 80 D6     JSR $D680
//   $81:D626  BD 19 0B     LDA $0B19,X
//   $81:D629  30 10        BMI $D63B
//   $81:D62B  C9 38 02     CMP #$0238
//   $81:D62E  B0 5F        BCS $D68F
//   $81:D630  C9 20 01     CMP #$0120
//   $81:D633  90 06        BCC $D63B
//   $81:D635  C9 E0 01     CMP #$01E0
//   $81:D638  20 77 D8     JSR $D877
//   $81:D63B  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D623_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D623_M0X0", 0x81D623);

    KIT_BLOCK(0x81D623, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D680, 0x81D623);                                 // $81:D623  JSR $D680

    KIT_BLOCK(0x81D626, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D626, 0x0B19)));  // $81:D626  LDA $0B19,X
    if (kit_branch(cpu, 0x81D626, cpu->flag_n)) goto block_D63B;         // $81:D629  BMI $D63B

    KIT_BLOCK(0x81D62B, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0238);                                              // $81:D62B  CMP #$0238
    if (kit_branch(cpu, 0x81D62B, cpu->flag_c)) KIT_JMP(lbl::CODE_81D68F, 0x81D62E); // $81:D62E  BCS $D68F

    KIT_BLOCK(0x81D630, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0120);                                              // $81:D630  CMP #$0120
    if (kit_branch(cpu, 0x81D630, !cpu->flag_c)) goto block_D63B;        // $81:D633  BCC $D63B

    KIT_BLOCK(0x81D635, kit_cycles(kW16, kW16, {0xC9, 0x20}));
    kit_cmp16(cpu, 0x01E0);                                              // $81:D635  CMP #$01E0
    KIT_JSR(lbl::CODE_81D877, 0x81D638);                                 // $81:D638  JSR $D877

block_D63B:
    KIT_BLOCK(0x81D63B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D63B);                                                   // $81:D63B  RTL
}
