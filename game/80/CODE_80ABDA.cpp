// Loads the ROM palette at $B9:9B1C (through the data bank $B9 its callers
// set) as plain channel words into FadeChannelTargets of entries 0-31: red =
// (c AND $001F) with its bytes exchanged, green = c AND $03E0, blue = c AND
// $7C00; the colour word is read again for each channel, so bit 15 has no
// effect. Leaves X = $00C0, Y = $0040.
//
// Bytes assembled from the routine's steps; its extent ($80:ABDA-$80:AC0A)
// fixes the forms left open.
//
// free bytes: none
// extent: $80:ABDA-$AC0A, the routine's stated addresses, up to the next label CODE_80AC0B
// stated at: $80:AC0A RTS
//
// precision: reconstructed
//
//   $80:ABDA  A0 00 00     LDY #$0000
//   $80:ABDD  BB           TYX
//   $80:ABDE  B9 1C 9B     LDA $9B1C,Y
//   $80:ABE1  29 1F 00     AND #$001F
//   $80:ABE4  EB           XBA
//   $80:ABE5  9F 70 13 7F  STA $7F:1370,X
//   $80:ABE9  B9 1C 9B     LDA $9B1C,Y
//   $80:ABEC  29 E0 03     AND #$03E0
//   $80:ABEF  9F 72 13 7F  STA $7F:1372,X
//   $80:ABF3  B9 1C 9B     LDA $9B1C,Y
//   $80:ABF6  29 00 7C     AND #$7C00
//   $80:ABF9  9F 74 13 7F  STA $7F:1374,X
//   $80:ABFD  C8           INY
//   $80:ABFE  C8           INY
//   $80:ABFF  8A           TXA
//   $80:AC00  18           CLC
//   $80:AC01  69 06 00     ADC #$0006
//   $80:AC04  AA           TAX
//   $80:AC05  E0 C0 00     CPX #$00C0
//   $80:AC08  D0 D4        BNE $ABDE
//   $80:AC0A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80ABDA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80ABDA_M0X0", 0x80ABDA);

    KIT_BLOCK(0x80ABDA, kit_cycles(kW16, kW16, {0xA0, 0xBB}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:ABDA  LDY #$0000
    kit_tyx16<kNoFlags>(cpu);                                            // $80:ABDD  TYX

block_ABDE:
    KIT_BLOCK(0x80ABDE, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xEB, 0x9F, 0xB9, 0x29, 0x9F, 0xB9, 0x29, 0x9F, 0xC8, 0xC8, 0x8A, 0x18, 0x69, 0xAA, 0xE0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80ABDE, 0x9B1C))); // $80:ABDE  LDA $9B1C,Y
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $80:ABE1  AND #$001F
    kit_xba<kNoFlags>(cpu);                                              // $80:ABE4  XBA
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1370), cpu->a);                    // $80:ABE5  STA $7F:1370,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80ABDE, 0x9B1C))); // $80:ABE9  LDA $9B1C,Y
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $80:ABEC  AND #$03E0
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1372), cpu->a);                    // $80:ABEF  STA $7F:1372,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80ABDE, 0x9B1C))); // $80:ABF3  LDA $9B1C,Y
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $80:ABF6  AND #$7C00
    kit_wr16(cpu, kit_long_x(cpu, 0x7F1374), cpu->a);                    // $80:ABF9  STA $7F:1374,X
    kit_iny16<kNoFlags>(cpu);                                            // $80:ABFD  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:ABFE  INY
    kit_txa16<kNoFlags>(cpu);                                            // $80:ABFF  TXA
    kit_clc(cpu);                                                        // $80:AC00  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $80:AC01  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $80:AC04  TAX
    kit_cpx16(cpu, 0x00C0);                                              // $80:AC05  CPX #$00C0
    if (kit_branch(cpu, 0x80ABDE, !cpu->flag_z)) goto block_ABDE;        // $80:AC08  BNE $ABDE

    KIT_BLOCK(0x80AC0A, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x80AC0A);                                                   // $80:AC0A  RTS
}
