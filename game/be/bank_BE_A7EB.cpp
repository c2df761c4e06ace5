// Script callback sending the hero upward: vertical speed $0700 ($0EF1,X,
// replaced), then sound effect $5F through Sound_QueueSFX_Alt2_Far.
//
// Bytes reconstructed from the routine's steps; the return address the
// call pushes ($A7F7) and the family's addresses fix their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:A7EB  A9 00 07     LDA #$0700
//   $BE:A7EE  9D F1 0E     STA $0EF1,X
//   $BE:A7F1  A9 5F 00     LDA #$005F
//   $BE:A7F4  22 27 FB BF  JSL $BF:FB27
//   $BE:A7F8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A7EB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A7EB_M0X0", 0xBEA7EB);

    KIT_BLOCK(0xBEA7EB, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0700);                // $BE:A7EB  LDA #$0700
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);   // $BE:A7EE  STA $0EF1,X
    kit_lda16(cpu, 0x005F);                          // $BE:A7F1  LDA #$005F
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBEA7F4); // $BE:A7F4  JSL $BF:FB27

    KIT_BLOCK(0xBEA7F8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA7F8);                               // $BE:A7F8  RTL
}
