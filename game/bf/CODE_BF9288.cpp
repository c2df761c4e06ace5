// Leaves the level once the exit fade has reached black: when bits 0-3 of
// the word at $051A (the brightness of InidispShadow) are 0 it calls
// Level_HandleExit; otherwise it returns with A = the brightness.
//
// extent: $BF:9288-$9295, the routine's stated addresses
// free bytes: none
// stated at: $BF:9290 RTS
// stated at: $BF:9291 JSL Level_HandleExit
// stated at: $BF:9295 RTS
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its returns at $9290
// and $9295 fix every instruction length.
//
//   $BF:9288  AD 1A 05     LDA $051A
//   $BF:928B  29 0F 00     AND #$000F
//   $BF:928E  F0 01        BEQ $9291
//   $BF:9290  60           RTS
//   $BF:9291  22 83 83 B8  JSL $B8:8383
//   $BF:9295  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9288_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9288_M0X0", 0xBF9288);

    KIT_BLOCK(0xBF9288, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x051A))); // $BF:9288  LDA $051A
    kit_and16(cpu, 0x000F);                                        // $BF:928B  AND #$000F
    if (kit_branch(cpu, 0xBF9288, cpu->flag_z)) goto block_9291;   // $BF:928E  BEQ $9291

    KIT_BLOCK(0xBF9290, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF9290);                                             // $BF:9290  RTS

block_9291:
    KIT_BLOCK(0xBF9291, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Level_HandleExit, 0xBF9291);                      // $BF:9291  JSL $B8:8383

    KIT_BLOCK(0xBF9295, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF9295);                                             // $BF:9295  RTS
}
