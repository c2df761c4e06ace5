// The hero's horizontal speed for this frame (called by the Left and Right
// walk steps, which store it, negated or not, in $0F25,X). With the run
// button (Y, bit 14 of dp $7E) held or the run latch (bit 9 of HeroFlags)
// set it takes the run path: sets the run flag (bit 2), moves the run frame
// stamp $16DD to $16E1 and stores FrameCounter in $16DD, and takes the run
// speed (CODE_BFB538); else it clears the run flag and takes the walk speed
// (CODE_BFB573). dp $4C keeps the speed v; the second hero (dp $82 = 4)
// with bit 10 of LevelFlags clear gets v + (v >> 3). Returns A = the speed,
// X = dp $82, Y = dp $84.
//
// Bytes reconstructed from the routine's steps; its calls and its stated
// addresses fix the lengths. The steps take 83 of the 85 bytes up to the next
// label; the two bytes from $BF:B536 are not placed by them (gap line below).
// gap: $BF:B536-$B537 before the next label CODE_BFB538: two bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BF:B4E5-$B4E8 BIT $7E, BVS for "bit 14 of dp $7E is set": the AND form does not fit the extent (shortest)
// free bytes: $BF:B4F1-$B4FE the walk path first, ending in a BRA to step 5 (shortest)
// free bytes: $BF:B51B AND #$0400 for "bit 10 of $1E15 is set" (mnemonic)
//
// precision: reconstructed
//
//   $BF:B4E3  A4 84        LDY $84
//   $BF:B4E5  24 7E        BIT $7E
//   $BF:B4E7  70 16        BVS $B4FF
//   $BF:B4E9  B9 99 16     LDA $1699,Y
//   $BF:B4EC  29 00 02     AND #$0200
//   $BF:B4EF  D0 0E        BNE $B4FF
//   $BF:B4F1  B9 99 16     LDA $1699,Y
//   $BF:B4F4  29 FB FF     AND #$FFFB
//   $BF:B4F7  99 99 16     STA $1699,Y
//   $BF:B4FA  20 73 B5     JSR $B573
//   $BF:B4FD  80 17        BRA $B516
//   $BF:B4FF  B9 99 16     LDA $1699,Y
//   $BF:B502  09 04 00     ORA #$0004
//   $BF:B505  99 99 16     STA $1699,Y
//   $BF:B508  B9 DD 16     LDA $16DD,Y
//   $BF:B50B  99 E1 16     STA $16E1,Y
//   $BF:B50E  A5 28        LDA $28
//   $BF:B510  99 DD 16     STA $16DD,Y
//   $BF:B513  20 38 B5     JSR $B538
//   $BF:B516  85 4C        STA $4C
//   $BF:B518  AD 15 1E     LDA $1E15
//   $BF:B51B  29 00 04     AND #$0400
//   $BF:B51E  D0 13        BNE $B533
//   $BF:B520  A5 4C        LDA $4C
//   $BF:B522  A6 82        LDX $82
//   $BF:B524  E0 04 00     CPX #$0004
//   $BF:B527  F0 01        BEQ $B52A
//   $BF:B529  60           RTS
//   $BF:B52A  85 4C        STA $4C
//   $BF:B52C  4A           LSR A
//   $BF:B52D  4A           LSR A
//   $BF:B52E  4A           LSR A
//   $BF:B52F  18           CLC
//   $BF:B530  65 4C        ADC $4C
//   $BF:B532  60           RTS
//   $BF:B533  A5 4C        LDA $4C
//   $BF:B535  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB4E3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB4E3_M0X0", 0xBFB4E3);

    KIT_BLOCK(0xBFB4E3, kit_cycles(kW16, kW16, {0xA4, 0x24, 0x70}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB4E3, 0x84))); // $BF:B4E3  LDY $84
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB4E3, 0x7E))); // $BF:B4E5  BIT $7E
    if (kit_branch(cpu, 0xBFB4E3, cpu->flag_v)) goto block_B4FF;         // $BF:B4E7  BVS $B4FF

    KIT_BLOCK(0xBFB4E9, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB4E9, 0x1699))); // $BF:B4E9  LDA $1699,Y
    kit_and16<kFlagZ>(cpu, 0x0200);                                      // $BF:B4EC  AND #$0200
    if (kit_branch(cpu, 0xBFB4E9, !cpu->flag_z)) goto block_B4FF;        // $BF:B4EF  BNE $B4FF

    KIT_BLOCK(0xBFB4F1, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x99, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB4F1, 0x1699))); // $BF:B4F1  LDA $1699,Y
    kit_and16(cpu, 0xFFFB);                                              // $BF:B4F4  AND #$FFFB
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:B4F7  STA $1699,Y
    KIT_JSR(lbl::CODE_BFB573, 0xBFB4FA);                                 // $BF:B4FA  JSR $B573

    KIT_BLOCK(0xBFB4FD, kit_cycles(kW16, kW16, {0x80}));
    goto block_B516;                                                     // $BF:B4FD  BRA $B516

block_B4FF:
    KIT_BLOCK(0xBFB4FF, kit_cycles(kW16, kW16, {0xB9, 0x09, 0x99, 0xB9, 0x99, 0xA5, 0x99, 0x20}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB4FF, 0x1699))); // $BF:B4FF  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0004);                                    // $BF:B502  ORA #$0004
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:B505  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFB4FF, 0x16DD))); // $BF:B508  LDA $16DD,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E1), cpu->a);                       // $BF:B50B  STA $16E1,Y
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB4FF, 0x28)));        // $BF:B50E  LDA $28
    kit_wr16(cpu, kit_abs_y(cpu, 0x16DD), cpu->a);                       // $BF:B510  STA $16DD,Y
    KIT_JSR(lbl::CODE_BFB538, 0xBFB513);                                 // $BF:B513  JSR $B538

block_B516:
    KIT_BLOCK(0xBFB516, kit_cycles(kW16, kW16, {0x85, 0xAD, 0x29, 0xD0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB516, 0x4C), cpu->a);                // $BF:B516  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E15)));       // $BF:B518  LDA $1E15
    kit_and16<kFlagZ>(cpu, 0x0400);                                      // $BF:B51B  AND #$0400
    if (kit_branch(cpu, 0xBFB516, !cpu->flag_z)) goto block_B533;        // $BF:B51E  BNE $B533

    KIT_BLOCK(0xBFB520, kit_cycles(kW16, kW16, {0xA5, 0xA6, 0xE0, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB520, 0x4C))); // $BF:B520  LDA $4C
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB520, 0x82))); // $BF:B522  LDX $82
    kit_cpx16(cpu, 0x0004);                                              // $BF:B524  CPX #$0004
    if (kit_branch(cpu, 0xBFB520, cpu->flag_z)) goto block_B52A;         // $BF:B527  BEQ $B52A

    KIT_BLOCK(0xBFB529, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFB529);                                                   // $BF:B529  RTS

block_B52A:
    KIT_BLOCK(0xBFB52A, kit_cycles(kW16, kW16, {0x85, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB52A, 0x4C), cpu->a);                // $BF:B52A  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:B52C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:B52D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:B52E  LSR A
    kit_clc(cpu);                                                        // $BF:B52F  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB52A, 0x4C)));        // $BF:B530  ADC $4C
    KIT_RTS(0xBFB532);                                                   // $BF:B532  RTS

block_B533:
    KIT_BLOCK(0xBFB533, kit_cycles(kW16, kW16, {0xA5, 0x60}));
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB533, 0x4C)));        // $BF:B533  LDA $4C
    KIT_RTS(0xBFB535);                                                   // $BF:B535  RTS
}
