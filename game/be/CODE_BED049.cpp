// Script callback: the state word $1029,X becomes 2.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:D049  A9 02 00     LDA #$0002
//   $BE:D04C  9D 29 10     STA $1029,X
//   $BE:D04F  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BED049_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BED049_M0X0", 0xBED049);

    KIT_BLOCK(0xBED049, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0002);                        // $BE:D049  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:D04C  STA $1029,X
    KIT_RTL(0xBED04F);                             // $BE:D04F  RTL
}
