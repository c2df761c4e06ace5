// Light-switch barrel, state 2 (switch-on step): sets the switch bit, state
// 1, frame and palette choice, RTL.
//
// Bytes reconstructed from the routine's steps; the block addresses and the
// call site fix the instruction lengths.
//
// free bytes: $B6:C033 $82 direct page, not absolute $0082 (shortest)
// stated at: $B6:C02A block
// stated at: $B6:C03B JSR CODE_B6C03F
// stated at: $B6:C03E block
//
// precision: reconstructed
//
//   $B6:C02A  AD 79 05     LDA $0579
//   $B6:C02D  09 00 01     ORA #$0100
//   $B6:C030  8D 79 05     STA $0579
//   $B6:C033  A6 82        LDX $82
//   $B6:C035  A9 01 00     LDA #$0001
//   $B6:C038  9D 29 10     STA $1029,X
//   $B6:C03B  20 3F C0     JSR $C03F
//   $B6:C03E  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6C02A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6C02A_M0X0", 0xB6C02A);

    KIT_BLOCK(0xB6C02A, kit_cycles(kW16, kW16, {0xAD, 0x09, 0x8D, 0xA6, 0xA9, 0x9D, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:C02A  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x0100);                                    // $B6:C02D  ORA #$0100
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $B6:C030  STA $0579
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6C02A, 0x82))); // $B6:C033  LDX $82
    kit_lda16(cpu, 0x0001);                                              // $B6:C035  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:C038  STA $1029,X
    KIT_JSR(lbl::CODE_B6C03F, 0xB6C03B);                                 // $B6:C03B  JSR $C03F

    KIT_BLOCK(0xB6C03E, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6C03E);                                                   // $B6:C03E  RTL
}
