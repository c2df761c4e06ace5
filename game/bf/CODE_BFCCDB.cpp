// Placement against the linked sprite (the steel keg's copy): Y = the link
// word $1375,X; x = the link's x plus the offset $13E9 (minus it while this
// sprite's own bit 14 is set, tested before the flip bits are copied, so a
// flip change of the link mirrors the offset one call late), y = the link's
// y plus $145D, then bits 14-15 of the attribute word from the link. The
// link word is not tested: 0 reads the words of slot offset 0. Returns X =
// the slot, Y = the link, A = the new attribute word.
//
// stated at: $BF:CD15 RTS
//
// precision: instruction
//
//   $BF:CCDB  A6 82        LDX $82
//   $BF:CCDD  BD 75 13     LDA $1375,X
//   $BF:CCE0  A8           TAY
//   $BF:CCE1  3C 69 0C     BIT $0C69,X
//   $BF:CCE4  70 0C        BVS $CCF2
//   $BF:CCE6  B9 19 0B     LDA $0B19,Y
//   $BF:CCE9  18           CLC
//   $BF:CCEA  7D E9 13     ADC $13E9,X
//   $BF:CCED  9D 19 0B     STA $0B19,X
//   $BF:CCF0  80 0A        BRA $CCFC
//   $BF:CCF2  B9 19 0B     LDA $0B19,Y
//   $BF:CCF5  38           SEC
//   $BF:CCF6  FD E9 13     SBC $13E9,X
//   $BF:CCF9  9D 19 0B     STA $0B19,X
//   $BF:CCFC  B9 C1 0B     LDA $0BC1,Y
//   $BF:CCFF  18           CLC
//   $BF:CD00  7D 5D 14     ADC $145D,X
//   $BF:CD03  9D C1 0B     STA $0BC1,X
//   $BF:CD06  B9 69 0C     LDA $0C69,Y
//   $BF:CD09  5D 69 0C     EOR $0C69,X
//   $BF:CD0C  29 00 C0     AND #$C000
//   $BF:CD0F  5D 69 0C     EOR $0C69,X
//   $BF:CD12  9D 69 0C     STA $0C69,X
//   $BF:CD15  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCCDB_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCCDB_M0X0", 0xBFCCDB);

    KIT_BLOCK(0xBFCCDB, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0x3C, 0x70}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCCDB, 0x82))); // $BF:CCDB  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCCDB, 0x1375))); // $BF:CCDD  LDA $1375,X
    kit_tay16<kNoFlags>(cpu);                                            // $BF:CCE0  TAY
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCCDB, 0x0C69))); // $BF:CCE1  BIT $0C69,X
    if (kit_branch(cpu, 0xBFCCDB, cpu->flag_v)) goto block_CCF2;         // $BF:CCE4  BVS $CCF2

    KIT_BLOCK(0xBFCCE6, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x7D, 0x9D, 0x80}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCCE6, 0x0B19))); // $BF:CCE6  LDA $0B19,Y
    kit_clc(cpu);                                                        // $BF:CCE9  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCCE6, 0x13E9)));  // $BF:CCEA  ADC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:CCED  STA $0B19,X
    goto block_CCFC;                                                     // $BF:CCF0  BRA $CCFC

block_CCF2:
    KIT_BLOCK(0xBFCCF2, kit_cycles(kW16, kW16, {0xB9, 0x38, 0xFD, 0x9D}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCCF2, 0x0B19))); // $BF:CCF2  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BF:CCF5  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCCF2, 0x13E9))); // $BF:CCF6  SBC $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:CCF9  STA $0B19,X

block_CCFC:
    KIT_BLOCK(0xBFCCFC, kit_cycles(kW16, kW16, {0xB9, 0x18, 0x7D, 0x9D, 0xB9, 0x5D, 0x29, 0x5D, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCCFC, 0x0BC1))); // $BF:CCFC  LDA $0BC1,Y
    kit_clc(cpu);                                                        // $BF:CCFF  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCCFC, 0x145D))); // $BF:CD00  ADC $145D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:CD03  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCCFC, 0x0C69))); // $BF:CD06  LDA $0C69,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCCFC, 0x0C69))); // $BF:CD09  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0xC000);                                    // $BF:CD0C  AND #$C000
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCCFC, 0x0C69)));  // $BF:CD0F  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:CD12  STA $0C69,X
    KIT_RTS(0xBFCD15);                                                   // $BF:CD15  RTS
}
