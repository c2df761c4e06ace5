// Item display state 1, the first fall: the ground step; on a landing the Y speed becomes $0500
// (upward) and the state word goes up by one; then the hero-contact test CODE_B6D4F7.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D4DB) fixes their length.
// free bytes: $B6:D4D9-$D4DA BRA $D4F7 over JMP (shortest)
//
// precision: reconstructed
//
//   $B6:D4CA  22 CD D8 BF  JSL $BF:D8CD
//   $B6:D4CE  90 27        BCC $D4F7
//   $B6:D4D0  A9 00 05     LDA #$0500
//   $B6:D4D3  9D F1 0E     STA $0EF1,X
//   $B6:D4D6  FE 29 10     INC $1029,X
//   $B6:D4D9  80 1C        BRA $D4F7
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D4CA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D4CA_M0X0", 0xB6D4CA);

    KIT_BLOCK(0xB6D4CA, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFD8CD, 0xB6D4CA);                                 // $B6:D4CA  JSL $BF:D8CD

    KIT_BLOCK(0xB6D4CE, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D4CE, !cpu->flag_c)) KIT_JMP(lbl::CODE_B6D4F7, 0xB6D4CE); // $B6:D4CE  BCC $D4F7

    KIT_BLOCK(0xB6D4D0, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xFE, 0x80}));
    kit_lda16<kNoFlags>(cpu, 0x0500);                                    // $B6:D4D0  LDA #$0500
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:D4D3  STA $0EF1,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x1029));                              // $B6:D4D6  INC $1029,X
    KIT_JMP(lbl::CODE_B6D4F7, 0xB6D4D9);                                 // $B6:D4D9  BRA $D4F7
}
