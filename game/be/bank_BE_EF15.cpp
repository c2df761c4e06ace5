// Script callback: $0E89,X = 0; Y = the linked slot $0DED,X; a shake by the
// linked $0E21 (a long call of CODE_BE96FA with A = $0E21,Y); then by
// $0E21,Y again, below $4000 (unsigned) sound effect $08, else $15, each by
// a long jump to Sound_QueueSFX_Far.
//
// Bytes reconstructed from the routine's steps.
//
// free bytes: $BE:EF28-$EF29 BCS to the second sound for "$4000 or more" (shortest)
//
// precision: reconstructed
//
//   $BE:EF15  9E 89 0E     STZ $0E89,X
//   $BE:EF18  BC ED 0D     LDY $0DED,X
//   $BE:EF1B  B9 21 0E     LDA $0E21,Y
//   $BE:EF1E  22 FA 96 BE  JSL $BE:96FA
//   $BE:EF22  B9 21 0E     LDA $0E21,Y
//   $BE:EF25  C9 00 40     CMP #$4000
//   $BE:EF28  B0 07        BCS $EF31
//   $BE:EF2A  A9 08 00     LDA #$0008
//   $BE:EF2D  5C 09 FB BF  JML $BF:FB09
//   $BE:EF31  A9 15 00     LDA #$0015
//   $BE:EF34  5C 09 FB BF  JML $BF:FB09
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_EF15_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_EF15_M0X0", 0xBEEF15);

    KIT_BLOCK(0xBEEF15, kit_cycles(kW16, kW16, {0x9E, 0xBC, 0xB9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BE:EF15  STZ $0E89,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEEF15, 0x0DED))); // $BE:EF18  LDY $0DED,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEEF15, 0x0E21)));  // $BE:EF1B  LDA $0E21,Y
    KIT_JSL(lbl::CODE_BE96FA, 0xBEEF1E);                                 // $BE:EF1E  JSL $BE:96FA

    KIT_BLOCK(0xBEEF22, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEEF22, 0x0E21))); // $BE:EF22  LDA $0E21,Y
    kit_cmp16<kFlagC>(cpu, 0x4000);                                      // $BE:EF25  CMP #$4000
    if (kit_branch(cpu, 0xBEEF22, cpu->flag_c)) goto block_EF31;         // $BE:EF28  BCS $EF31

    KIT_BLOCK(0xBEEF2A, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0008);                                              // $BE:EF2A  LDA #$0008
    KIT_JML(lbl::Sound_QueueSFX_Far, 0xBEEF2D);                          // $BE:EF2D  JML $BF:FB09

block_EF31:
    KIT_BLOCK(0xBEEF31, kit_cycles(kW16, kW16, {0xA9, 0x5C}));
    kit_lda16(cpu, 0x0015);                                              // $BE:EF31  LDA #$0015
    KIT_JML(lbl::Sound_QueueSFX_Far, 0xBEEF34);                          // $BE:EF34  JML $BF:FB09
}
