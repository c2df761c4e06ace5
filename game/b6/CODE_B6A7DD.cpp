// Life balloon at rest: X = CurrentSpriteSlot; the balloon's lives $145D = A, its vertical speed
// $0EF1 and acceleration $13E9 cleared, state 1 (the float) from the next frame on, moving only by
// its horizontal speed.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A7EF) fixes their length.
// free bytes: $B6:A7DD-$A7DE LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:A7DD  A6 82        LDX $82
//   $B6:A7DF  9D 5D 14     STA $145D,X
//   $B6:A7E2  9E F1 0E     STZ $0EF1,X
//   $B6:A7E5  9E E9 13     STZ $13E9,X
//   $B6:A7E8  A9 01 00     LDA #$0001
//   $B6:A7EB  9D 29 10     STA $1029,X
//   $B6:A7EE  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A7DD_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A7DD_M0X0", 0xB6A7DD);

    KIT_BLOCK(0xB6A7DD, kit_cycles(kW16, kW16, {0xA6, 0x9D, 0x9E, 0x9E, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A7DD, 0x82))); // $B6:A7DD  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:A7DF  STA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:A7E2  STZ $0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $B6:A7E5  STZ $13E9,X
    kit_lda16(cpu, 0x0001);                                              // $B6:A7E8  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:A7EB  STA $1029,X
    KIT_RTL(0xB6A7EE);                                                   // $B6:A7EE  RTL
}
