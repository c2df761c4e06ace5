// Free slot search of the map screen body: the first slot offset from $0004
// to $0032 whose type word ($0D45 + Y) is 0, in Y with Z set; none free: Y =
// $0034 with Z cleared (REP #$02). A = 0 and C = 1 either way; 20 + 17n
// cycles for n occupied slots passed, 422 when none is free.
//
// stated at: $80:E695 block
// stated at: $80:E695 LDA
// stated at: $80:E69B block
// stated at: $80:E6A0 block
// stated at: $80:E6A0 INY
// stated at: $80:E6A7 block
// stated at: $80:E6A9 block
// stated at: $80:E6A9 RTS
//
// precision: instruction
//
//   $80:E695  A9 00 00     LDA #$0000  // cycles 6
//   $80:E698  A0 04 00     LDY #$0004
//   $80:E69B  D9 45 0D     CMP $0D45,Y  // cycles 7
//   $80:E69E  F0 09        BEQ $E6A9
//   $80:E6A0  C8           INY  // cycles 9
//   $80:E6A1  C8           INY
//   $80:E6A2  C0 34 00     CPY #$0034
//   $80:E6A5  D0 F4        BNE $E69B
//   $80:E6A7  C2 02        REP #$02  // cycles 3
//   $80:E6A9  60           RTS  // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80E695_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80E695_M0X0", 0x80E695);

    KIT_BLOCK(0x80E695, kit_cycles(kW16, kW16, {0xA9, 0xA0}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                   // $80:E695  LDA #$0000
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                   // $80:E698  LDY #$0004

block_E69B:
    KIT_BLOCK(0x80E69B, kit_cycles(kW16, kW16, {0xD9, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80E69B, 0x0D45))); // $80:E69B  CMP $0D45,Y
    if (kit_branch(cpu, 0x80E69B, cpu->flag_z)) goto block_E6A9;        // $80:E69E  BEQ $E6A9

    KIT_BLOCK(0x80E6A0, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC0, 0xD0}));
    kit_iny16<kNoFlags>(cpu);                                           // $80:E6A0  INY
    kit_iny16<kNoFlags>(cpu);                                           // $80:E6A1  INY
    kit_cpy16(cpu, 0x0034);                                             // $80:E6A2  CPY #$0034
    if (kit_branch(cpu, 0x80E6A0, !cpu->flag_z)) goto block_E69B;       // $80:E6A5  BNE $E69B

    KIT_BLOCK(0x80E6A7, kit_cycles(kW16, kW16, {0xC2}));
    kit_rep(cpu, 0x02);                                                 // $80:E6A7  REP #$02

block_E6A9:
    KIT_BLOCK(0x80E6A9, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80E6A9);                                                  // $80:E6A9  RTS
}
