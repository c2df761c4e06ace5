// Span editor: while Up is held ($0500 AND $0800) the lower limit (+2) of the
// current record (CODE_BCB041, through the data bank $BC) goes down by 1
// unless it is 0; otherwise while Down is held ($0400) it goes up by 1, both
// wrapping at 16 bits. A list in the cartridge ROM keeps its value (the bus
// drops the write). RTS.
//
// The bytes are reconstructed from the routine's steps.
// extent: $BC:AFEA-$B018, the routine's stated addresses
// free bytes: $BC:AFEA-$B007 $BC:B00B-$B018 the forms of the steps: the shortest that spell them (shortest)
// free bytes: $BC:B008-$B00A the increase test's "when it is clear, return" as BNE over an RTS of its
// own: the stated extent holds one byte more than the shortest forms; of the layouts one byte
// longer (that RTS in the increase test or in the zero test, or a BRA to the last RTS after the
// decrease's store) the increase test's is taken, the same in the three routines (stated)
//
// precision: reconstructed
//
//   $BC:AFEA  AD 00 05     LDA $0500
//   $BC:AFED  29 00 08     AND #$0800
//   $BC:AFF0  F0 10        BEQ $B002
//   $BC:AFF2  20 41 B0     JSR $B041
//   $BC:AFF5  BD 02 00     LDA $0002,X
//   $BC:AFF8  F0 1E        BEQ $B018
//   $BC:AFFA  38           SEC
//   $BC:AFFB  E9 01 00     SBC #$0001
//   $BC:AFFE  9D 02 00     STA $0002,X
//   $BC:B001  60           RTS
//   $BC:B002  AD 00 05     LDA $0500
//   $BC:B005  29 00 04     AND #$0400
//   $BC:B008  D0 01        BNE $B00B
//   $BC:B00A  60           RTS
//   $BC:B00B  20 41 B0     JSR $B041
//   $BC:B00E  BD 02 00     LDA $0002,X
//   $BC:B011  18           CLC
//   $BC:B012  69 01 00     ADC #$0001
//   $BC:B015  9D 02 00     STA $0002,X
//   $BC:B018  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAFEA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAFEA_M0X0", 0xBCAFEA);

    KIT_BLOCK(0xBCAFEA, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:AFEA  LDA $0500
    kit_and16(cpu, 0x0800);                                              // $BC:AFED  AND #$0800
    if (kit_branch(cpu, 0xBCAFEA, cpu->flag_z)) goto block_B002;         // $BC:AFF0  BEQ $B002

    KIT_BLOCK(0xBCAFF2, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB041, 0xBCAFF2);                                 // $BC:AFF2  JSR $B041

    KIT_BLOCK(0xBCAFF5, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCAFF5, 0x0002)));  // $BC:AFF5  LDA $0002,X
    if (kit_branch(cpu, 0xBCAFF5, cpu->flag_z)) goto block_B018;         // $BC:AFF8  BEQ $B018

    KIT_BLOCK(0xBCAFFA, kit_cycles(kW16, kW16, {0x38, 0xE9, 0x9D, 0x60}));
    kit_sec(cpu);                                                        // $BC:AFFA  SEC
    kit_sbc16(cpu, 0x0001);                                              // $BC:AFFB  SBC #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x0002), cpu->a);                       // $BC:AFFE  STA $0002,X
    KIT_RTS(0xBCB001);                                                   // $BC:B001  RTS

block_B002:
    KIT_BLOCK(0xBCB002, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));       // $BC:B002  LDA $0500
    kit_and16(cpu, 0x0400);                                              // $BC:B005  AND #$0400
    if (kit_branch(cpu, 0xBCB002, !cpu->flag_z)) goto block_B00B;        // $BC:B008  BNE $B00B

    KIT_BLOCK(0xBCB00A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCB00A);                                                   // $BC:B00A  RTS

block_B00B:
    KIT_BLOCK(0xBCB00B, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BCB041, 0xBCB00B);                                 // $BC:B00B  JSR $B041

    KIT_BLOCK(0xBCB00E, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBCB00E, 0x0002))); // $BC:B00E  LDA $0002,X
    kit_clc(cpu);                                                        // $BC:B011  CLC
    kit_adc16(cpu, 0x0001);                                              // $BC:B012  ADC #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x0002), cpu->a);                       // $BC:B015  STA $0002,X

block_B018:
    KIT_BLOCK(0xBCB018, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBCB018);                                                   // $BC:B018  RTS
}
