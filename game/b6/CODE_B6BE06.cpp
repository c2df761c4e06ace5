// Shellspit behaviour script, play $0180: as play $017F.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BE06 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BE06 block
// stated at: $B6:BE0E block
//
// precision: reconstructed
//
//   $B6:BE06  A6 82        LDX $82
//   $B6:BE08  A9 80 01     LDA #$0180
//   $B6:BE0B  20 17 BE     JSR $BE17
//   $B6:BE0E  A9 03 00     LDA #$0003
//   $B6:BE11  9D 29 10     STA $1029,X
//   $B6:BE14  4C 8D BD     JMP $BD8D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BE06_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BE06_M0X0", 0xB6BE06);

    KIT_BLOCK(0xB6BE06, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BE06, 0x82))); // $B6:BE06  LDX $82
    kit_lda16(cpu, 0x0180);                                              // $B6:BE08  LDA #$0180
    KIT_JSR(lbl::CODE_B6BE17, 0xB6BE0B);                                 // $B6:BE0B  JSR $BE17

    KIT_BLOCK(0xB6BE0E, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x4C}));
    kit_lda16(cpu, 0x0003);                                              // $B6:BE0E  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:BE11  STA $1029,X
    KIT_JMP(lbl::CODE_B6BD8D, 0xB6BE14);                                 // $B6:BE14  JMP $BD8D
}
