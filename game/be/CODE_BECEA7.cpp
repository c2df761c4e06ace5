// Script callback: X reloaded from CurrentSpriteSlot (dp $82), state word
// $1029,X = 0, then animation $FB by a long call of Anim_Start and the
// routine's own long return.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length.
//
// free bytes: $BE:CEA7-$CEA8 LDX $82 direct page, which the fixed length takes (stated)
//
// precision: reconstructed
//
//   $BE:CEA7  A6 82        LDX $82
//   $BE:CEA9  9E 29 10     STZ $1029,X
//   $BE:CEAC  A9 FB 00     LDA #$00FB
//   $BE:CEAF  22 AF 80 BE  JSL $BE:80AF
//   $BE:CEB3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BECEA7_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BECEA7_M0X0", 0xBECEA7);

    KIT_BLOCK(0xBECEA7, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBECEA7, 0x82))); // $BE:CEA7  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), 0);                            // $BE:CEA9  STZ $1029,X
    kit_lda16(cpu, 0x00FB);                                              // $BE:CEAC  LDA #$00FB
    KIT_JSL(lbl::Anim_Start, 0xBECEAF);                                  // $BE:CEAF  JSL $BE:80AF

    KIT_BLOCK(0xBECEB3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBECEB3);                                                   // $BE:CEB3  RTL
}
