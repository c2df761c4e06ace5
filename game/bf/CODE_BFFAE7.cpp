// Requests effect 10 through Sound_QueueSFX_Far, then effect 11 through
// Sound_QueueSFX_Alt2_Far.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes their length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BF:FAE7  A9 0A 00     LDA #$000A
//   $BF:FAEA  22 09 FB BF  JSL $BF:FB09
//   $BF:FAEE  A9 0B 00     LDA #$000B
//   $BF:FAF1  22 27 FB BF  JSL $BF:FB27
//   $BF:FAF5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFFAE7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFFAE7_M0X0", 0xBFFAE7);

    KIT_BLOCK(0xBFFAE7, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000A);                          // $BF:FAE7  LDA #$000A
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBFFAEA);      // $BF:FAEA  JSL $BF:FB09

    KIT_BLOCK(0xBFFAEE, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000B);                          // $BF:FAEE  LDA #$000B
    KIT_JSL(lbl::Sound_QueueSFX_Alt2_Far, 0xBFFAF1); // $BF:FAF1  JSL $BF:FB27

    KIT_BLOCK(0xBFFAF5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFFAF5);                               // $BF:FAF5  RTL
}
