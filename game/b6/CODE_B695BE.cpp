// Small flier movement script, set vertical speed: $14F9,X = the word operand; the next command in
// the same call.
//
// Bytes reconstructed from the routine's steps; its block addresses and call sites fix the
// instruction lengths.
//
// free bytes: $B6:95BE $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:95BE block
//
// precision: reconstructed
//
//   $B6:95BE  A6 82        LDX $82
//   $B6:95C0  B9 00 00     LDA $0000,Y
//   $B6:95C3  9D F9 14     STA $14F9,X
//   $B6:95C6  C8           INY
//   $B6:95C7  C8           INY
//   $B6:95C8  4C 3C 95     JMP $953C
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B695BE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B695BE_M0X0", 0xB695BE);

    KIT_BLOCK(0xB695BE, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x9D, 0xC8, 0xC8, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB695BE, 0x82))); // $B6:95BE  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB695BE, 0x0000))); // $B6:95C0  LDA $0000,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:95C3  STA $14F9,X
    kit_iny16<kNoFlags>(cpu);                                            // $B6:95C6  INY
    kit_iny16(cpu);                                                      // $B6:95C7  INY
    KIT_JMP(lbl::CODE_B6953C, 0xB695C8);                                 // $B6:95C8  JMP $953C
}
