// State 8 of a credits object: the shared frame step, then by x ($0B19,
// bit 15 set meaning outside every band): $0238 or more releases the
// object; $01E0 to $0237 fades the caption out; anything else does
// nothing. Every path ends in the lone RTL `CODE_81D67F`, the last one by
// running on into it.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: none
// stated at: $81:D665 block
// stated at: $81:D665 JSR CODE_81D680
// stated at: $81:D668 block
// stated at: $81:D66D block
// stated at: $81:D670 BCS CODE_81D68F
// stated at: $81:D672 block
// stated at: $81:D677 block
// stated at: $81:D67C block
// stated at: $81:D67C JSR CODE_81D877
//
// precision: reconstructed
//
//   $81:D665  20 80 D6     JSR $D680
//   $81:D668  BD 19 0B     LDA $0B19,X
//   $81:D66B  30 12        BMI $D67F
//   $81:D66D  C9 38 02     CMP #$0238
//   $81:D670  B0 1D        BCS $D68F
//   $81:D672  C9 20 01     CMP #$0120
//   $81:D675  90 08        BCC $D67F
//   $81:D677  C9 E0 01     CMP #$01E0
//   $81:D67A  90 03        BCC $D67F
//   $81:D67C  20 77 D8     JSR $D877
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D665_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D665_M0X0", 0x81D665);

    KIT_BLOCK(0x81D665, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D680, 0x81D665);                                 // $81:D665  JSR $D680

    KIT_BLOCK(0x81D668, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D668, 0x0B19)));  // $81:D668  LDA $0B19,X
    if (kit_branch(cpu, 0x81D668, cpu->flag_n)) KIT_JMP(lbl::CODE_81D67F, 0x81D66B); // $81:D66B  BMI $D67F

    KIT_BLOCK(0x81D66D, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0x0238);                                              // $81:D66D  CMP #$0238
    if (kit_branch(cpu, 0x81D66D, cpu->flag_c)) KIT_JMP(lbl::CODE_81D68F, 0x81D670); // $81:D670  BCS $D68F

    KIT_BLOCK(0x81D672, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x0120);                                              // $81:D672  CMP #$0120
    if (kit_branch(cpu, 0x81D672, !cpu->flag_c)) KIT_JMP(lbl::CODE_81D67F, 0x81D675); // $81:D675  BCC $D67F

    KIT_BLOCK(0x81D677, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16(cpu, 0x01E0);                                              // $81:D677  CMP #$01E0
    if (kit_branch(cpu, 0x81D677, !cpu->flag_c)) KIT_JMP(lbl::CODE_81D67F, 0x81D67A); // $81:D67A  BCC $D67F

    KIT_BLOCK(0x81D67C, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_81D877, 0x81D67C);                                 // $81:D67C  JSR $D877
    KIT_JMP(lbl::CODE_81D67F, 0x81D67C);                                 // falls into $81:D67F
}
