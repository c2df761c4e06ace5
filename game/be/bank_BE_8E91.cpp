// Hero callback: the state word $1029,X becomes $17. Long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
// stated at: $BE:8E97 RTL
//
// precision: reconstructed
//
//   $BE:8E91  A9 17 00     LDA #$0017
//   $BE:8E94  9D 29 10     STA $1029,X
//   $BE:8E97  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_8E91_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_8E91_M0X0", 0xBE8E91);

    KIT_BLOCK(0xBE8E91, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x6B}));
    kit_lda16(cpu, 0x0017);                        // $BE:8E91  LDA #$0017
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:8E94  STA $1029,X
    KIT_RTL(0xBE8E97);                             // $BE:8E97  RTL
}
