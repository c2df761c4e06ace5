// Span editor: while Up is held ($0500 AND $0800) the upper limit (+4) of the
// current record (CODE_BCB041, through the data bank $BC) goes down by 1
// unless it is 0; otherwise while Down is held ($0400) it goes up by 1, both
// wrapping at 16 bits. A list in the cartridge ROM keeps its value (the bus
// drops the write). RTS.
//
// The bytes are reconstructed from the routine's steps.
// extent: $BC:AFBB-$AFE9, the routine's stated addresses
// free bytes: $BC:AFBB-$AFD8 $BC:AFDC-$AFE9 the forms of the steps: the shortest that spell them (shortest)
// free bytes: $BC:AFD9-$AFDB the increase test's "when it is clear, return" as BNE over an RTS of its
// own: the stated extent holds one byte more than the shortest forms; of the layouts one byte
// longer (that RTS in the increase test or in the zero test, or a BRA to the last RTS after the
// decrease's store) the increase test's is taken, the same in the three routines (stated)
//
// precision: reconstructed
//
//   $BC:AFBB  AD 00 05     LDA $0500
//   $BC:AFBE  29 00 08     AND #$0800
//   $BC:AFC1  F0 10        BEQ $AFD3
//   $BC:AFC3  20 41 B0     JSR $B041
//   $BC:AFC6  BD 04 00     LDA $0004,X
//   $BC:AFC9  F0 1E        BEQ $AFE9
//   $BC:AFCB  38           SEC
//   $BC:AFCC  E9 01 00     SBC #$0001
//   $BC:AFCF  9D 04 00     STA $0004,X
//   $BC:AFD2  60           RTS
//   $BC:AFD3  AD 00 05     LDA $0500
//   $BC:AFD6  29 00 04     AND #$0400
//   $BC:AFD9  D0 01        BNE $AFDC
//   $BC:AFDB  60           RTS
//   $BC:AFDC  20 41 B0     JSR $B041
//   $BC:AFDF  BD 04 00     LDA $0004,X
//   $BC:AFE2  18           CLC
//   $BC:AFE3  69 01 00     ADC #$0001
//   $BC:AFE6  9D 04 00     STA $0004,X
//   $BC:AFE9  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAFBB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAFBB_M0X0", 0xBCAFBB);

    KIT_BLOCK(0xBCAFBB, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:AFBB  LDA $0500
    kit_and16(cpu, 0x0800);                                              // $BC:AFBE  AND #$0800
    if (kit_branch(cpu, 0xBCAFBB, cpu->flag_z)) goto block_AFD3;         // $BC:AFC1  BEQ $AFD3

    KIT_BLOCK(0xBCAFC3, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB041, 0xBCAFC3);                                 // $BC:AFC3  JSR $B041

    KIT_BLOCK(0xBCAFC6, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAFC6, 0x0004)));  // $BC:AFC6  LDA $0004,X
    if (kit_branch(cpu, 0xBCAFC6, cpu->flag_z)) goto block_AFE9;         // $BC:AFC9  BEQ $AFE9

    KIT_BLOCK(0xBCAFCB, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x9D, 0x60}));
    kit_sec(cpu);                                                        // $BC:AFCB  SEC
    kit_sbc16(cpu, 0x0001);                                              // $BC:AFCC  SBC #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x0004), cpu->a);                       // $BC:AFCF  STA $0004,X
    KIT_RTS(0xBCAFD2);                                                   // $BC:AFD2  RTS

block_AFD3:
    KIT_BLOCK(0xBCAFD3, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:AFD3  LDA $0500
    kit_and16(cpu, 0x0400);                                              // $BC:AFD6  AND #$0400
    if (kit_branch(cpu, 0xBCAFD3, !cpu->flag_z)) goto block_AFDC;        // $BC:AFD9  BNE $AFDC

    KIT_BLOCK(0xBCAFDB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAFDB);                                                   // $BC:AFDB  RTS

block_AFDC:
    KIT_BLOCK(0xBCAFDC, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB041, 0xBCAFDC);                                 // $BC:AFDC  JSR $B041

    KIT_BLOCK(0xBCAFDF, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAFDF, 0x0004))); // $BC:AFDF  LDA $0004,X
    kit_clc(cpu);                                                        // $BC:AFE2  CLC
    kit_adc16(cpu, 0x0001);                                              // $BC:AFE3  ADC #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x0004), cpu->a);                       // $BC:AFE6  STA $0004,X

block_AFE9:
    KIT_BLOCK(0xBCAFE9, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCAFE9);                                                   // $BC:AFE9  RTS
}
