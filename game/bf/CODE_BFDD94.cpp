// Half tyre, state 1: holds a caught hero. The animation steps (its script's
// callback later launches the hero and starts state 2); in every frame in
// which a falling hero still touches the tyre it is set on top again
// (CODE_BFDC17), without the catch's depth test.
//
// Bytes assembled from the routine's steps; its block addresses fix every
// length.
//
// extent: $BF:DD94-$DDA8, the routine's stated addresses
// free bytes: $BF:DD9E $88 direct page, not absolute $0088 (shortest)
// stated at: $BF:DD94 block
// stated at: $BF:DD94 JSL Anim_Advance
// stated at: $BF:DD98 block
// stated at: $BF:DD98 JSR CODE_BFDC08
// stated at: $BF:DD9B block
// stated at: $BF:DD9D block
// stated at: $BF:DD9E block
// stated at: $BF:DDA5 block
// stated at: $BF:DDA5 JSR CODE_BFDC17
// stated at: $BF:DDA8 block
//
// precision: reconstructed
//
//   $BF:DD94  22 E1 80 BE  JSL $BE:80E1
//   $BF:DD98  20 08 DC     JSR $DC08
//   $BF:DD9B  B0 01        BCS $DD9E
//   $BF:DD9D  6B           RTL
//   $BF:DD9E  A6 88        LDX $88
//   $BF:DDA0  BD F1 0E     LDA $0EF1,X
//   $BF:DDA3  10 03        BPL $DDA8
//   $BF:DDA5  20 17 DC     JSR $DC17
//   $BF:DDA8  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDD94_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDD94_M0X0", 0xBFDD94);

    KIT_BLOCK(0xBFDD94, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFDD94);                                // $BF:DD94  JSL $BE:80E1

    KIT_BLOCK(0xBFDD98, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC08, 0xBFDD98);                                 // $BF:DD98  JSR $DC08

    KIT_BLOCK(0xBFDD9B, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFDD9B, cpu->flag_c)) goto block_DD9E;         // $BF:DD9B  BCS $DD9E

    KIT_BLOCK(0xBFDD9D, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDD9D);                                                   // $BF:DD9D  RTL

block_DD9E:
    KIT_BLOCK(0xBFDD9E, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDD9E, 0x88))); // $BF:DD9E  LDX $88
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDD9E, 0x0EF1)));  // $BF:DDA0  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFDD9E, !cpu->flag_n)) goto block_DDA8;        // $BF:DDA3  BPL $DDA8

    KIT_BLOCK(0xBFDDA5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFDC17, 0xBFDDA5);                                 // $BF:DDA5  JSR $DC17

block_DDA8:
    KIT_BLOCK(0xBFDDA8, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBFDDA8);                                                   // $BF:DDA8  RTL
}
