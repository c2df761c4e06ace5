// Shellspit behaviour script, play $017F: the animation starts at the script
// animation rate (CODE_B6BE17), state 3, and the run ends.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BD94 $82 direct page, not absolute $0082 (shortest)
// free bytes: $B6:BDA2 BRA, not JMP (shortest)
// stated at: $B6:BD94 block
// stated at: $B6:BD9C block
//
// precision: reconstructed
//
//   $B6:BD94  A6 82        LDX $82
//   $B6:BD96  A9 7F 01     LDA #$017F
//   $B6:BD99  20 17 BE     JSR $BE17
//   $B6:BD9C  A9 03 00     LDA #$0003
//   $B6:BD9F  9D 29 10     STA $1029,X
//   $B6:BDA2  80 E9        BRA $BD8D
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BD94_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BD94_M0X0", 0xB6BD94);

    KIT_BLOCK(0xB6BD94, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BD94, 0x82))); // $B6:BD94  LDX $82
    kit_lda16(cpu, 0x017F);                                              // $B6:BD96  LDA #$017F
    KIT_JSR(lbl::CODE_B6BE17, 0xB6BD99);                                 // $B6:BD99  JSR $BE17

    KIT_BLOCK(0xB6BD9C, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x80}));
    kit_lda16(cpu, 0x0003);                                              // $B6:BD9C  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:BD9F  STA $1029,X
    KIT_JMP(lbl::CODE_B6BD8D, 0xB6BDA2);                                 // $B6:BDA2  BRA $BD8D
}
