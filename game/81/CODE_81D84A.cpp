// Sub-state 1 of state 16, the walk off: the slot's state routine
// ($152D), the script tick, and from x ($0B19) $0220 on (unsigned) the
// removal of the object through `CODE_81D894`, which returns for it.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: $81:D856 $82 direct page, not absolute $0082 (shortest)
// free bytes: $81:D85E-$D862 BCC $D863 over JMP $D894, not one branch: the stated addresses fix the length (stated)
// stated at: $81:D84A block
// stated at: $81:D84E JSL Player_CallStateRoutine_Far
// stated at: $81:D852 block
// stated at: $81:D852 JSL CODE_81D8E4
// stated at: $81:D856 block
// stated at: $81:D85E BCC $D863
// stated at: $81:D860 block
// stated at: $81:D860 JMP CODE_81D894
// stated at: $81:D863 block
// stated at: $81:D863 RTL
//
// precision: reconstructed
//
//   $81:D84A  BB           TYX
//   $81:D84B  BD 2D 15     LDA $152D,X
//   $81:D84E  22 75 F1 BF  JSL $BF:F175
//   $81:D852  22 E4 D8 81  JSL $81:D8E4
//   $81:D856  A6 82        LDX $82
//   $81:D858  BD 19 0B     LDA $0B19,X
//   $81:D85B  C9 20 02     CMP #$0220
//   $81:D85E  90 03        BCC $D863
//   $81:D860  4C 94 D8     JMP $D894
//   $81:D863  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D84A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D84A_M0X0", 0x81D84A);

    KIT_BLOCK(0x81D84A, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x22}));
    kit_tyx16<kNoFlags>(cpu);                                            // $81:D84A  TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D84A, 0x152D)));  // $81:D84B  LDA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0x81D84E);                 // $81:D84E  JSL $BF:F175

    KIT_BLOCK(0x81D852, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81D8E4, 0x81D852);                                 // $81:D852  JSL $81:D8E4

    KIT_BLOCK(0x81D856, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D856, 0x82))); // $81:D856  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D856, 0x0B19))); // $81:D858  LDA $0B19,X
    kit_cmp16(cpu, 0x0220);                                              // $81:D85B  CMP #$0220
    if (kit_branch(cpu, 0x81D856, !cpu->flag_c)) goto block_D863;        // $81:D85E  BCC $D863

    KIT_BLOCK(0x81D860, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_81D894, 0x81D860);                                 // $81:D860  JMP $D894

block_D863:
    KIT_BLOCK(0x81D863, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D863);                                                   // $81:D863  RTL
}
