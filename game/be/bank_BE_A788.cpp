// Script callback acting on both heroes, whichever sprite's script runs
// it: CODE_BEA795 gives them the palettes and the states 3 and 4 that match
// the active-hero selector (X = 2, Y = 4 on its return), then both get the
// upward speed $0A00, the first hero's word first. The second hero's words
// are written even when its slot is empty.
//
// Bytes reconstructed from the routine's steps; the return address
// ($BE:A78A pushed) and the routine's end at $BE:A794 fix the instruction
// lengths.
//
// extent: $BE:A788-$A794, the routine's stated addresses
// free bytes: none
// stated at: $BE:A788 JSR CODE_BEA795
// stated at: $BE:A78B block
//
// precision: reconstructed
//
//   $BE:A788  20 95 A7     JSR $A795
//   $BE:A78B  A9 00 0A     LDA #$0A00
//   $BE:A78E  9D F1 0E     STA $0EF1,X
//   $BE:A791  99 F1 0E     STA $0EF1,Y
//   $BE:A794  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_A788_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_A788_M0X0", 0xBEA788);

    KIT_BLOCK(0xBEA788, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BEA795, 0xBEA788);           // $BE:A788  JSR $A795

    KIT_BLOCK(0xBEA78B, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x99, 0x6B}));
    kit_lda16(cpu, 0x0A00);                        // $BE:A78B  LDA #$0A00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a); // $BE:A78E  STA $0EF1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a); // $BE:A791  STA $0EF1,Y
    KIT_RTL(0xBEA794);                             // $BE:A794  RTL
}
