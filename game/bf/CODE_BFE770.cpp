// Barrel cannon display frame: Y = CurrentSpriteSlot; a barrel with bit
// $1000 of $145D is hidden ($0D11 = 0) while ActiveHeroSelector is 1, one
// with only bit $2000 while it is 2; otherwise the frame is the word of the
// table at $BE:D9AE (bit $0004 set) or $BE:D9CE for the direction of the aim
// $1491 + $0AAA (top four bits, X = 2 x those bits). RTS.
//
// Bytes reconstructed from the routine's steps; the next label's address
// fixes the lengths: each table has its own copy of the direction lookup,
// ending in its own RTS.
// free bytes: $BF:E787 BRA from the bit-$1000 test to the hidden store shared with the bit-$2000 test (shortest)
//
// precision: reconstructed
//
//   $BF:E770  A4 82        LDY $82
//   $BF:E772  B9 5D 14     LDA $145D,Y
//   $BF:E775  29 00 30     AND #$3000
//   $BF:E778  F0 1E        BEQ $E798
//   $BF:E77A  29 00 10     AND #$1000
//   $BF:E77D  F0 0A        BEQ $E789
//   $BF:E77F  AD 6F 05     LDA $056F
//   $BF:E782  C9 01 00     CMP #$0001
//   $BF:E785  D0 11        BNE $E798
//   $BF:E787  80 08        BRA $E791
//   $BF:E789  AD 6F 05     LDA $056F
//   $BF:E78C  C9 02 00     CMP #$0002
//   $BF:E78F  D0 07        BNE $E798
//   $BF:E791  A9 00 00     LDA #$0000
//   $BF:E794  99 11 0D     STA $0D11,Y
//   $BF:E797  60           RTS
//   $BF:E798  B9 5D 14     LDA $145D,Y
//   $BF:E79B  29 04 00     AND #$0004
//   $BF:E79E  F0 17        BEQ $E7B7
//   $BF:E7A0  18           CLC
//   $BF:E7A1  B9 91 14     LDA $1491,Y
//   $BF:E7A4  69 AA 0A     ADC #$0AAA
//   $BF:E7A7  29 00 F0     AND #$F000
//   $BF:E7AA  EB           XBA
//   $BF:E7AB  4A           LSR A
//   $BF:E7AC  4A           LSR A
//   $BF:E7AD  4A           LSR A
//   $BF:E7AE  AA           TAX
//   $BF:E7AF  BF AE D9 BE  LDA $BE:D9AE,X
//   $BF:E7B3  99 11 0D     STA $0D11,Y
//   $BF:E7B6  60           RTS
//   $BF:E7B7  18           CLC
//   $BF:E7B8  B9 91 14     LDA $1491,Y
//   $BF:E7BB  69 AA 0A     ADC #$0AAA
//   $BF:E7BE  29 00 F0     AND #$F000
//   $BF:E7C1  EB           XBA
//   $BF:E7C2  4A           LSR A
//   $BF:E7C3  4A           LSR A
//   $BF:E7C4  4A           LSR A
//   $BF:E7C5  AA           TAX
//   $BF:E7C6  BF CE D9 BE  LDA $BE:D9CE,X
//   $BF:E7CA  99 11 0D     STA $0D11,Y
//   $BF:E7CD  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFE770_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFE770_M0X0", 0xBFE770);

    KIT_BLOCK(0xBFE770, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0x29, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFE770, 0x82))); // $BF:E770  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE770, 0x145D))); // $BF:E772  LDA $145D,Y
    kit_and16<kFlagZ>(cpu, 0x3000);                                      // $BF:E775  AND #$3000
    if (kit_branch(cpu, 0xBFE770, cpu->flag_z)) goto block_E798;         // $BF:E778  BEQ $E798

    KIT_BLOCK(0xBFE77A, kit_cycles(kW16, kW16, {0x29, 0xF0}));
    kit_and16<kFlagZ>(cpu, 0x1000);                                      // $BF:E77A  AND #$1000
    if (kit_branch(cpu, 0xBFE77A, cpu->flag_z)) goto block_E789;         // $BF:E77D  BEQ $E789

    KIT_BLOCK(0xBFE77F, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $BF:E77F  LDA $056F
    kit_cmp16(cpu, 0x0001);                                              // $BF:E782  CMP #$0001
    if (kit_branch(cpu, 0xBFE77F, !cpu->flag_z)) goto block_E798;        // $BF:E785  BNE $E798

    KIT_BLOCK(0xBFE787, kit_cycles(kW16, kW16, {0x80}));
    goto block_E791;                                                     // $BF:E787  BRA $E791

block_E789:
    KIT_BLOCK(0xBFE789, kit_cycles(kW16, kW16, {0xAD, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));       // $BF:E789  LDA $056F
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $BF:E78C  CMP #$0002
    if (kit_branch(cpu, 0xBFE789, !cpu->flag_z)) goto block_E798;        // $BF:E78F  BNE $E798

block_E791:
    KIT_BLOCK(0xBFE791, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x60}));
    kit_lda16(cpu, 0x0000);                                              // $BF:E791  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $BF:E794  STA $0D11,Y
    KIT_RTS(0xBFE797);                                                   // $BF:E797  RTS

