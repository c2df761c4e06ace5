// Release of the sprite attached to the active hero (Y = its slot offset):
// the slot named by its word at $0512 + (Y - 2) gets state 4 when SceneMode
// is 3, else state 1. As on the console, the word is not tested for 0: with
// no attached sprite the state word of slot offset 0 is written. RTS with Y
// changed.
//
// Bytes reconstructed from the routine's steps; its block starts and call sites
// fix every instruction length.
//
// extent: $B6:F795-$F7AF, the routine's stated addresses
// free bytes: $B6:F79B $32 direct page, not absolute $0032 (shortest)
// stated at: $B6:F7A2 block
// stated at: $B6:F7A9 block
//
// precision: reconstructed
//
//   $B6:F795  88           DEY
//   $B6:F796  88           DEY
//   $B6:F797  B9 12 05     LDA $0512,Y
//   $B6:F79A  A8           TAY
//   $B6:F79B  A5 32        LDA $32
//   $B6:F79D  C9 03 00     CMP #$0003
//   $B6:F7A0  D0 07        BNE $F7A9
//   $B6:F7A2  A9 04 00     LDA #$0004
//   $B6:F7A5  99 29 10     STA $1029,Y
//   $B6:F7A8  60           RTS
//   $B6:F7A9  A9 01 00     LDA #$0001
//   $B6:F7AC  99 29 10     STA $1029,Y
//   $B6:F7AF  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F795_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F795_M0X0", 0xB6F795);

    KIT_BLOCK(0xB6F795, kit_cycles(kW16, kW16, {0x88, 0x88, 0xB9, 0xA8, 0xA5, 0xC9, 0xD0}));
    kit_dey16<kNoFlags>(cpu);                                            // $B6:F795  DEY
    kit_dey16<kNoFlags>(cpu);                                            // $B6:F796  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F795, 0x0512))); // $B6:F797  LDA $0512,Y
    kit_tay16<kNoFlags>(cpu);                                            // $B6:F79A  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6F795, 0x32))); // $B6:F79B  LDA $32
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0003);                             // $B6:F79D  CMP #$0003
    if (kit_branch(cpu, 0xB6F795, !cpu->flag_z)) goto block_F7A9;        // $B6:F7A0  BNE $F7A9

    KIT_BLOCK(0xB6F7A2, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x60}));
    kit_lda16(cpu, 0x0004);                                              // $B6:F7A2  LDA #$0004
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:F7A5  STA $1029,Y
    KIT_RTS(0xB6F7A8);                                                   // $B6:F7A8  RTS

block_F7A9:
    KIT_BLOCK(0xB6F7A9, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x60}));
    kit_lda16(cpu, 0x0001);                                              // $B6:F7A9  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:F7AC  STA $1029,Y
    KIT_RTS(0xB6F7AF);                                                   // $B6:F7AF  RTS
}
