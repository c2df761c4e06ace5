// Walk-off hero state during a fade-out: the Y speed is held at 0, the hero
// moves without terrain collision (CODE_BF8576) and animates with its state
// word kept (CODE_BE80D2); once the brightness bits of InidispShadow are 0
// it jumps to Level_HandleExit, whose RTL ends the state. Entered by the
// hero state dispatcher's tail jump.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9DE6-$9DFF, up to the next label CODE_BF9E00
// free bytes: $BF:9DF6 AND #$000F for "the low four bits of InidispShadow" with A not read again (mnemonic)
//
// stated at: $BF:9DEB JSL CODE_BF8576
//
// precision: reconstructed
//
//   $BF:9DE6  A6 82        LDX $82
//   $BF:9DE8  9E F1 0E     STZ $0EF1,X
//   $BF:9DEB  22 76 85 BF  JSL $BF:8576
//   $BF:9DEF  22 D2 80 BE  JSL $BE:80D2
//   $BF:9DF3  AD 1A 05     LDA $051A
//   $BF:9DF6  29 0F 00     AND #$000F
//   $BF:9DF9  F0 01        BEQ $9DFC
//   $BF:9DFB  6B           RTL
//   $BF:9DFC  5C 83 83 B8  JML $B8:8383
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9DE6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9DE6_M0X0", 0xBF9DE6);

    KIT_BLOCK(0xBF9DE6, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9DE6, 0x82)));  // $BF:9DE6  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                      // $BF:9DE8  STZ $0EF1,X
    KIT_JSL(lbl::CODE_BF8576, 0xBF9DEB);                           // $BF:9DEB  JSL $BF:8576

    KIT_BLOCK(0xBF9DEF, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE80D2, 0xBF9DEF);                           // $BF:9DEF  JSL $BE:80D2

    KIT_BLOCK(0xBF9DF3, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A))); // $BF:9DF3  LDA $051A
    kit_and16(cpu, 0x000F);                                        // $BF:9DF6  AND #$000F
    if (kit_branch(cpu, 0xBF9DF3, cpu->flag_z)) goto block_9DFC;   // $BF:9DF9  BEQ $9DFC

    KIT_BLOCK(0xBF9DFB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9DFB);                                             // $BF:9DFB  RTL

block_9DFC:
    KIT_BLOCK(0xBF9DFC, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Level_HandleExit, 0xBF9DFC);                      // $BF:9DFC  JML $B8:8383
}
