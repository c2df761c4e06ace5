// Shellspit behaviour script, rate: the script animation rate $145D takes
// the operand word; Y moves past it and the run goes on.
//
// Bytes reconstructed from the routine's steps; the block's length fixes the
// instruction lengths.
//
// free bytes: $B6:BDF9 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BDF9 block
//
// precision: reconstructed
//
//   $B6:BDF9  A6 82        LDX $82
//   $B6:BDFB  B9 00 00     LDA $0000,Y
//   $B6:BDFE  9D 5D 14     STA $145D,X
//   $B6:BE01  C8           INY
//   $B6:BE02  C8           INY
//   $B6:BE03  4C 73 BD     JMP $BD73
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BDF9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BDF9_M0X0", 0xB6BDF9);

    KIT_BLOCK(0xB6BDF9, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x9D, 0xC8, 0xC8, 0x4C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BDF9, 0x82))); // $B6:BDF9  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6BDF9, 0x0000))); // $B6:BDFB  LDA $0000,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:BDFE  STA $145D,X
    kit_iny16<kNoFlags>(cpu);                                            // $B6:BE01  INY
    kit_iny16(cpu);                                                      // $B6:BE02  INY
    KIT_JMP(lbl::CODE_B6BD73, 0xB6BE03);                                 // $B6:BE03  JMP $BD73
}
