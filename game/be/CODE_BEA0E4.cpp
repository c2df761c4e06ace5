// Script callback: starts a screen shake of amplitude $0400 (CODE_BE96FE),
// replacing any running shake.
//
// Bytes reconstructed from the routine's steps; its call site and RTL fix
// the instruction lengths.
//
// free bytes: none
// stated at: $BE:A0E4 block
// stated at: $BE:A0E7 JSR CODE_BE96FE
// stated at: $BE:A0EA block
// stated at: $BE:A0EA RTL
//
// precision: reconstructed
//
//   $BE:A0E4  A9 00 04     LDA #$0400
//   $BE:A0E7  20 FE 96     JSR $96FE
//   $BE:A0EA  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEA0E4_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEA0E4_M0X0", 0xBEA0E4);

    KIT_BLOCK(0xBEA0E4, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0400);              // $BE:A0E4  LDA #$0400
    KIT_JSR(lbl::CODE_BE96FE, 0xBEA0E7); // $BE:A0E7  JSR $96FE

    KIT_BLOCK(0xBEA0EA, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEA0EA);                   // $BE:A0EA  RTL
}
