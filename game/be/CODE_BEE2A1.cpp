// Script callback: the state word $1029,X becomes 2. Long return.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:E2A1  A9 02 00     LDA #$0002
//   $BE:E2A4  9D 29 10     STA $1029,X
//   $BE:E2A7  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEE2A1_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEE2A1_M0X0", 0xBEE2A1);

    KIT_BLOCK(0xBEE2A1, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0002);                        // $BE:E2A1  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:E2A4  STA $1029,X
    KIT_RTL(0xBEE2A7);                             // $BE:E2A7  RTL
}
