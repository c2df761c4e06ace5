// State 6 of a credits object: the shared frame step, then by x ($0B19,
// bit 15 set meaning outside every band): $0238 or more releases the
// object; $0120 to $01DF fades the caption in; anything else does nothing.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D63C block
// stated at: $81:D63C JSR CODE_81D680
// stated at: $81:D63F block
// stated at: $81:D644 block
// stated at: $81:D647 BCS CODE_81D68F
// stated at: $81:D649 block
// stated at: $81:D64E block
// stated at: $81:D653 block
// stated at: $81:D653 JSR CODE_81D877
// stated at: $81:D656 block
// stated at: $81:D656 RTL
//
// precision: reconstructed
//
//   $81:D63C  20 80 D6     JSR $D680
//   $81:D63F  BD 19 0B     LDA $0B19,X
//   $81:D642  30 12        BMI $D656
//   $81:D644  C9 38 02     CMP #$0238
//   $81:D647  B0 46        BCS $D68F
//   $81:D649  C9 20 01     CMP #$0120
//   $81:D64C  90 08        BCC $D656
//   $81:D64E  C9 E0 01     CMP #$01E0
//   $81:D651  B0 03        BCS $D656
//   $81:D653  20 77 D8     JSR $D877
//   $81:D656  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D63C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D63C_M0X0", 0x81D63C);

    KIT_BLOCK(0x81D63C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D680, 0x81D63C);                                 // $81:D63C  JSR $D680

    KIT_BLOCK(0x81D63F, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D63F, 0x0B19)));  // $81:D63F  LDA $0B19,X
    if (kit_branch(cpu, 0x81D63F, cpu->flag_n)) goto block_D656;         // $81:D642  BMI $D656

    KIT_BLOCK(0x81D644, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0238);                                              // $81:D644  CMP #$0238
    if (kit_branch(cpu, 0x81D644, cpu->flag_c)) KIT_JMP(lbl::CODE_81D68F, 0x81D647); // $81:D647  BCS $D68F

    KIT_BLOCK(0x81D649, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0120);                                              // $81:D649  CMP #$0120
    if (kit_branch(cpu, 0x81D649, !cpu->flag_c)) goto block_D656;        // $81:D64C  BCC $D656

    KIT_BLOCK(0x81D64E, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x01E0);                                              // $81:D64E  CMP #$01E0
    if (kit_branch(cpu, 0x81D64E, cpu->flag_c)) goto block_D656;         // $81:D651  BCS $D656

    KIT_BLOCK(0x81D653, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D877, 0x81D653);                                 // $81:D653  JSR $D877

block_D656:
    KIT_BLOCK(0x81D656, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D656);                                                   // $81:D656  RTL
}
