// Shellspit behaviour script, wait n: the wait counter $1375 takes the
// operand byte (high byte 0), state 1, Y moves past the operand and the run
// ends.
//
// Bytes reconstructed from the routine's steps; the block's length fixes the
// instruction lengths.
//
// free bytes: $B6:BDA4 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BDB6 BRA, not JMP (shortest)
// stated at: $B6:BDA4 block
//
// precision: reconstructed
//
//   $B6:BDA4  A6 82        LDX $82
//   $B6:BDA6  B9 00 00     LDA $0000,Y
//   $B6:BDA9  29 FF 00     AND #$00FF
//   $B6:BDAC  9D 75 13     STA $1375,X
//   $B6:BDAF  A9 01 00     LDA #$0001
//   $B6:BDB2  9D 29 10     STA $1029,X
//   $B6:BDB5  C8           INY
//   $B6:BDB6  80 D5        BRA $BD8D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BDA4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BDA4_M0X0", 0xB6BDA4);

    KIT_BLOCK(0xB6BDA4, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x29, 0x9D, 0xA9, 0x9D, 0xC8, 0x80}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BDA4, 0x82))); // $B6:BDA4  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BDA4, 0x0000))); // $B6:BDA6  LDA $0000,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:BDA9  AND #$00FF
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:BDAC  STA $1375,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:BDAF  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:BDB2  STA $1029,X
    kit_iny16(cpu);                                                      // $B6:BDB5  INY
    KIT_JMP(lbl::CODE_B6BD8D, 0xB6BDB6);                                 // $B6:BDB6  BRA $BD8D
}
