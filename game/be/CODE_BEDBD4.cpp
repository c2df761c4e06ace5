// Script callback: $1029,X = 4, then A = $00FE and a tail jump to
// Anim_Start.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:DBD4  A9 04 00     LDA #$0004
//   $BE:DBD7  9D 29 10     STA $1029,X
//   $BE:DBDA  A9 FE 00     LDA #$00FE
//   $BE:DBDD  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEDBD4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEDBD4_M0X0", 0xBEDBD4);

    KIT_BLOCK(0xBEDBD4, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x0004);              // $BE:DBD4  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a); // $BE:DBD7  STA $1029,X
    kit_lda16(cpu, 0x00FE);                        // $BE:DBDA  LDA #$00FE
    KIT_JML(lbl::Anim_Start, 0xBEDBDD);            // $BE:DBDD  JML $BE:80AF
}
