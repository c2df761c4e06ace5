// Script callback: Y = the linked slot $0DED,X; $0E89,X and $0EF1,X take the
// linked sprite's; with the Y speed copied 0, the RTL at $BE:EEF5; otherwise
// A = 1 and a long jump to Sound_QueueSFX_Alt2_Far.
//
// Bytes reconstructed from the routine's steps. The next label's address
// fixes the length, which they fill exactly; the second run is the RTL
// at $BE:EEF5.
//
// free bytes: none
//
// stated at: $BE:EEF5 block
//
// precision: reconstructed
//
//   $BE:EEF6  BC ED 0D     LDY $0DED,X
//   $BE:EEF9  B9 89 0E     LDA $0E89,Y
//   $BE:EEFC  9D 89 0E     STA $0E89,X
//   $BE:EEFF  B9 F1 0E     LDA $0EF1,Y
//   $BE:EF02  9D F1 0E     STA $0EF1,X
//   $BE:EF05  F0 EE        BEQ $EEF5
//   $BE:EF07  A9 01 00     LDA #$0001
//   $BE:EF0A  5C 27 FB BF  JML $BF:FB27
//
//   $BE:EEF5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EEF6_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EEF6_M0X0", 0xBEEEF6);

    KIT_BLOCK(0xBEEEF6, kit_cycles(kW16, kW16, {0xBC, 0xB9, 0x9D, 0xB9, 0x9D, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEEEF6, 0x0DED))); // $BE:EEF6  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEEEF6, 0x0E89))); // $BE:EEF9  LDA $0E89,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BE:EEFC  STA $0E89,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEEEF6, 0x0EF1)));  // $BE:EEFF  LDA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BE:EF02  STA $0EF1,X
    if (kit_branch(cpu, 0xBEEEF6, cpu->flag_z)) goto block_EEF5;         // $BE:EF05  BEQ $EEF5

    KIT_BLOCK(0xBEEF07, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0001);                                              // $BE:EF07  LDA #$0001
    KIT_JML(lbl::Sound_QueueSFX_Alt2_Far, 0xBEEF0A);                     // $BE:EF0A  JML $BF:FB27

block_EEF5:
    KIT_BLOCK(0xBEEEF5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEEEF5);                                                   // $BE:EEF5  RTL
}
