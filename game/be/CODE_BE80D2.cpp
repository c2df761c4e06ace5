// Animation tick of the hero states: Anim_Advance with the sprite's state
// word $1029,X saved before and written back after it.
//
// Bytes reconstructed from the routine's steps; the known block and return
// addresses fix the instruction lengths.
//
// free bytes: $BE:80D2 $82 direct page, not absolute $0082 (shortest)
//
// stated at: $BE:80DC block
//
// precision: reconstructed
//
//   $BE:80D2  A6 82        LDX $82
//   $BE:80D4  BD 29 10     LDA $1029,X
//   $BE:80D7  48           PHA
//   $BE:80D8  22 E1 80 BE  JSL $BE:80E1
//   $BE:80DC  68           PLA
//   $BE:80DD  9D 29 10     STA $1029,X
//   $BE:80E0  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BE80D2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BE80D2_M0X0", 0xBE80D2);

    KIT_BLOCK(0xBE80D2, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x48, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBE80D2, 0x82))); // $BE:80D2  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBE80D2, 0x1029)));  // $BE:80D4  LDA $1029,X
    kit_pha16(cpu);                                                      // $BE:80D7  PHA
    KIT_JSL(lbl::Anim_Advance, 0xBE80D8);                                // $BE:80D8  JSL $BE:80E1

    KIT_BLOCK(0xBE80DC, kit_cycles(kW16, kW16, {0x68, 0x9D, 0x6B}));
    kit_pla16(cpu);                                                      // $BE:80DC  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:80DD  STA $1029,X
    KIT_RTL(0xBE80E0);                                                   // $BE:80E0  RTL
}
