// Script callback: $0EBD,X = $20, $0F59,X = 0, then Y = $FCBF and a long
// jump to CODE_B5802F (a sprite from $B5:FCBF), whose long return ends it.
//
// Bytes reconstructed from the routine's steps. The RTL of bank_BE_EEF6
// at $BE:EEF5 fixes the length, which they fill exactly.
//
// free bytes: none
//
// precision: reconstructed
//
//   $BE:EEE5  A9 20 00     LDA #$0020
//   $BE:EEE8  9D BD 0E     STA $0EBD,X
//   $BE:EEEB  9E 59 0F     STZ $0F59,X
//   $BE:EEEE  A0 BF FC     LDY #$FCBF
//   $BE:EEF1  5C 2F 80 B5  JML $B5:802F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EEE5_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EEE5_M0X0", 0xBEEEE5);

    KIT_BLOCK(0xBEEEE5, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x9E, 0xA0, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x0020);              // $BE:EEE5  LDA #$0020
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a); // $BE:EEE8  STA $0EBD,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), 0);      // $BE:EEEB  STZ $0F59,X
    kit_ldy16(cpu, 0xFCBF);                        // $BE:EEEE  LDY #$FCBF
    KIT_JML(lbl::CODE_B5802F, 0xBEEEF1);           // $BE:EEF1  JML $B5:802F
}
