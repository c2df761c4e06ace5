// Airborne step of the second hero's hat (X = the slot): the Y speed gains
// $FFE0 (light gravity) and a fall is limited at $FB00 (a sum with bit 15
// set below $FB00 unsigned becomes $FB00); the vertical move CODE_BFAFC9
// (x is not touched), one animation tick, then a long jump into the
// view-window despawn check CODE_BDF421, whose RTL ends the frame.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:EF96-$EFB4, up to the next label CODE_BFEFB5
// free bytes: none
//
// precision: reconstructed
//
//   $BF:EF96  A9 E0 FF     LDA #$FFE0
//   $BF:EF99  18           CLC
//   $BF:EF9A  7D F1 0E     ADC $0EF1,X
//   $BF:EF9D  10 08        BPL $EFA7
//   $BF:EF9F  C9 00 FB     CMP #$FB00
//   $BF:EFA2  B0 03        BCS $EFA7
//   $BF:EFA4  A9 00 FB     LDA #$FB00
//   $BF:EFA7  9D F1 0E     STA $0EF1,X
//   $BF:EFAA  20 C9 AF     JSR $AFC9
//   $BF:EFAD  22 E1 80 BE  JSL $BE:80E1
//   $BF:EFB1  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFEF96_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFEF96_M0X0", 0xBFEF96);

    KIT_BLOCK(0xBFEF96, kit_cycles(kW16, kW16, {0xA9, 0x18, 0x7D, 0x10}));
    kit_lda16<kNoFlags>(cpu, 0xFFE0);                                   // $BF:EF96  LDA #$FFE0
    kit_clc(cpu);                                                       // $BF:EF99  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFEF96, 0x0EF1))); // $BF:EF9A  ADC $0EF1,X
    if (kit_branch(cpu, 0xBFEF96, !cpu->flag_n)) goto block_EFA7;       // $BF:EF9D  BPL $EFA7

    KIT_BLOCK(0xBFEF9F, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFB00);                                             // $BF:EF9F  CMP #$FB00
    if (kit_branch(cpu, 0xBFEF9F, cpu->flag_c)) goto block_EFA7;        // $BF:EFA2  BCS $EFA7

    KIT_BLOCK(0xBFEFA4, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFB00);                                             // $BF:EFA4  LDA #$FB00

block_EFA7:
    KIT_BLOCK(0xBFEFA7, kit_cycles(kW16, kW16, {0x9D, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                      // $BF:EFA7  STA $0EF1,X
    KIT_JSR(lbl::CODE_BFAFC9, 0xBFEFAA);                                // $BF:EFAA  JSR $AFC9

    KIT_BLOCK(0xBFEFAD, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Anim_Advance, 0xBFEFAD);                               // $BF:EFAD  JSL $BE:80E1

    KIT_BLOCK(0xBFEFB1, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BDF421, 0xBFEFB1);                                // $BF:EFB1  JML $BD:F421
}
