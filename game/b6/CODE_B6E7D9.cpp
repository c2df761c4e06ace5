// Step-script boss sub-machine: while the controller slot's $1561 is 0 the camera leans toward the
// boss (CODE_B6FB74, which keeps X and Y); then it doubles the sub-state word $152D,Y and jumps
// through the 21-word table at $B6:E7EC (ROM data) to the state routine, which takes over the
// entry frame. The table words name the states in address order; any other word runs in the
// interpreter.
//
// Bytes reconstructed from the routine's steps; they reach the table at $B6:E7EC exactly, which
// puts the jump at $B6:E7E9.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:E7D9  BE ED 0D     LDX $0DED,Y
//   $B6:E7DC  BD 61 15     LDA $1561,X
//   $B6:E7DF  D0 03        BNE $E7E4
//   $B6:E7E1  20 74 FB     JSR $FB74
//   $B6:E7E4  B9 2D 15     LDA $152D,Y
//   $B6:E7E7  0A           ASL A
//   $B6:E7E8  AA           TAX
//   $B6:E7E9  7C EC E7     JMP ($E7EC,X)
//                          // targets CODE_B6E816 CODE_B6E826 CODE_B6E83C CODE_B6E87E CODE_B6E88C
//                          // targets CODE_B6E8C8 CODE_B6E8D0 CODE_B6E90A CODE_B6E92A CODE_B6E932
//                          // targets CODE_B6E996 CODE_B6E9B1 CODE_B6EA0A CODE_B6EA63 CODE_B6EA7B
//                          // targets CODE_B6EA7F CODE_B6EA94 CODE_B6EAA6 CODE_B6EAAA CODE_B6EB23
//                          // targets CODE_B6EB31
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E7D9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E7D9_M0X0", 0xB6E7D9);

    KIT_BLOCK(0xB6E7D9, kit_cycles(kW16, kW16, {0xBE, 0xBD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E7D9, 0x0DED))); // $B6:E7D9  LDX $0DED,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E7D9, 0x1561)));  // $B6:E7DC  LDA $1561,X
    if (kit_branch(cpu, 0xB6E7D9, !cpu->flag_z)) goto block_E7E4;        // $B6:E7DF  BNE $E7E4

    KIT_BLOCK(0xB6E7E1, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6FB74, 0xB6E7E1);                                 // $B6:E7E1  JSR $FB74

block_E7E4:
    KIT_BLOCK(0xB6E7E4, kit_cycles(kW16, kW16, {0xB9, 0x0A, 0xAA, 0x7C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E7E4, 0x152D))); // $B6:E7E4  LDA $152D,Y
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:E7E7  ASL A
    kit_tax16(cpu);                                                      // $B6:E7E8  TAX
    KIT_JMP_TABLE(0xB6E7E9, 0xE7EC, lbl::CODE_B6E816, lbl::CODE_B6E826, lbl::CODE_B6E83C, lbl::CODE_B6E87E, lbl::CODE_B6E88C, lbl::CODE_B6E8C8, lbl::CODE_B6E8D0, lbl::CODE_B6E90A, lbl::CODE_B6E92A, lbl::CODE_B6E932, lbl::CODE_B6E996, lbl::CODE_B6E9B1, lbl::CODE_B6EA0A, lbl::CODE_B6EA63, lbl::CODE_B6EA7B, lbl::CODE_B6EA7F, lbl::CODE_B6EA94, lbl::CODE_B6EAA6, lbl::CODE_B6EAAA, lbl::CODE_B6EB23, lbl::CODE_B6EB31); // $B6:E7E9  JMP ($E7EC,X)
}
