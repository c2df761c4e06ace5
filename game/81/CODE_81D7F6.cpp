// Sub-state 4 of state 15, the walk off: the slot's state routine
// ($152D), the script tick, and from x ($0B19) $0220 on (unsigned) the
// removal of the object through `CODE_81D894`, which returns for it.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: $81:D802 $82 direct page, not absolute $0082 (shortest)
// stated at: $81:D7F6 block
// stated at: $81:D7FA JSL Player_CallStateRoutine_Far
// stated at: $81:D7FE block
// stated at: $81:D7FE JSL CODE_81D8E4
// stated at: $81:D802 block
// stated at: $81:D80A BCC $D80F
// stated at: $81:D80C block
// stated at: $81:D80C JMP CODE_81D894
// stated at: $81:D80F block
// stated at: $81:D80F RTL
//
// precision: reconstructed
//
//   $81:D7F6  BB           TYX
//   $81:D7F7  BD 2D 15     LDA $152D,X
//   $81:D7FA  22 75 F1 BF  JSL $BF:F175
//   $81:D7FE  22 E4 D8 81  JSL $81:D8E4
//   $81:D802  A6 82        LDX $82
//   $81:D804  BD 19 0B     LDA $0B19,X
//   $81:D807  C9 20 02     CMP #$0220
//   $81:D80A  90 03        BCC $D80F
//   $81:D80C  4C 94 D8     JMP $D894
//   $81:D80F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D7F6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D7F6_M0X0", 0x81D7F6);

    KIT_BLOCK(0x81D7F6, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x22}));
    kit_tyx16<kNoFlags>(cpu);                                            // $81:D7F6  TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D7F6, 0x152D)));  // $81:D7F7  LDA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0x81D7FA);                 // $81:D7FA  JSL $BF:F175

    KIT_BLOCK(0x81D7FE, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81D8E4, 0x81D7FE);                                 // $81:D7FE  JSL $81:D8E4

    KIT_BLOCK(0x81D802, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D802, 0x82))); // $81:D802  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D802, 0x0B19))); // $81:D804  LDA $0B19,X
    kit_cmp16(cpu, 0x0220);                                              // $81:D807  CMP #$0220
    if (kit_branch(cpu, 0x81D802, !cpu->flag_c)) goto block_D80F;        // $81:D80A  BCC $D80F

    KIT_BLOCK(0x81D80C, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_81D894, 0x81D80C);                                 // $81:D80C  JMP $D894

block_D80F:
    KIT_BLOCK(0x81D80F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D80F);                                                   // $81:D80F  RTL
}
