// Minecart: places the spark Y on the cart X. Its flip bit 14 follows the
// cart's direction (bit 15 of $0E89,X shifted right, kept in dp $4C), its
// vertical flip is cleared; the half selector $13E9,Y, exchanged (XOR
// $0011) while the cart moves left (BIT: V), plus the pose index indexes the
// offset tables $B6:A603 (x) and $B6:A625 (y), read long and sign-extended
// (CODE_B6A0BE) into dp $4C and dp $4E. The spark keeps the cart's
// position in $0FC1/$0FF5 and goes to x + dx - 4, y + dy + 6.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:A5A5 $B6:A5AD $B6:A5B5 $B6:A5BC $B6:A5CB $B6:A5D6 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:A5E9 $4C direct page, not absolute $004C (shortest)
// free bytes: $B6:A5DF $B6:A5F9 $4E direct page, not absolute $004E (shortest)
// stated at: $B6:A59E block
// stated at: $B6:A5B9 block
// stated at: $B6:A5BC block
// stated at: $B6:A5C7 block
// stated at: $B6:A5CA block
// stated at: $B6:A5D3 JSR CODE_B6A0BE
// stated at: $B6:A5D6 block
// stated at: $B6:A5DC JSR CODE_B6A0BE
// stated at: $B6:A5DF block
// stated at: $B6:A602 RTS
//
// precision: reconstructed
//
//   $B6:A59E  BD 89 0E     LDA $0E89,X
//   $B6:A5A1  29 00 80     AND #$8000
//   $B6:A5A4  4A           LSR A
//   $B6:A5A5  85 4C        STA $4C
//   $B6:A5A7  B9 69 0C     LDA $0C69,Y
//   $B6:A5AA  29 FF 3F     AND #$3FFF
//   $B6:A5AD  05 4C        ORA $4C
//   $B6:A5AF  99 69 0C     STA $0C69,Y
//   $B6:A5B2  B9 E9 13     LDA $13E9,Y
//   $B6:A5B5  24 4C        BIT $4C
//   $B6:A5B7  50 03        BVC $A5BC
//   $B6:A5B9  49 11 00     EOR #$0011
//   $B6:A5BC  85 4C        STA $4C
//   $B6:A5BE  BD D1 10     LDA $10D1,X
//   $B6:A5C1  38           SEC
//   $B6:A5C2  FD 41 13     SBC $1341,X
//   $B6:A5C5  10 03        BPL $A5CA
//   $B6:A5C7  A9 00 00     LDA #$0000
//   $B6:A5CA  18           CLC
//   $B6:A5CB  65 4C        ADC $4C
//   $B6:A5CD  DA           PHX
//   $B6:A5CE  AA           TAX
//   $B6:A5CF  BF 03 A6 B6  LDA $B6:A603,X
//   $B6:A5D3  20 BE A0     JSR $A0BE
//   $B6:A5D6  85 4C        STA $4C
//   $B6:A5D8  BF 25 A6 B6  LDA $B6:A625,X
//   $B6:A5DC  20 BE A0     JSR $A0BE
//   $B6:A5DF  85 4E        STA $4E
//   $B6:A5E1  FA           PLX
//   $B6:A5E2  BD 19 0B     LDA $0B19,X
//   $B6:A5E5  99 C1 0F     STA $0FC1,Y
//   $B6:A5E8  18           CLC
//   $B6:A5E9  65 4C        ADC $4C
//   $B6:A5EB  38           SEC
//   $B6:A5EC  E9 04 00     SBC #$0004
//   $B6:A5EF  99 19 0B     STA $0B19,Y
//   $B6:A5F2  BD C1 0B     LDA $0BC1,X
//   $B6:A5F5  99 F5 0F     STA $0FF5,Y
//   $B6:A5F8  18           CLC
//   $B6:A5F9  65 4E        ADC $4E
//   $B6:A5FB  18           CLC
//   $B6:A5FC  69 06 00     ADC #$0006
//   $B6:A5FF  99 C1 0B     STA $0BC1,Y
//   $B6:A602  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A59E_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A59E_M0X0", 0xB6A59E);

    KIT_BLOCK(0xB6A59E, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x4A, 0x85, 0xB9, 0x29, 0x05, 0x99, 0xB9, 0x24, 0x50}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A59E, 0x0E89))); // $B6:A59E  LDA $0E89,X
    kit_and16<kNoFlags>(cpu, 0x8000);                                    // $B6:A5A1  AND #$8000
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:A5A4  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A59E, 0x4C), cpu->a);                // $B6:A5A5  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A59E, 0x0C69))); // $B6:A5A7  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x3FFF);                                    // $B6:A5AA  AND #$3FFF
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A59E, 0x4C))); // $B6:A5AD  ORA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $B6:A5AF  STA $0C69,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A59E, 0x13E9))); // $B6:A5B2  LDA $13E9,Y
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A59E, 0x4C))); // $B6:A5B5  BIT $4C
    if (kit_branch(cpu, 0xB6A59E, !cpu->flag_v)) goto block_A5BC;        // $B6:A5B7  BVC $A5BC

    KIT_BLOCK(0xB6A5B9, kit_cycles(kW16, kW16, {0x49}));
    kit_eor16<kNoFlags>(cpu, 0x0011);                                    // $B6:A5B9  EOR #$0011

