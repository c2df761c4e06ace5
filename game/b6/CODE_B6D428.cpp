// State 7 of the minigame barrel: BarrelItemTimer = BarrelItemReload, state 1, and a jump into the
// item-cycling state CODE_B6D2E4 in the same frame (A = 1, X as it came).
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D437) fixes their length.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:D428  B9 39 11     LDA $1139,Y
//   $B6:D42B  99 05 11     STA $1105,Y
//   $B6:D42E  A9 01 00     LDA #$0001
//   $B6:D431  99 29 10     STA $1029,Y
//   $B6:D434  4C E4 D2     JMP $D2E4
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D428_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D428_M0X0", 0xB6D428);

    KIT_BLOCK(0xB6D428, kit_cycles(kW16, kW16, {0xB9, 0x99, 0xA9, 0x99, 0x4C}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6D428, 0x1139))); // $B6:D428  LDA $1139,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1105), cpu->a);                       // $B6:D42B  STA $1105,Y
    kit_lda16(cpu, 0x0001);                                              // $B6:D42E  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $B6:D431  STA $1029,Y
    KIT_JMP(lbl::CODE_B6D2E4, 0xB6D434);                                 // $B6:D434  JMP $D2E4
}
