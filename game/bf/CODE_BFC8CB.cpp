// Placement against the linked sprite (the rhinoceros buddy's copy, used by
// its riding states): Y = the link word $1375,X; x = the link's x plus the
// offset $13E9 (minus it while this sprite's own bit 14 is set, tested
// before the flip bits are copied, so a flip change of the link mirrors the
// offset one call late), y = the link's y plus $145D, then bits 14-15 of
// the attribute word from the link. The link word is not tested: 0 reads
// the words of slot offset 0. Returns X = the slot, Y = the link, A = the
// new attribute word.
//
// stated at: $BF:C8CB LDX
// stated at: $BF:C8D6 block
// stated at: $BF:C8E2 block
// stated at: $BF:C905 RTS
//
// precision: instruction
//
//   $BF:C8CB  A6 82        LDX $82
//   $BF:C8CD  BD 75 13     LDA $1375,X
//   $BF:C8D0  A8           TAY
//   $BF:C8D1  3C 69 0C     BIT $0C69,X
//   $BF:C8D4  70 0C        BVS $C8E2
//   $BF:C8D6  B9 19 0B     LDA $0B19,Y
//   $BF:C8D9  18           CLC
//   $BF:C8DA  7D E9 13     ADC $13E9,X
//   $BF:C8DD  9D 19 0B     STA $0B19,X
//   $BF:C8E0  80 0A        BRA $C8EC
//   $BF:C8E2  B9 19 0B     LDA $0B19,Y
//   $BF:C8E5  38           SEC
//   $BF:C8E6  FD E9 13     SBC $13E9,X
//   $BF:C8E9  9D 19 0B     STA $0B19,X
//   $BF:C8EC  B9 C1 0B     LDA $0BC1,Y
//   $BF:C8EF  18           CLC
//   $BF:C8F0  7D 5D 14     ADC $145D,X
//   $BF:C8F3  9D C1 0B     STA $0BC1,X
//   $BF:C8F6  B9 69 0C     LDA $0C69,Y
//   $BF:C8F9  5D 69 0C     EOR $0C69,X
//   $BF:C8FC  29 00 C0     AND #$C000
//   $BF:C8FF  5D 69 0C     EOR $0C69,X
//   $BF:C902  9D 69 0C     STA $0C69,X
//   $BF:C905  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC8CB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC8CB_M0X0", 0xBFC8CB);

    KIT_BLOCK(0xBFC8CB, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0x3C, 0x70}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC8CB, 0x82))); // $BF:C8CB  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC8CB, 0x1375))); // $BF:C8CD  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:C8D0  TAY
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC8CB, 0x0C69))); // $BF:C8D1  BIT $0C69,X
    if (kit_branch(cpu, 0xBFC8CB, cpu->flag_v)) goto block_C8E2;         // $BF:C8D4  BVS $C8E2

    KIT_BLOCK(0xBFC8D6, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x7D, 0x9D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC8D6, 0x0B19))); // $BF:C8D6  LDA $0B19,Y
    kit_clc(cpu);                                                        // $BF:C8D9  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC8D6, 0x13E9)));  // $BF:C8DA  ADC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:C8DD  STA $0B19,X
    goto block_C8EC;                                                     // $BF:C8E0  BRA $C8EC

block_C8E2:
    KIT_BLOCK(0xBFC8E2, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC8E2, 0x0B19))); // $BF:C8E2  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BF:C8E5  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC8E2, 0x13E9))); // $BF:C8E6  SBC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:C8E9  STA $0B19,X

block_C8EC:
    KIT_BLOCK(0xBFC8EC, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x7D, 0x9D, 0xB9, 0x5D, 0x29, 0x5D, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC8EC, 0x0BC1))); // $BF:C8EC  LDA $0BC1,Y
    kit_clc(cpu);                                                        // $BF:C8EF  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC8EC, 0x145D))); // $BF:C8F0  ADC $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:C8F3  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFC8EC, 0x0C69))); // $BF:C8F6  LDA $0C69,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC8EC, 0x0C69))); // $BF:C8F9  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0xC000);                                    // $BF:C8FC  AND #$C000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC8EC, 0x0C69)));  // $BF:C8FF  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:C902  STA $0C69,X
    KIT_RTS(0xBFC905);                                                   // $BF:C905  RTS
}
