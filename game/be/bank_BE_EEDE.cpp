// Script callback: the sub-state $152D,X becomes 2. Long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:EEDE  A9 02 00     LDA #$0002
//   $BE:EEE1  9D 2D 15     STA $152D,X
//   $BE:EEE4  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EEDE_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EEDE_M0X0", 0xBEEEDE);

    KIT_BLOCK(0xBEEEDE, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0002);                        // $BE:EEDE  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a); // $BE:EEE1  STA $152D,X
    KIT_RTL(0xBEEEE4);                             // $BE:EEE4  RTL
}
