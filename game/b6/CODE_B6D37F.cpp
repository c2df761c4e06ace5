// State 2 of the minigame barrel, the aim: waits until the controller's signal word is exactly 1;
// then x speed = (controller x - barrel x) x 16 (16 bits), y speed 0, BarrelMoveTimer = 15, state
// + 1. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D3A9) fixes their length;
// loading 0 for the y speed is a guess that fills it.
// free bytes: $B6:D388 DEC A for the step's +1/-1 within the extent (shortest)
//
// precision: reconstructed
//
//   $B6:D37F  BB           TYX
//   $B6:D380  BC 75 13     LDY $1375,X
//   $B6:D383  B9 09 12     LDA $1209,Y
//   $B6:D386  F0 20        BEQ $D3A8
//   $B6:D388  3A           DEC A
//   $B6:D389  D0 1D        BNE $D3A8
//   $B6:D38B  B9 19 0B     LDA $0B19,Y
//   $B6:D38E  38           SEC
//   $B6:D38F  FD 19 0B     SBC $0B19,X
//   $B6:D392  0A           ASL A
//   $B6:D393  0A           ASL A
//   $B6:D394  0A           ASL A
//   $B6:D395  0A           ASL A
//   $B6:D396  9D 89 0E     STA $0E89,X
//   $B6:D399  A9 00 00     LDA #$0000
//   $B6:D39C  9D F1 0E     STA $0EF1,X
//   $B6:D39F  A9 0F 00     LDA #$000F
//   $B6:D3A2  9D F9 14     STA $14F9,X
//   $B6:D3A5  FE 29 10     INC $1029,X
//   $B6:D3A8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D37F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D37F_M0X0", 0xB6D37F);

    KIT_BLOCK(0xB6D37F, kit_cycles(kW16, kW16, {0xBB, 0xBC, 0xB9, 0xF0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D37F  TYX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D37F, 0x1375))); // $B6:D380  LDY $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D37F, 0x1209)));  // $B6:D383  LDA $1209,Y
    if (kit_branch(cpu, 0xB6D37F, cpu->flag_z)) goto block_D3A8;         // $B6:D386  BEQ $D3A8

    KIT_BLOCK(0xB6D388, kit_cycles(kW16, kW16, {0x3A, 0xD0}));
    kit_dec_a16(cpu);                                                    // $B6:D388  DEC A
    if (kit_branch(cpu, 0xB6D388, !cpu->flag_z)) goto block_D3A8;        // $B6:D389  BNE $D3A8

    KIT_BLOCK(0xB6D38B, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x0A, 0x0A, 0x0A, 0x0A, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xFE}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D38B, 0x0B19))); // $B6:D38B  LDA $0B19,Y
    kit_sec(cpu);                                                        // $B6:D38E  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D38B, 0x0B19))); // $B6:D38F  SBC $0B19,X
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D392  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D393  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:D394  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:D395  ASL A
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:D396  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:D399  LDA #$0000
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:D39C  STA $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x000F);                                    // $B6:D39F  LDA #$000F
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:D3A2  STA $14F9,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D3A5  INC $1029,X

block_D3A8:
    KIT_BLOCK(0xB6D3A8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D3A8);                                                   // $B6:D3A8  RTL
}
