// Camera lock at the current position: both horizontal camera bounds
// $1B23 and $1B25 take the camera x $088B, and SpritePassFlags = 1 (the
// whole word), which stops the hero-tracking camera.
//
// Bytes reconstructed from the routine's steps; its single block and its
// end before $B6:FC84 fix the instruction lengths.
//
// free bytes: none
//
// precision: reconstructed
//
//   $B6:FC74  AD 8B 08     LDA $088B
//   $B6:FC77  8D 23 1B     STA $1B23
//   $B6:FC7A  8D 25 1B     STA $1B25
//   $B6:FC7D  A9 01 00     LDA #$0001
//   $B6:FC80  8D 29 19     STA $1929
//   $B6:FC83  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FC74_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FC74_M0X0", 0xB6FC74);

    KIT_BLOCK(0xB6FC74, kit_cycles(kW16, kW16, {0xAD, 0x8D, 0x8D, 0xA9, 0x8D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B))); // $B6:FC74  LDA $088B
    kit_wr16(cpu, kit_abs(cpu, 0x1B23), cpu->a);                   // $B6:FC77  STA $1B23
    kit_wr16(cpu, kit_abs(cpu, 0x1B25), cpu->a);                   // $B6:FC7A  STA $1B25
    kit_lda16(cpu, 0x0001);                                        // $B6:FC7D  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                   // $B6:FC80  STA $1929
    KIT_RTL(0xB6FC83);                                             // $B6:FC83  RTL
}
