// Barrel cannon launched hero's animation: a hero on foot ($0512 of dp $84
// zero) gets animation $17 (Player_SetAnimation) and the barrel's $1139 =
// $0200, $1105 = 0; a riding hero: the barrel's $1029, $1375 and $13E9 and
// dp $84 and dp $82 pushed, CODE_B6F3F3 called, dp $82 and dp $84 pulled
// back, animation $22 through CODE_BE8092 while the hero still rides, and
// the three slot words pulled back. RTS.
//
// Bytes reconstructed from the routine's steps; its calls fix the lengths.
// gap: $BF:E884-$E886 before the next label CODE_BFE887: three bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:E834 BNE to the riding path over the on-foot path, which ends in its own RTS (shortest)
//
// precision: reconstructed
//
//   $BF:E82F  A4 84        LDY $84
//   $BF:E831  B9 12 05     LDA $0512,Y
//   $BF:E834  D0 13        BNE $E849
//   $BF:E836  A9 17 00     LDA #$0017
//   $BF:E839  22 A4 80 BE  JSL $BE:80A4
//   $BF:E83D  A6 82        LDX $82
//   $BF:E83F  A9 00 02     LDA #$0200
//   $BF:E842  9D 39 11     STA $1139,X
//   $BF:E845  9E 05 11     STZ $1105,X
//   $BF:E848  60           RTS
//   $BF:E849  A6 82        LDX $82
//   $BF:E84B  BD 29 10     LDA $1029,X
//   $BF:E84E  48           PHA
//   $BF:E84F  BD 75 13     LDA $1375,X
//   $BF:E852  48           PHA
//   $BF:E853  BD E9 13     LDA $13E9,X
//   $BF:E856  48           PHA
//   $BF:E857  A5 84        LDA $84
//   $BF:E859  48           PHA
//   $BF:E85A  A5 82        LDA $82
//   $BF:E85C  48           PHA
//   $BF:E85D  22 F3 F3 B6  JSL $B6:F3F3
//   $BF:E861  68           PLA
//   $BF:E862  85 82        STA $82
//   $BF:E864  68           PLA
//   $BF:E865  85 84        STA $84
//   $BF:E867  A6 84        LDX $84
//   $BF:E869  BC 12 05     LDY $0512,X
//   $BF:E86C  F0 07        BEQ $E875
//   $BF:E86E  A9 22 00     LDA #$0022
//   $BF:E871  22 92 80 BE  JSL $BE:8092
//   $BF:E875  A6 82        LDX $82
//   $BF:E877  68           PLA
//   $BF:E878  9D E9 13     STA $13E9,X
//   $BF:E87B  68           PLA
//   $BF:E87C  9D 75 13     STA $1375,X
//   $BF:E87F  68           PLA
//   $BF:E880  9D 29 10     STA $1029,X
//   $BF:E883  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE82F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE82F_M0X0", 0xBFE82F);

    KIT_BLOCK(0xBFE82F, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE82F, 0x84))); // $BF:E82F  LDY $84
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE82F, 0x0512))); // $BF:E831  LDA $0512,Y
    if (kit_branch(cpu, 0xBFE82F, !cpu->flag_z)) goto block_E849;        // $BF:E834  BNE $E849

    KIT_BLOCK(0xBFE836, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0017);                                              // $BF:E836  LDA #$0017
    KIT_JSL(lbl::Player_SetAnimation, 0xBFE839);                         // $BF:E839  JSL $BE:80A4

    KIT_BLOCK(0xBFE83D, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE83D, 0x82))); // $BF:E83D  LDX $82
    kit_lda16(cpu, 0x0200);                                              // $BF:E83F  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $BF:E842  STA $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), 0);                            // $BF:E845  STZ $1105,X
    KIT_RTS(0xBFE848);                                                   // $BF:E848  RTS

block_E849:
    KIT_BLOCK(0xBFE849, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0xBD, 0x48, 0xBD, 0x48, 0xA5, 0x48, 0xA5, 0x48, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE849, 0x82))); // $BF:E849  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE849, 0x1029))); // $BF:E84B  LDA $1029,X
    kit_pha16(cpu);                                                      // $BF:E84E  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE849, 0x1375))); // $BF:E84F  LDA $1375,X
    kit_pha16(cpu);                                                      // $BF:E852  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE849, 0x13E9))); // $BF:E853  LDA $13E9,X
    kit_pha16(cpu);                                                      // $BF:E856  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE849, 0x84))); // $BF:E857  LDA $84
    kit_pha16(cpu);                                                      // $BF:E859  PHA
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE849, 0x82)));        // $BF:E85A  LDA $82
    kit_pha16(cpu);                                                      // $BF:E85C  PHA
    KIT_JSL(lbl::CODE_B6F3F3, 0xBFE85D);                                 // $BF:E85D  JSL $B6:F3F3

    KIT_BLOCK(0xBFE861, kit_cycles(kW16, kW16, {0x68, 0x85, 0x68, 0x85, 0xA6, 0xBC, 0xF0}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:E861  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE861, 0x82), cpu->a);                // $BF:E862  STA $82
    kit_pla16<kNoFlags>(cpu);                                            // $BF:E864  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFE861, 0x84), cpu->a);                // $BF:E865  STA $84
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE861, 0x84))); // $BF:E867  LDX $84
    kit_ldy16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFE861, 0x0512))); // $BF:E869  LDY $0512,X
    if (kit_branch(cpu, 0xBFE861, cpu->flag_z)) goto block_E875;         // $BF:E86C  BEQ $E875

    KIT_BLOCK(0xBFE86E, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0022);                                              // $BF:E86E  LDA #$0022
    KIT_JSL(lbl::CODE_BE8092, 0xBFE871);                                 // $BF:E871  JSL $BE:8092

block_E875:
    KIT_BLOCK(0xBFE875, kit_cycles(kW16, kW16, {0xA6, 0x68, 0x9D, 0x68, 0x9D, 0x68, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE875, 0x82))); // $BF:E875  LDX $82
    kit_pla16<kNoFlags>(cpu);                                            // $BF:E877  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), cpu->a);                       // $BF:E878  STA $13E9,X
    kit_pla16<kNoFlags>(cpu);                                            // $BF:E87B  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:E87C  STA $1375,X
    kit_pla16(cpu);                                                      // $BF:E87F  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:E880  STA $1029,X
    KIT_RTS(0xBFE883);                                                   // $BF:E883  RTS
}