block_A5BC:
    KIT_BLOCK(0xB6A5BC, kit_cycles(kW16, kW16, {0x85, 0xBD, 0x38, 0xFD, 0x10}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A5BC, 0x4C), cpu->a);                // $B6:A5BC  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A5BC, 0x10D1))); // $B6:A5BE  LDA $10D1,X
    kit_sec(cpu);                                                        // $B6:A5C1  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A5BC, 0x1341))); // $B6:A5C2  SBC $1341,X
    if (kit_branch(cpu, 0xB6A5BC, !cpu->flag_n)) goto block_A5CA;        // $B6:A5C5  BPL $A5CA

    KIT_BLOCK(0xB6A5C7, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A5C7  LDA #$0000

block_A5CA:
    KIT_BLOCK(0xB6A5CA, kit_cycles(kW16, kW16, {0x18, 0x65, 0xDA, 0xAA, 0xBF, 0x20}));
    kit_clc(cpu);                                                        // $B6:A5CA  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A5CA, 0x4C))); // $B6:A5CB  ADC $4C
    kit_phx16(cpu);                                                      // $B6:A5CD  PHX
    kit_tax16<kNoFlags>(cpu);                                            // $B6:A5CE  TAX
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB6A603)));            // $B6:A5CF  LDA $B6:A603,X
    KIT_JSR(lbl::CODE_B6A0BE, 0xB6A5D3);                                 // $B6:A5D3  JSR $A0BE

    KIT_BLOCK(0xB6A5D6, kit_cycles(kW16, kW16, {0x85, 0xBF, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A5D6, 0x4C), cpu->a);                // $B6:A5D6  STA $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xB6A625)));            // $B6:A5D8  LDA $B6:A625,X
    KIT_JSR(lbl::CODE_B6A0BE, 0xB6A5DC);                                 // $B6:A5DC  JSR $A0BE

    KIT_BLOCK(0xB6A5DF, kit_cycles(kW16, kW16, {0x85, 0xFA, 0xBD, 0x99, 0x18, 0x65, 0x38, 0xE9, 0x99, 0xBD, 0x99, 0x18, 0x65, 0x18, 0x69, 0x99, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A5DF, 0x4E), cpu->a);                // $B6:A5DF  STA $4E
    kit_plx16<kNoFlags>(cpu);                                            // $B6:A5E1  PLX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A5DF, 0x0B19))); // $B6:A5E2  LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0FC1), cpu->a);                       // $B6:A5E5  STA $0FC1,Y
    kit_clc(cpu);                                                        // $B6:A5E8  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A5DF, 0x4C))); // $B6:A5E9  ADC $4C
    kit_sec(cpu);                                                        // $B6:A5EB  SEC
    kit_sbc16<kNoFlags>(cpu, 0x0004);                                    // $B6:A5EC  SBC #$0004
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:A5EF  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A5DF, 0x0BC1))); // $B6:A5F2  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0FF5), cpu->a);                       // $B6:A5F5  STA $0FF5,Y
    kit_clc(cpu);                                                        // $B6:A5F8  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A5DF, 0x4E))); // $B6:A5F9  ADC $4E
    kit_clc(cpu);                                                        // $B6:A5FB  CLC
    kit_adc16(cpu, 0x0006);                                              // $B6:A5FC  ADC #$0006
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:A5FF  STA $0BC1,Y
    KIT_RTS(0xB6A602);                                                   // $B6:A602  RTS
}
