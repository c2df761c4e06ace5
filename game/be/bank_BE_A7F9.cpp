// Script callback sending the hero upward: vertical speed $0700 ($0EF1,X,
// replaced), then sound effect $5F through Sound_QueueSFX_Alt2_Far.
//
// Bytes reconstructed from the routine's steps; the return address the
// call pushes ($A805) and the family's addresses fix their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:A7F9  A9 00 07     LDA #$0700
//   $BE:A7FC  9D F1 0E     STA $0EF1,X
//   $BE:A7FF  A9 5F 00     LDA #$005F
//   $BE:A802  22 27 FB BF  JSL $BF:FB27
//   $BE:A806  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A7F9_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A7F9_M0X0", 0xBEA7F9);

    KIT_BLOCK(0xBEA7F9, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0700);                // $BE:A7F9  LDA #$0700
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);   // $BE:A7FC  STA $0EF1,X
    kit_lda16(cpu, 0x005F);                          // $BE:A7FF  LDA #$005F
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBEA802); // $BE:A802  JSL $BF:FB27

    KIT_BLOCK(0xBEA806, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA806);                               // $BE:A806  RTL
}
