// State 3 of the minigame barrel: with a display, its saved frame (SavedItemFrame) = its frame and
// its blink countdown $1105 = $40; without one the barrel's own $1105 = $40. State + 1. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D3CA) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D3A9  BE E9 13     LDX $13E9,Y
//   $B6:D3AC  F0 11        BEQ $D3BF
//   $B6:D3AE  BD 11 0D     LDA $0D11,X
//   $B6:D3B1  9D F9 14     STA $14F9,X
//   $B6:D3B4  A9 40 00     LDA #$0040
//   $B6:D3B7  9D 05 11     STA $1105,X
//   $B6:D3BA  BB           TYX
//   $B6:D3BB  FE 29 10     INC $1029,X
//   $B6:D3BE  6B           RTL
//   $B6:D3BF  BB           TYX
//   $B6:D3C0  A9 40 00     LDA #$0040
//   $B6:D3C3  9D 05 11     STA $1105,X
//   $B6:D3C6  FE 29 10     INC $1029,X
//   $B6:D3C9  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D3A9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D3A9_M0X0", 0xB6D3A9);

    KIT_BLOCK(0xB6D3A9, kit_cycles(kW16, kW16, {0xBE, 0xF0}));
    kit_ldx16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D3A9, 0x13E9))); // $B6:D3A9  LDX $13E9,Y
    if (kit_branch(cpu, 0xB6D3A9, cpu->flag_z)) goto block_D3BF;         // $B6:D3AC  BEQ $D3BF

    KIT_BLOCK(0xB6D3AE, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA9, 0x9D, 0xBB, 0xFE, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D3AE, 0x0D11))); // $B6:D3AE  LDA $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:D3B1  STA $14F9,X
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $B6:D3B4  LDA #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $B6:D3B7  STA $1105,X
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D3BA  TYX
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D3BB  INC $1029,X
    KIT_RTL(0xB6D3BE);                                                   // $B6:D3BE  RTL

block_D3BF:
    KIT_BLOCK(0xB6D3BF, kit_cycles(kW16, kW16, {0xBB, 0xA9, 0x9D, 0xFE, 0x6B}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:D3BF  TYX
    kit_lda16<kNoFlags>(cpu, 0x0040);                                    // $B6:D3C0  LDA #$0040
    kit_wr16(cpu, kit_abs_x(cpu, 0x1105), cpu->a);                       // $B6:D3C3  STA $1105,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D3C6  INC $1029,X
    KIT_RTL(0xB6D3C9);                                                   // $B6:D3C9  RTL
}
