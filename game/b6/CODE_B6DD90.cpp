// Drop sub-machine, sub-state 6 (landing): while the boss is not on the
// ground (bit 0 of $12A5) it tail-jumps into shared state routine $70. On
// the first frame on the ground it shakes the screen ($0400), spawns the
// three landing sprites (init scripts $B5:8985 with a VRAM block, $B5:F993
// and $B5:F96B without), arms the 90-frame countdown $1375 and advances to
// sub-state 7. Spawn results are not used.
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: $B6:DDB3 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:DD97 block
// stated at: $B6:DD9A JSL CODE_BE96FA
// stated at: $B6:DD9E block
// stated at: $B6:DDA1 JSL CODE_B5804C
// stated at: $B6:DDA5 block
// stated at: $B6:DDA8 JSL CODE_B58000
// stated at: $B6:DDAC block
// stated at: $B6:DDAF JSL CODE_B58000
// stated at: $B6:DDB3 block
// stated at: $B6:DDBE RTL
// stated at: $B6:DDBF block
//
// precision: reconstructed
//
//   $B6:DD90  BB           TYX
//   $B6:DD91  BD A5 12     LDA $12A5,X
//   $B6:DD94  4A           LSR A
//   $B6:DD95  90 28        BCC $DDBF
//   $B6:DD97  A9 00 04     LDA #$0400
//   $B6:DD9A  22 FA 96 BE  JSL $BE:96FA
//   $B6:DD9E  A0 85 89     LDY #$8985
//   $B6:DDA1  22 4C 80 B5  JSL $B5:804C
//   $B6:DDA5  A0 93 F9     LDY #$F993
//   $B6:DDA8  22 00 80 B5  JSL $B5:8000
//   $B6:DDAC  A0 6B F9     LDY #$F96B
//   $B6:DDAF  22 00 80 B5  JSL $B5:8000
//   $B6:DDB3  A6 82        LDX $82
//   $B6:DDB5  A9 5A 00     LDA #$005A
//   $B6:DDB8  9D 75 13     STA $1375,X
//   $B6:DDBB  FE 2D 15     INC $152D,X
//   $B6:DDBE  6B           RTL
//   $B6:DDBF  A9 70 00     LDA #$0070
//   $B6:DDC2  5C 75 F1 BF  JML $BF:F175
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DD90_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DD90_M0X0", 0xB6DD90);

    KIT_BLOCK(0xB6DD90, kit_cycles(kW16, kW16, {0xBB, 0xBD, 0x4A, 0x90}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:DD90  TYX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DD90, 0x12A5))); // $B6:DD91  LDA $12A5,X
    kit_lsr_a16<kFlagC>(cpu);                                            // $B6:DD94  LSR A
    if (kit_branch(cpu, 0xB6DD90, !cpu->flag_c)) goto block_DDBF;        // $B6:DD95  BCC $DDBF

    KIT_BLOCK(0xB6DD97, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0400);                                              // $B6:DD97  LDA #$0400
    KIT_JSL(lbl::CODE_BE96FA, 0xB6DD9A);                                 // $B6:DD9A  JSL $BE:96FA

    KIT_BLOCK(0xB6DD9E, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8985);                                              // $B6:DD9E  LDY #$8985
    KIT_JSL(lbl::CODE_B5804C, 0xB6DDA1);                                 // $B6:DDA1  JSL $B5:804C

    KIT_BLOCK(0xB6DDA5, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF993);                                              // $B6:DDA5  LDY #$F993
    KIT_JSL(lbl::CODE_B58000, 0xB6DDA8);                                 // $B6:DDA8  JSL $B5:8000

    KIT_BLOCK(0xB6DDAC, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0xF96B);                                              // $B6:DDAC  LDY #$F96B
    KIT_JSL(lbl::CODE_B58000, 0xB6DDAF);                                 // $B6:DDAF  JSL $B5:8000

    KIT_BLOCK(0xB6DDB3, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xFE, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6DDB3, 0x82))); // $B6:DDB3  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x005A);                                    // $B6:DDB5  LDA #$005A
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:DDB8  STA $1375,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:DDBB  INC $152D,X
    KIT_RTL(0xB6DDBE);                                                   // $B6:DDBE  RTL

block_DDBF:
    KIT_BLOCK(0xB6DDBF, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0070);                                              // $B6:DDBF  LDA #$0070
    KIT_JML(lbl::Player_CallStateRoutine_Far, 0xB6DDC2);                 // $B6:DDC2  JML $BF:F175
}
