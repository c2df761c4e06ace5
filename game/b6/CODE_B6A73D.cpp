// Life balloon, collection: brings up the lives display (CODE_B6A804, X = its slot, kept across
// the next two calls), marks the balloon's placement entry as used (CODE_BCBC37), requests sound
// effect $73, adds the balloon's lives $145D to LivesCounter and to the display's count still to
// show $1375 (neither limited), links the display to the balloon ($14F9 = the balloon's slot),
// converts the balloon's position to screen form (CODE_B6C0F8) and sets its flight target ($1480,
// $0B40) and state 2.
//
// Where the display's spawn failed (LivesDisplaySlot still 0 after CODE_B6A804) the lives are
// added and the display's count and link are left out (mend no_lives_display at $B6:A75A, on to
// the TYX): X names no display then. The console's bytes write both into whatever slot X names.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:A77F) fixes their length.
// free bytes: $B6:A74E-$A74F LDY $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:A73D  22 04 A8 B6  JSL $B6:A804
//   $B6:A741  DA           PHX
//   $B6:A742  22 37 BC BC  JSL $BC:BC37
//   $B6:A746  A9 73 00     LDA #$0073
//   $B6:A749  22 3A FB BF  JSL $BF:FB3A
//   $B6:A74D  FA           PLX
//   $B6:A74E  A4 82        LDY $82
//   $B6:A750  B9 5D 14     LDA $145D,Y
//   $B6:A753  18           CLC
//   $B6:A754  6D 75 05     ADC $0575
//   $B6:A757  8D 75 05     STA $0575
//   $B6:A75A  B9 5D 14     LDA $145D,Y  // mend no_lives_display $A768
//   $B6:A75D  18           CLC
//   $B6:A75E  7D 75 13     ADC $1375,X
//   $B6:A761  9D 75 13     STA $1375,X
//   $B6:A764  98           TYA
//   $B6:A765  9D F9 14     STA $14F9,X
//   $B6:A768  BB           TYX
//   $B6:A769  20 F8 C0     JSR $C0F8
//   $B6:A76C  A9 80 14     LDA #$1480
//   $B6:A76F  9D 75 13     STA $1375,X
//   $B6:A772  A9 40 0B     LDA #$0B40
//   $B6:A775  9D C5 14     STA $14C5,X
//   $B6:A778  A9 02 00     LDA #$0002
//   $B6:A77B  9D 29 10     STA $1029,X
//   $B6:A77E  6B           RTL
#include "recomp_labels.h"
#include "mends.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A73D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A73D_M0X0", 0xB6A73D);

    KIT_BLOCK(0xB6A73D, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_B6A804, 0xB6A73D);                                 // $B6:A73D  JSL $B6:A804

    KIT_BLOCK(0xB6A741, kit_cycles(kW16, kW16, {0xDA, 0x22}));
    kit_phx16(cpu);                                                      // $B6:A741  PHX
    KIT_JSL(lbl::CODE_BCBC37, 0xB6A742);                                 // $B6:A742  JSL $BC:BC37

    KIT_BLOCK(0xB6A746, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0073);                                              // $B6:A746  LDA #$0073
    KIT_JSL(lbl::CODE_BFFB3A, 0xB6A749);                                 // $B6:A749  JSL $BF:FB3A

    KIT_BLOCK(0xB6A74D, kit_cycles(kW16, kW16, {0xFA, 0xA4, 0xB9, 0x18, 0x6D, 0x8D}));
    kit_plx16<kNoFlags>(cpu);                                            // $B6:A74D  PLX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A74D, 0x82))); // $B6:A74E  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A74D, 0x145D))); // $B6:A750  LDA $145D,Y
    kit_clc(cpu);                                                        // $B6:A753  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0575)));                 // $B6:A754  ADC $0575
    kit_wr16(cpu, kit_abs(cpu, 0x0575), cpu->a);                         // $B6:A757  STA $0575
    if (mend::no_lives_display(cpu)) goto block_A768;                    // mend no_lives_display
    kit_charge(cpu, 0xB6A74D, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x7D, 0x9D, 0x98, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A74D, 0x145D))); // $B6:A75A  LDA $145D,Y
    kit_clc(cpu);                                                        // $B6:A75D  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A74D, 0x1375))); // $B6:A75E  ADC $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:A761  STA $1375,X
    kit_tya16<kNoFlags>(cpu);                                            // $B6:A764  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:A765  STA $14F9,X

block_A768:
    KIT_BLOCK(0xB6A768, kit_cycles(kW16, kW16, {0xBB, 0x20}));
    kit_tyx16(cpu);                                                      // $B6:A768  TYX
    KIT_JSR(lbl::CODE_B6C0F8, 0xB6A769);                                 // $B6:A769  JSR $C0F8

    KIT_BLOCK(0xB6A76C, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, 0x1480);                                    // $B6:A76C  LDA #$1480
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:A76F  STA $1375,X
    kit_lda16<kNoFlags>(cpu, 0x0B40);                                    // $B6:A772  LDA #$0B40
    kit_wr16(cpu, kit_abs_x(cpu, 0x14C5), cpu->a);                       // $B6:A775  STA $14C5,X
    kit_lda16(cpu, 0x0002);                                              // $B6:A778  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $B6:A77B  STA $1029,X
    KIT_RTL(0xB6A77E);                                                   // $B6:A77E  RTL
}
