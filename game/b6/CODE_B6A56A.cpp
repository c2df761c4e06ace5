// Minecart: the second-spark countdown. Only while $14C5,X equals $14F9,X
// and $145D,X is not 0: it counts down, and the call that reaches 0 clears
// the pose offset $1341,X and spawns the second spark (CODE_B6A58D, Y =
// $C619, A = $0011). X = the cart on return.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:A56A $B6:A58A $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:A56A block
// stated at: $B6:A574 block
// stated at: $B6:A579 block
// stated at: $B6:A57E block
// stated at: $B6:A587 JSR CODE_B6A58D
// stated at: $B6:A58A block
// stated at: $B6:A58C block
// stated at: $B6:A58C RTS
//
// precision: reconstructed
//
//   $B6:A56A  A6 82        LDX $82
//   $B6:A56C  BD C5 14     LDA $14C5,X
//   $B6:A56F  DD F9 14     CMP $14F9,X
//   $B6:A572  D0 18        BNE $A58C
//   $B6:A574  BD 5D 14     LDA $145D,X
//   $B6:A577  F0 13        BEQ $A58C
//   $B6:A579  DE 5D 14     DEC $145D,X
//   $B6:A57C  D0 0E        BNE $A58C
//   $B6:A57E  9E 41 13     STZ $1341,X
//   $B6:A581  A0 19 C6     LDY #$C619
//   $B6:A584  A9 11 00     LDA #$0011
//   $B6:A587  20 8D A5     JSR $A58D
//   $B6:A58A  A6 82        LDX $82
//   $B6:A58C  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A56A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A56A_M0X0", 0xB6A56A);

    KIT_BLOCK(0xB6A56A, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xDD, 0xD0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A56A, 0x82))); // $B6:A56A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A56A, 0x14C5))); // $B6:A56C  LDA $14C5,X
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A56A, 0x14F9)));  // $B6:A56F  CMP $14F9,X
    if (kit_branch(cpu, 0xB6A56A, !cpu->flag_z)) goto block_A58C;        // $B6:A572  BNE $A58C

    KIT_BLOCK(0xB6A574, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A574, 0x145D)));  // $B6:A574  LDA $145D,X
    if (kit_branch(cpu, 0xB6A574, cpu->flag_z)) goto block_A58C;         // $B6:A577  BEQ $A58C

    KIT_BLOCK(0xB6A579, kit_cycles(kW16, kW16, {0xDE, 0xD0}));
    kit_dec16(cpu, kit_abs_x(cpu, 0x145D));                              // $B6:A579  DEC $145D,X
    if (kit_branch(cpu, 0xB6A579, !cpu->flag_z)) goto block_A58C;        // $B6:A57C  BNE $A58C

    KIT_BLOCK(0xB6A57E, kit_cycles(kW16, kW16, {0x9E, 0xA0, 0xA9, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1341), 0);                            // $B6:A57E  STZ $1341,X
    kit_ldy16<kNoFlags>(cpu, 0xC619);                                    // $B6:A581  LDY #$C619
    kit_lda16(cpu, 0x0011);                                              // $B6:A584  LDA #$0011
    KIT_JSR(lbl::CODE_B6A58D, 0xB6A587);                                 // $B6:A587  JSR $A58D

    KIT_BLOCK(0xB6A58A, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A58A, 0x82)));        // $B6:A58A  LDX $82

block_A58C:
    KIT_BLOCK(0xB6A58C, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xB6A58C);                                                   // $B6:A58C  RTS
}