block_E798:
    KIT_BLOCK(0xBFE798, kit_cycles(kW16, kW16, {0xB9, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE798, 0x145D))); // $BF:E798  LDA $145D,Y
    kit_and16<kFlagZ>(cpu, 0x0004);                                      // $BF:E79B  AND #$0004
    if (kit_branch(cpu, 0xBFE798, cpu->flag_z)) goto block_E7B7;         // $BF:E79E  BEQ $E7B7

    KIT_BLOCK(0xBFE7A0, kit_cycles(kW16, kW16, {0x18, 0xB9, 0x69, 0x29, 0xEB, 0x4A, 0x4A, 0x4A, 0xAA, 0xBF, 0x99, 0x60}));
    kit_clc(cpu);                                                        // $BF:E7A0  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE7A0, 0x1491))); // $BF:E7A1  LDA $1491,Y
    kit_adc16<kFlagV>(cpu, 0x0AAA);                                      // $BF:E7A4  ADC #$0AAA
    kit_and16<kNoFlags>(cpu, 0xF000);                                    // $BF:E7A7  AND #$F000
    kit_xba<kNoFlags>(cpu);                                              // $BF:E7AA  XBA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E7AB  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E7AC  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:E7AD  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:E7AE  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBED9AE)));            // $BF:E7AF  LDA $BE:D9AE,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $BF:E7B3  STA $0D11,Y
    KIT_RTS(0xBFE7B6);                                                   // $BF:E7B6  RTS

block_E7B7:
    KIT_BLOCK(0xBFE7B7, kit_cycles(kW16, kW16, {0x18, 0xB9, 0x69, 0x29, 0xEB, 0x4A, 0x4A, 0x4A, 0xAA, 0xBF, 0x99, 0x60}));
    kit_clc(cpu);                                                        // $BF:E7B7  CLC
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFE7B7, 0x1491))); // $BF:E7B8  LDA $1491,Y
    kit_adc16<kFlagV>(cpu, 0x0AAA);                                      // $BF:E7BB  ADC #$0AAA
    kit_and16<kNoFlags>(cpu, 0xF000);                                    // $BF:E7BE  AND #$F000
    kit_xba<kNoFlags>(cpu);                                              // $BF:E7C1  XBA
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E7C2  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BF:E7C3  LSR A
    kit_lsr_a16<kFlagC>(cpu);                                            // $BF:E7C4  LSR A
    kit_tax16<kNoFlags>(cpu);                                            // $BF:E7C5  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBED9CE)));            // $BF:E7C6  LDA $BE:D9CE,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $BF:E7CA  STA $0D11,Y
    KIT_RTS(0xBFE7CD);                                                   // $BF:E7CD  RTS
}
