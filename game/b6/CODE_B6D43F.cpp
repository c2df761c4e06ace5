// State 9 of the minigame barrel, the pick: the controller's signal word exactly 1 sets state 2
// (no touch test); otherwise a touch of the active hero (Sprite_ComputeHitbox, CODE_BBA574 with
// mask 1) writes the barrel's slot offset into the signal word. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D466) fixes their length.
// free bytes: $B6:D445 DEC A for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:D45C-$D45D LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D43F  BE 75 13     LDX $1375,Y
//   $B6:D442  BD 09 12     LDA $1209,X
//   $B6:D445  3A           DEC A
//   $B6:D446  D0 07        BNE $D44F
//   $B6:D448  A9 02 00     LDA #$0002
//   $B6:D44B  99 29 10     STA $1029,Y
//   $B6:D44E  6B           RTL
//   $B6:D44F  22 D5 A4 BB  JSL $BB:A4D5
//   $B6:D453  A9 01 00     LDA #$0001
//   $B6:D456  22 74 A5 BB  JSL $BB:A574
//   $B6:D45A  90 09        BCC $D465
//   $B6:D45C  A6 82        LDX $82
//   $B6:D45E  BC 75 13     LDY $1375,X
//   $B6:D461  8A           TXA
//   $B6:D462  99 09 12     STA $1209,Y
//   $B6:D465  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D43F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D43F_M0X0", 0xB6D43F);

    KIT_BLOCK(0xB6D43F, kit_cycles(kW16, kW16, {0xBE, 0xBD, 0x3A, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D43F, 0x1375))); // $B6:D43F  LDX $1375,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D43F, 0x1209))); // $B6:D442  LDA $1209,X
    kit_dec_a16(cpu);                                                    // $B6:D445  DEC A
    if (kit_branch(cpu, 0xB6D43F, !cpu->flag_z)) goto block_D44F;        // $B6:D446  BNE $D44F

    KIT_BLOCK(0xB6D448, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x6B}));
    kit_lda16(cpu, 0x0002);                                              // $B6:D448  LDA #$0002
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:D44B  STA $1029,Y
    KIT_RTL(0xB6D44E);                                                   // $B6:D44E  RTL

block_D44F:
    KIT_BLOCK(0xB6D44F, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xB6D44F);                        // $B6:D44F  JSL $BB:A4D5

    KIT_BLOCK(0xB6D453, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $B6:D453  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xB6D456);                                 // $B6:D456  JSL $BB:A574

    KIT_BLOCK(0xB6D45A, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D45A, !cpu->flag_c)) goto block_D465;        // $B6:D45A  BCC $D465

    KIT_BLOCK(0xB6D45C, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0x8A, 0x99}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D45C, 0x82))); // $B6:D45C  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D45C, 0x1375))); // $B6:D45E  LDY $1375,X
    kit_txa16(cpu);                                                      // $B6:D461  TXA
    kit_wr16(cpu, kit_abs_y(cpu, 0x1209), cpu->a);                       // $B6:D462  STA $1209,Y

block_D465:
    KIT_BLOCK(0xB6D465, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D465);                                                   // $B6:D465  RTL
}
