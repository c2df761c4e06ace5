// Script callback: the state word $1029,X becomes $30.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:BBF8  A9 30 00     LDA #$0030
//   $BE:BBFB  9D 29 10     STA $1029,X
//   $BE:BBFE  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBBF8_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBBF8_M0X0", 0xBEBBF8);

    KIT_BLOCK(0xBEBBF8, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0030);                        // $BE:BBF8  LDA #$0030
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:BBFB  STA $1029,X
    KIT_RTL(0xBEBBFE);                             // $BE:BBFE  RTL
}
