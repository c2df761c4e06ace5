// Rebuilds colours 1-239 of FadeColourBuffer ($7F:0002-$7F:01DF) from
// entries 1-239 of FadeChannelValues: red = the low five bits of the red
// word's high byte, green = the green word AND $03E0, blue = the blue word
// AND $7C00, assembled in dp $4C and stored through the data bank $7F (PEA
// $807F, PLB). Fraction bits and bits above each field are dropped (a value
// past 31 wraps, it is not clamped). Then dp $CF = $05A0 (the offset of
// entry 240, where CODE_81CFE3 starts), data bank $80 (the byte left on the
// stack) and $1E01 + 1, after the whole buffer is written, so a VBlank
// reader that waits for it copies complete colours.
//
// Bytes assembled from the routine's steps; the extent to CODE_81CFDF fixes
// the forms left open (the OR into dp $4C as TSB, the store as STA $0000,Y).
//
// free bytes: $81:CFB4 $81:CFBD $81:CFC6 $4C direct page, not absolute $004C (shortest)
// free bytes: $81:CFD8 $CF direct page, not absolute $00CF (shortest)
//
// precision: reconstructed
//
//   $81:CFA3  F4 7F 80     PEA $807F
//   $81:CFA6  AB           PLB
//   $81:CFA7  A0 02 00     LDY #$0002
//   $81:CFAA  A2 06 00     LDX #$0006
//   $81:CFAD  BF 01 02 7F  LDA $7F:0201,X
//   $81:CFB1  29 1F 00     AND #$001F
//   $81:CFB4  85 4C        STA $4C
//   $81:CFB6  BF 02 02 7F  LDA $7F:0202,X
//   $81:CFBA  29 E0 03     AND #$03E0
//   $81:CFBD  04 4C        TSB $4C
//   $81:CFBF  BF 04 02 7F  LDA $7F:0204,X
//   $81:CFC3  29 00 7C     AND #$7C00
//   $81:CFC6  05 4C        ORA $4C
//   $81:CFC8  99 00 00     STA $0000,Y
//   $81:CFCB  8A           TXA
//   $81:CFCC  18           CLC
//   $81:CFCD  69 06 00     ADC #$0006
//   $81:CFD0  AA           TAX
//   $81:CFD1  C8           INY
//   $81:CFD2  C8           INY
//   $81:CFD3  C0 E0 01     CPY #$01E0
//   $81:CFD6  D0 D5        BNE $CFAD
//   $81:CFD8  86 CF        STX $CF
//   $81:CFDA  AB           PLB
//   $81:CFDB  EE 01 1E     INC $1E01
//   $81:CFDE  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CFA3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CFA3_M0X0", 0x81CFA3);

    KIT_BLOCK(0x81CFA3, kit_cycles(kW16, kW16, {0xF4, 0xAB, 0xA0, 0xA2}));
    kit_pea(cpu, 0x807F);                                                // $81:CFA3  PEA $807F
    kit_plb<kNoFlags>(cpu);                                              // $81:CFA6  PLB
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $81:CFA7  LDY #$0002
    kit_ldx16<kNoFlags>(cpu, 0x0006);                                    // $81:CFAA  LDX #$0006

block_CFAD:
    KIT_BLOCK(0x81CFAD, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x85, 0xBF, 0x29, 0x04, 0xBF, 0x29, 0x05, 0x99, 0x8A, 0x18, 0x69, 0xAA, 0xC8, 0xC8, 0xC0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0201)));  // $81:CFAD  LDA $7F:0201,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:CFB1  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CFAD, 0x4C), cpu->a);                // $81:CFB4  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $81:CFB6  LDA $7F:0202,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:CFBA  AND #$03E0
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81CFAD, 0x4C));             // $81:CFBD  TSB $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0204)));  // $81:CFBF  LDA $7F:0204,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $81:CFC3  AND #$7C00
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81CFAD, 0x4C))); // $81:CFC6  ORA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $81:CFC8  STA $0000,Y
    kit_txa16<kNoFlags>(cpu);                                            // $81:CFCB  TXA
    kit_clc(cpu);                                                        // $81:CFCC  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $81:CFCD  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $81:CFD0  TAX
    kit_iny16<kNoFlags>(cpu);                                            // $81:CFD1  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:CFD2  INY
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x01E0);                             // $81:CFD3  CPY #$01E0
    if (kit_branch(cpu, 0x81CFAD, !cpu->flag_z)) goto block_CFAD;        // $81:CFD6  BNE $CFAD

    KIT_BLOCK(0x81CFD8, kit_cycles(kW16, kW16, {0x86, 0xAB, 0xEE, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x81CFD8, 0xCF), cpu->x);                // $81:CFD8  STX $CF
    kit_plb<kNoFlags>(cpu);                                              // $81:CFDA  PLB
    kit_inc16(cpu, kit_abs(cpu, 0x1E01));                                // $81:CFDB  INC $1E01
    KIT_RTS(0x81CFDE);                                                   // $81:CFDE  RTS
}
