// Sub-state 2 of state 15: the slot's state routine ($152D), the script
// tick; below x $0120 it moves to sub-state 3, stops (x velocity 0) and
// starts script $E834. No fade.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and exits fix the instruction lengths.
//
// free bytes: $81:D7A2 $82 direct page, not absolute $0082 (shortest)
// stated at: $81:D796 block
// stated at: $81:D79A JSL Player_CallStateRoutine_Far
// stated at: $81:D79E block
// stated at: $81:D79E JSL CODE_81D8E4
// stated at: $81:D7A2 block
// stated at: $81:D7AA BCS $D7B9
// stated at: $81:D7AC block
// stated at: $81:D7B5 JSL CODE_81D8CB
// stated at: $81:D7B9 block
// stated at: $81:D7B9 RTL
//
// precision: reconstructed
//
//   $81:D796  BB           TYX
//   $81:D797  BD 2D 15     LDA $152D,X
//   $81:D79A  22 75 F1 BF  JSL $BF:F175
//   $81:D79E  22 E4 D8 81  JSL $81:D8E4
//   $81:D7A2  A6 82        LDX $82
//   $81:D7A4  BD 19 0B     LDA $0B19,X
//   $81:D7A7  C9 20 01     CMP #$0120
//   $81:D7AA  B0 0D        BCS $D7B9
//   $81:D7AC  FE 61 15     INC $1561,X
//   $81:D7AF  9E 89 0E     STZ $0E89,X
//   $81:D7B2  A9 34 E8     LDA #$E834
//   $81:D7B5  22 CB D8 81  JSL $81:D8CB
//   $81:D7B9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81D796_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81D796_M0X0", 0x81D796);

    KIT_BLOCK(0x81D796, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x22}));
    kit_tyx16<kNoFlags>(cpu);                                            // $81:D796  TYX
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D796, 0x152D)));  // $81:D797  LDA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0x81D79A);                 // $81:D79A  JSL $BF:F175

    KIT_BLOCK(0x81D79E, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_81D8E4, 0x81D79E);                                 // $81:D79E  JSL $81:D8E4

    KIT_BLOCK(0x81D7A2, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xB0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81D7A2, 0x82))); // $81:D7A2  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x81D7A2, 0x0B19))); // $81:D7A4  LDA $0B19,X
    kit_cmp16(cpu, 0x0120);                                              // $81:D7A7  CMP #$0120
    if (kit_branch(cpu, 0x81D7A2, cpu->flag_c)) goto block_D7B9;         // $81:D7AA  BCS $D7B9

    KIT_BLOCK(0x81D7AC, kit_cycles(kW16, kW16, {0xFE, 0x9E, 0xA9, 0x22}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1561));                    // $81:D7AC  INC $1561,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $81:D7AF  STZ $0E89,X
    kit_lda16(cpu, 0xE834);                                              // $81:D7B2  LDA #$E834
    KIT_JSL(lbl::CODE_81D8CB, 0x81D7B5);                                 // $81:D7B5  JSL $81:D8CB

block_D7B9:
    KIT_BLOCK(0x81D7B9, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0x81D7B9);                                                   // $81:D7B9  RTL
}
