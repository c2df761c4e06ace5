// Span editor: while Left is held ($0500 AND $0200) the start x (+0) of the
// current record (CODE_BCB041, through the data bank $BC) goes down by 2
// unless it is 0; otherwise while Right is held ($0100) it goes up by 2, both
// wrapping at 16 bits. A list in the cartridge ROM keeps its value (the bus
// drops the write). RTS.
//
// The bytes are reconstructed from the routine's steps.
// extent: $BC:AF8C-$AFBA, the routine's stated addresses
// free bytes: $BC:AF8C-$AFA9 $BC:AFAD-$AFBA the forms of the steps: the shortest that spell them (shortest)
// free bytes: $BC:AFAA-$AFAC the increase test's "when it is clear, return" as BNE over an RTS of its
// own: the stated extent holds one byte more than the shortest forms; of the layouts one byte
// longer (that RTS in the increase test or in the zero test, or a BRA to the last RTS after the
// decrease's store) the increase test's is taken, the same in the three routines (stated)
//
// precision: reconstructed
//
//   $BC:AF8C  AD 00 05     LDA $0500
//   $BC:AF8F  29 00 02     AND #$0200
//   $BC:AF92  F0 10        BEQ $AFA4
//   $BC:AF94  20 41 B0     JSR $B041
//   $BC:AF97  BD 00 00     LDA $0000,X
//   $BC:AF9A  F0 1E        BEQ $AFBA
//   $BC:AF9C  38           SEC
//   $BC:AF9D  E9 02 00     SBC #$0002
//   $BC:AFA0  9D 00 00     STA $0000,X
//   $BC:AFA3  60           RTS
//   $BC:AFA4  AD 00 05     LDA $0500
//   $BC:AFA7  29 00 01     AND #$0100
//   $BC:AFAA  D0 01        BNE $AFAD
//   $BC:AFAC  60           RTS
//   $BC:AFAD  20 41 B0     JSR $B041
//   $BC:AFB0  BD 00 00     LDA $0000,X
//   $BC:AFB3  18           CLC
//   $BC:AFB4  69 02 00     ADC #$0002
//   $BC:AFB7  9D 00 00     STA $0000,X
//   $BC:AFBA  60           RTS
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
    if (kit_branch(cpu, 0xBCAF97, cpu->flag_z)) goto block_AFBA;         // $BC:AF9A  BEQ $AFBA

    KIT_BLOCK(0xBCAF9C, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x9D, 0x60}));
    kit_sec(cpu);                                                        // $BC:AF9C  SEC
    kit_sbc16(cpu, 0x0002);                                              // $BC:AF9D  SBC #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x0000), cpu->a);                       // $BC:AFA0  STA $0000,X
    KIT_RTS(0xBCAFA3);                                                   // $BC:AFA3  RTS

block_AFA4:
    KIT_BLOCK(0xBCAFA4, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:AFA4  LDA $0500
    kit_and16(cpu, 0x0100);                                              // $BC:AFA7  AND #$0100
    if (kit_branch(cpu, 0xBCAFA4, !cpu->flag_z)) goto block_AFAD;        // $BC:AFAA  BNE $AFAD

    KIT_BLOCK(0xBCAFAC, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAFAC);                                                   // $BC:AFAC  RTS

block_AFAD:
    KIT_BLOCK(0xBCAFAD, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB041, 0xBCAFAD);                                 // $BC:AFAD  JSR $B041

    KIT_BLOCK(0xBCAFB0, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAFB0, 0x0000))); // $BC:AFB0  LDA $0000,X
    kit_clc(cpu);                                                        // $BC:AFB3  CLC
    kit_adc16(cpu, 0x0002);                                              // $BC:AFB4  ADC #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x0000), cpu->a);                       // $BC:AFB7  STA $0000,X

block_AFBA:
    KIT_BLOCK(0xBCAFBA, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAFBA);                                                   // $BC:AFBA  RTS
}
