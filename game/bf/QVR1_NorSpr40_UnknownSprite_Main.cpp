// Main routine of sprite type $40: advances its animation and publishes its
// attribute word in $1E23 for the level code that reads it.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instructions.
//
// free bytes: $BF:FD00 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:FCFC JSL Anim_Advance
// stated at: $BF:FD08 RTL
//
// precision: reconstructed
//
//   $BF:FCFC  22 E1 80 BE  JSL $BE:80E1
//   $BF:FD00  A6 82        LDX $82
//   $BF:FD02  BD 69 0C     LDA $0C69,X
//   $BF:FD05  8D 23 1E     STA $1E23
//   $BF:FD08  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_NorSpr40_UnknownSprite_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_NorSpr40_UnknownSprite_Main_M0X0", 0xBFFCFC);

    KIT_BLOCK(0xBFFCFC, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFFCFC);                                // $BF:FCFC  JSL $BE:80E1

    KIT_BLOCK(0xBFFD00, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x8D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFFD00, 0x82))); // $BF:FD00  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFFD00, 0x0C69)));  // $BF:FD02  LDA $0C69,X
    kit_wr16(cpu, kit_abs(cpu, 0x1E23), cpu->a);                         // $BF:FD05  STA $1E23
    KIT_RTL(0xBFFD08);                                                   // $BF:FD08  RTL
}
