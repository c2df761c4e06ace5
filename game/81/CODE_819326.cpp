// Colour rebuild of scene mode 4, reached by the tail jump of CODE_81927E on
// even FrameCounter values. With $1E01 zero it returns with nothing changed
// (data bank included). Otherwise it sets bit 15 of $1E01 before the loop
// (the VBlank upload waits for it), rebuilds colours 0-127 of
// FadeColourBuffer from entries 0-127 of FadeChannelValues (red = low five
// bits of the red word's high byte, green AND $03E0, blue AND $7C00, partial
// colour in dp $4C) with the data bank $7F for the indexed stores, pulls the
// data bank back to $80 and copies colour 16 onto colour 38.
//
// stated at: $81:932B block
// stated at: $81:933B block
// stated at: $81:9366 PLB
// stated at: $81:936F RTS
//
// precision: instruction
//
//   $81:9326  AD 01 1E     LDA $1E01
//   $81:9329  F0 44        BEQ $936F
//   $81:932B  09 00 80     ORA #$8000
//   $81:932E  8D 01 1E     STA $1E01
//   $81:9331  F4 7F 80     PEA $807F
//   $81:9334  AB           PLB
//   $81:9335  A0 00 00     LDY #$0000
//   $81:9338  A2 00 00     LDX #$0000
//   $81:933B  BF 01 02 7F  LDA $7F:0201,X
//   $81:933F  29 1F 00     AND #$001F
//   $81:9342  85 4C        STA $4C
//   $81:9344  BF 02 02 7F  LDA $7F:0202,X
//   $81:9348  29 E0 03     AND #$03E0
//   $81:934B  04 4C        TSB $4C
//   $81:934D  BF 04 02 7F  LDA $7F:0204,X
//   $81:9351  29 00 7C     AND #$7C00
//   $81:9354  05 4C        ORA $4C
//   $81:9356  99 00 00     STA $0000,Y
//   $81:9359  8A           TXA
//   $81:935A  18           CLC
//   $81:935B  69 06 00     ADC #$0006
//   $81:935E  AA           TAX
//   $81:935F  C8           INY
//   $81:9360  C8           INY
//   $81:9361  C0 00 01     CPY #$0100
//   $81:9364  D0 D5        BNE $933B
//   $81:9366  AB           PLB
//   $81:9367  AF 20 00 7F  LDA $7F:0020
//   $81:936B  8F 4C 00 7F  STA $7F:004C
//   $81:936F  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_819326_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_819326_M0X0", 0x819326);

    KIT_BLOCK(0x819326, kit_cycles(kW16, kW16, {0xAD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E01)));                 // $81:9326  LDA $1E01
    if (kit_branch(cpu, 0x819326, cpu->flag_z)) goto block_936F;         // $81:9329  BEQ $936F

    KIT_BLOCK(0x81932B, kit_cycles(kW16, kW16, {0x09, 0x8D, 0xF4, 0xAB, 0xA0, 0xA2}));
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $81:932B  ORA #$8000
    kit_wr16(cpu, kit_abs(cpu, 0x1E01), cpu->a);                         // $81:932E  STA $1E01
    kit_pea(cpu, 0x807F);                                                // $81:9331  PEA $807F
    kit_plb<kNoFlags>(cpu);                                              // $81:9334  PLB
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $81:9335  LDY #$0000
    kit_ldx16<kNoFlags>(cpu, 0x0000);                                    // $81:9338  LDX #$0000

block_933B:
    KIT_BLOCK(0x81933B, kit_cycles(kW16, kW16, {0xBF, 0x29, 0x85, 0xBF, 0x29, 0x04, 0xBF, 0x29, 0x05, 0x99, 0x8A, 0x18, 0x69, 0xAA, 0xC8, 0xC8, 0xC0, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0201)));  // $81:933B  LDA $7F:0201,X
    kit_and16<kNoFlags>(cpu, 0x001F);                                    // $81:933F  AND #$001F
    kit_wr16(cpu, kit_dp_c(cpu, 0x81933B, 0x4C), cpu->a);                // $81:9342  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0202)));  // $81:9344  LDA $7F:0202,X
    kit_and16<kNoFlags>(cpu, 0x03E0);                                    // $81:9348  AND #$03E0
    kit_tsb16<kNoFlags>(cpu, kit_dp_c(cpu, 0x81933B, 0x4C));             // $81:934B  TSB $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_long_x(cpu, 0x7F0204)));  // $81:934D  LDA $7F:0204,X
    kit_and16<kNoFlags>(cpu, 0x7C00);                                    // $81:9351  AND #$7C00
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x81933B, 0x4C))); // $81:9354  ORA $4C
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $81:9356  STA $0000,Y
    kit_txa16<kNoFlags>(cpu);                                            // $81:9359  TXA
    kit_clc(cpu);                                                        // $81:935A  CLC
    kit_adc16<kFlagV>(cpu, 0x0006);                                      // $81:935B  ADC #$0006
    kit_tax16<kNoFlags>(cpu);                                            // $81:935E  TAX
    kit_iny16<kNoFlags>(cpu);                                            // $81:935F  INY
    kit_iny16<kNoFlags>(cpu);                                            // $81:9360  INY
    kit_cpy16<kFlagZ | kFlagC>(cpu, 0x0100);                             // $81:9361  CPY #$0100
    if (kit_branch(cpu, 0x81933B, !cpu->flag_z)) goto block_933B;        // $81:9364  BNE $933B

    KIT_BLOCK(0x819366, kit_cycles(kW16, kW16, {0xAB, 0xAF, 0x8F}));
    kit_plb<kNoFlags>(cpu);                                              // $81:9366  PLB
    kit_lda16(cpu, kit_rd16(cpu, kit_long(cpu, 0x7F0020)));              // $81:9367  LDA $7F:0020
    kit_wr16(cpu, kit_long(cpu, 0x7F004C), cpu->a);                      // $81:936B  STA $7F:004C

block_936F:
    KIT_BLOCK(0x81936F, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x81936F);                                                   // $81:936F  RTS
}
