// Light-gimmick controller, state 3 (blinking-mode set-up): a duplicate
// frees itself and returns; otherwise the phase countdown $14C5 takes the
// first parameter, the state becomes 4 and the lighting bit is set; RTL
// without a frame tail.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths.
//
// free bytes: $B6:BF01 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:BEFB block
// stated at: $B6:BEFE block
// stated at: $B6:BF00 block
// stated at: $B6:BF01 block
//
// precision: reconstructed
//
//   $B6:BEFB  20 66 BF     JSR $BF66
//   $B6:BEFE  90 01        BCC $BF01
//   $B6:BF00  6B           RTL
//   $B6:BF01  A6 82        LDX $82
//   $B6:BF03  BD 5D 14     LDA $145D,X
//   $B6:BF06  9D C5 14     STA $14C5,X
//   $B6:BF09  FE 29 10     INC $1029,X
//   $B6:BF0C  AD 79 05     LDA $0579
//   $B6:BF0F  09 00 02     ORA #$0200
//   $B6:BF12  8D 79 05     STA $0579
//   $B6:BF15  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6BEFB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6BEFB_M0X0", 0xB6BEFB);

    KIT_BLOCK(0xB6BEFB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6BF66, 0xB6BEFB);                                 // $B6:BEFB  JSR $BF66

    KIT_BLOCK(0xB6BEFE, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6BEFE, !cpu->flag_c)) goto block_BF01;        // $B6:BEFE  BCC $BF01

    KIT_BLOCK(0xB6BF00, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6BF00);                                                   // $B6:BF00  RTL

block_BF01:
    KIT_BLOCK(0xB6BF01, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x9D, 0xFE, 0xAD, 0x09, 0x8D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6BF01, 0x82))); // $B6:BF01  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6BF01, 0x145D))); // $B6:BF03  LDA $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:BF06  STA $14C5,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:BF09  INC $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:BF0C  LDA $0579
    kit_ora16(cpu, 0x0200);                                              // $B6:BF0F  ORA #$0200
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $B6:BF12  STA $0579
    KIT_RTL(0xB6BF15);                                                   // $B6:BF15  RTL
}
