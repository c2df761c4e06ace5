// Span editor: while Left is held ($0500 AND $0200) the start x (+0) of the
// current record (CODE_BCB041, through the data bank $BC) goes down by 2
// unless it is 0; otherwise while Right is held ($0100) it goes up by 2, both
// wrapping at 16 bits. A list in the cartridge ROM keeps its value (the bus
// drops the write). RTS.
//
// The bytes are reconstructed from the routine's steps.
// free bytes: $BC:AF8C-$AFB9 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AF8C  AD 00 05     LDA $0500
//   $BC:AF8F  29 00 02     AND #$0200
//   $BC:AF92  F0 10        BEQ $AFA4
//   $BC:AF94  20 41 B0     JSR $B041
//   $BC:AF97  BD 00 00     LDA $0000,X
//   $BC:AF9A  F0 1D        BEQ $AFB9
//   $BC:AF9C  38           SEC
//   $BC:AF9D  E9 02 00     SBC #$0002
//   $BC:AFA0  9D 00 00     STA $0000,X
//   $BC:AFA3  60           RTS
//   $BC:AFA4  AD 00 05     LDA $0500
//   $BC:AFA7  29 00 01     AND #$0100
//   $BC:AFAA  F0 0D        BEQ $AFB9
//   $BC:AFAC  20 41 B0     JSR $B041
//   $BC:AFAF  BD 00 00     LDA $0000,X
//   $BC:AFB2  18           CLC
//   $BC:AFB3  69 02 00     ADC #$0002
//   $BC:AFB6  9D 00 00     STA $0000,X
//   $BC:AFB9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAF8C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAF8C_M0X0", 0xBCAF8C);

    KIT_BLOCK(0xBCAF8C, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:AF8C  LDA $0500
    kit_and16(cpu, 0x0200);                                              // $BC:AF8F  AND #$0200
    if (kit_branch(cpu, 0xBCAF8C, cpu->flag_z)) goto block_AFA4;         // $BC:AF92  BEQ $AFA4

    KIT_BLOCK(0xBCAF94, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB041, 0xBCAF94);                                 // $BC:AF94  JSR $B041

    KIT_BLOCK(0xBCAF97, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAF97, 0x0000)));  // $BC:AF97  LDA $0000,X
    if (kit_branch(cpu, 0xBCAF97, cpu->flag_z)) goto block_AFB9;         // $BC:AF9A  BEQ $AFB9

    KIT_BLOCK(0xBCAF9C, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x9D, 0x60}));
    kit_sec(cpu);                                                        // $BC:AF9C  SEC
    kit_sbc16(cpu, 0x0002);                                              // $BC:AF9D  SBC #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x0000), cpu->a);                       // $BC:AFA0  STA $0000,X
    KIT_RTS(0xBCAFA3);                                                   // $BC:AFA3  RTS

block_AFA4:
    KIT_BLOCK(0xBCAFA4, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:AFA4  LDA $0500
    kit_and16(cpu, 0x0100);                                              // $BC:AFA7  AND #$0100
    if (kit_branch(cpu, 0xBCAFA4, cpu->flag_z)) goto block_AFB9;         // $BC:AFAA  BEQ $AFB9

    KIT_BLOCK(0xBCAFAC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB041, 0xBCAFAC);                                 // $BC:AFAC  JSR $B041

    KIT_BLOCK(0xBCAFAF, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAFAF, 0x0000))); // $BC:AFAF  LDA $0000,X
    kit_clc(cpu);                                                        // $BC:AFB2  CLC
    kit_adc16(cpu, 0x0002);                                              // $BC:AFB3  ADC #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x0000), cpu->a);                       // $BC:AFB6  STA $0000,X

block_AFB9:
    KIT_BLOCK(0xBCAFB9, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAFB9);                                                   // $BC:AFB9  RTS
}
