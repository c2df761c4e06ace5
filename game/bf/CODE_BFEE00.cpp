// Vertical rope, state 0 (set-up): home x $1375 = x, speed-approach index
// $11D5 = 2, x speed = target speed, one draw-list append; then state 1
// ($152D = 1, or any value but 2, which increments 0 to 1) or state 4
// ($152D = 2).
//
// Bytes reconstructed from the routine's steps; its block and call-site
// addresses fix the instruction lengths.
//
// free bytes: $BF:EE16 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:EE00 block
// stated at: $BF:EE16 block
// stated at: $BF:EE20 block
// stated at: $BF:EE25 block
// stated at: $BF:EE29 block
// stated at: $BF:EE30 block
//
// precision: reconstructed
//
//   $BF:EE00  B9 19 0B     LDA $0B19,Y
//   $BF:EE03  99 75 13     STA $1375,Y
//   $BF:EE06  BB           TYX
//   $BF:EE07  A9 02 00     LDA #$0002
//   $BF:EE0A  99 D5 11     STA $11D5,Y
//   $BF:EE0D  BD 25 0F     LDA $0F25,X
//   $BF:EE10  9D 89 0E     STA $0E89,X
//   $BF:EE13  20 B7 EE     JSR $EEB7
//   $BF:EE16  A6 82        LDX $82
//   $BF:EE18  BD 2D 15     LDA $152D,X
//   $BF:EE1B  C9 01 00     CMP #$0001
//   $BF:EE1E  F0 09        BEQ $EE29
//   $BF:EE20  C9 02 00     CMP #$0002
//   $BF:EE23  F0 0B        BEQ $EE30
//   $BF:EE25  FE 29 10     INC $1029,X
//   $BF:EE28  6B           RTL
//   $BF:EE29  A9 01 00     LDA #$0001
//   $BF:EE2C  9D 29 10     STA $1029,X
//   $BF:EE2F  6B           RTL
//   $BF:EE30  A9 04 00     LDA #$0004
//   $BF:EE33  9D 29 10     STA $1029,X
//   $BF:EE36  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEE00_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEE00_M0X0", 0xBFEE00);

    KIT_BLOCK(0xBFEE00, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xBB, 0xA9, 0x99, 0xBD, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFEE00, 0x0B19))); // $BF:EE00  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $BF:EE03  STA $1375,Y
    kit_tyx16<kNoFlags>(cpu);                                            // $BF:EE06  TYX
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $BF:EE07  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x11D5), cpu->a);                       // $BF:EE0A  STA $11D5,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEE00, 0x0F25)));  // $BF:EE0D  LDA $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:EE10  STA $0E89,X
    KIT_JSR(lbl::CODE_BFEEB7, 0xBFEE13);                                 // $BF:EE13  JSR $EEB7

    KIT_BLOCK(0xBFEE16, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xC9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFEE16, 0x82))); // $BF:EE16  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEE16, 0x152D))); // $BF:EE18  LDA $152D,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0001);                             // $BF:EE1B  CMP #$0001
    if (kit_branch(cpu, 0xBFEE16, cpu->flag_z)) goto block_EE29;         // $BF:EE1E  BEQ $EE29

    KIT_BLOCK(0xBFEE20, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BF:EE20  CMP #$0002
    if (kit_branch(cpu, 0xBFEE20, cpu->flag_z)) goto block_EE30;         // $BF:EE23  BEQ $EE30

    KIT_BLOCK(0xBFEE25, kit_cycles(kW16, kW16, {0xFE, 0x6B}));
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $BF:EE25  INC $1029,X
    KIT_RTL(0xBFEE28);                                                   // $BF:EE28  RTL

block_EE29:
    KIT_BLOCK(0xBFEE29, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0001);                                              // $BF:EE29  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:EE2C  STA $1029,X
    KIT_RTL(0xBFEE2F);                                                   // $BF:EE2F  RTL

block_EE30:
    KIT_BLOCK(0xBFEE30, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0004);                                              // $BF:EE30  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:EE33  STA $1029,X
    KIT_RTL(0xBFEE36);                                                   // $BF:EE36  RTL
}
