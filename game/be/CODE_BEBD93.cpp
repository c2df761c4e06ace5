// Per-frame routine of a mounted hero: with a target speed $0F25,X not 0
// that equals the speed $0E89,X, its magnitude goes to dp $76 and the
// mount's type picks the spawn test (type $0B none, 9 CODE_BEBDE3, $0A
// CODE_BEBE08, others none); then, X = CurrentSpriteSlot again, a target
// speed that points against the facing (($0C69,X << 1) EOR $0F25,X negative)
// switches the hero to $2A + mount type - 9 (CODE_BE8092). Long return.
//
// Bytes reconstructed from the routine's steps.
//
// gap: $BE:BDE0-$BDE2 before the next label CODE_BEBDE3: three bytes inside the routine's extent that the steps' forms leave over; the description gives none of them, not known
// free bytes: $BE:BD96-$BD97 BEQ to the last RTL for "0: long return" (shortest)
// free bytes: $BE:BD9D-$BD9F LDA $0F25,X again for the sign, the compare having set N (shortest)
// free bytes: $BE:BDA0-$BDA1 BPL over the negation for "magnitude" (shortest)
// free bytes: $BE:BDA5 INC A for the "add 1" of the negation, the shortest form; the description names no instruction
// there, and the reconstruction bank_BE_AECF negates the same way (shortest)
// free bytes: $BE:BDA8-$BDB0 LDY $84 / LDA $0512,Y / TAY / LDA $0D45,Y for the mount's type, the shortest read that
// keeps X for the spawn tests; the description names no instruction there, and the reconstruction CODE_BEBE4F
// reads it the same way (shortest)
// free bytes: $BE:BDB1-$BDC7 the type tests, in the stated order, with BNE over JSR / BRA (shortest)
// free bytes: $BE:BDD6-$BDD7 BPL to the last RTL for "bit 15 clear: long return" (shortest)
// Not listed: $BE:BDE0-$BDE2 slack before CODE_BEBDE3, left out of the listing.
// free bytes: $BE:BDA6-$BDA7 STA $76 direct page (shortest)
// free bytes: $BE:BDC8-$BDC9 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $BE:BD93  BD 25 0F     LDA $0F25,X
//   $BE:BD96  F0 47        BEQ $BDDF
//   $BE:BD98  DD 89 0E     CMP $0E89,X
//   $BE:BD9B  D0 2B        BNE $BDC8
//   $BE:BD9D  BD 25 0F     LDA $0F25,X
//   $BE:BDA0  10 04        BPL $BDA6
//   $BE:BDA2  49 FF FF     EOR #$FFFF
//   $BE:BDA5  1A           INC A
//   $BE:BDA6  85 76        STA $76
//   $BE:BDA8  A4 84        LDY $84
//   $BE:BDAA  B9 12 05     LDA $0512,Y
//   $BE:BDAD  A8           TAY
//   $BE:BDAE  B9 45 0D     LDA $0D45,Y
//   $BE:BDB1  C9 0B 00     CMP #$000B
//   $BE:BDB4  F0 12        BEQ $BDC8
//   $BE:BDB6  C9 09 00     CMP #$0009
//   $BE:BDB9  D0 05        BNE $BDC0
//   $BE:BDBB  20 E3 BD     JSR $BDE3
//   $BE:BDBE  80 08        BRA $BDC8
//   $BE:BDC0  C9 0A 00     CMP #$000A
//   $BE:BDC3  D0 03        BNE $BDC8
//   $BE:BDC5  20 08 BE     JSR $BE08
//   $BE:BDC8  A6 82        LDX $82
//   $BE:BDCA  BD 25 0F     LDA $0F25,X
//   $BE:BDCD  F0 10        BEQ $BDDF
//   $BE:BDCF  BD 69 0C     LDA $0C69,X
//   $BE:BDD2  0A           ASL A
//   $BE:BDD3  5D 25 0F     EOR $0F25,X
//   $BE:BDD6  10 07        BPL $BDDF
//   $BE:BDD8  A9 2A 00     LDA #$002A
//   $BE:BDDB  22 92 80 BE  JSL $BE:8092
//   $BE:BDDF  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BEBD93_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BEBD93_M0X0", 0xBEBD93);

    KIT_BLOCK(0xBEBD93, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEBD93, 0x0F25)));  // $BE:BD93  LDA $0F25,X
    if (kit_branch(cpu, 0xBEBD93, cpu->flag_z)) goto block_BDDF;         // $BE:BD96  BEQ $BDDF

    KIT_BLOCK(0xBEBD98, kit_cycles(kW16, kW16, {0xDD, 0xD0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEBD98, 0x0E89))); // $BE:BD98  CMP $0E89,X
    if (kit_branch(cpu, 0xBEBD98, !cpu->flag_z)) goto block_BDC8;        // $BE:BD9B  BNE $BDC8

    KIT_BLOCK(0xBEBD9D, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEBD9D, 0x0F25))); // $BE:BD9D  LDA $0F25,X
    if (kit_branch(cpu, 0xBEBD9D, !cpu->flag_n)) goto block_BDA6;        // $BE:BDA0  BPL $BDA6

    KIT_BLOCK(0xBEBDA2, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:BDA2  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:BDA5  INC A

block_BDA6:
    KIT_BLOCK(0xBEBDA6, kit_cycles(kW16, kW16, {0x85, 0xA4, 0xB9, 0xA8, 0xB9, 0xC9, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xBEBDA6, 0x76), cpu->a);                // $BE:BDA6  STA $76
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEBDA6, 0x84))); // $BE:BDA8  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEBDA6, 0x0512))); // $BE:BDAA  LDA $0512,Y
    kit_tay16<kNoFlags>(cpu);                                            // $BE:BDAD  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEBDA6, 0x0D45))); // $BE:BDAE  LDA $0D45,Y
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000B);                             // $BE:BDB1  CMP #$000B
    if (kit_branch(cpu, 0xBEBDA6, cpu->flag_z)) goto block_BDC8;         // $BE:BDB4  BEQ $BDC8

    KIT_BLOCK(0xBEBDB6, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x0009);                                              // $BE:BDB6  CMP #$0009
    if (kit_branch(cpu, 0xBEBDB6, !cpu->flag_z)) goto block_BDC0;        // $BE:BDB9  BNE $BDC0

    KIT_BLOCK(0xBEBDBB, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BEBDE3, 0xBEBDBB);                                 // $BE:BDBB  JSR $BDE3

    KIT_BLOCK(0xBEBDBE, kit_cycles(kW16, kW16, {0x80}));
    goto block_BDC8;                                                     // $BE:BDBE  BRA $BDC8

block_BDC0:
    KIT_BLOCK(0xBEBDC0, kit_cycles(kW16, kW16, {0xC9, 0xD0}));
    kit_cmp16(cpu, 0x000A);                                              // $BE:BDC0  CMP #$000A
    if (kit_branch(cpu, 0xBEBDC0, !cpu->flag_z)) goto block_BDC8;        // $BE:BDC3  BNE $BDC8

    KIT_BLOCK(0xBEBDC5, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BEBE08, 0xBEBDC5);                                 // $BE:BDC5  JSR $BE08

block_BDC8:
    KIT_BLOCK(0xBEBDC8, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEBDC8, 0x82))); // $BE:BDC8  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEBDC8, 0x0F25)));  // $BE:BDCA  LDA $0F25,X
    if (kit_branch(cpu, 0xBEBDC8, cpu->flag_z)) goto block_BDDF;         // $BE:BDCD  BEQ $BDDF

    KIT_BLOCK(0xBEBDCF, kit_cycles(kW16, kW16, {0xBD, 0x0A, 0x5D, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEBDCF, 0x0C69))); // $BE:BDCF  LDA $0C69,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:BDD2  ASL A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEBDCF, 0x0F25)));  // $BE:BDD3  EOR $0F25,X
    if (kit_branch(cpu, 0xBEBDCF, !cpu->flag_n)) goto block_BDDF;        // $BE:BDD6  BPL $BDDF

    KIT_BLOCK(0xBEBDD8, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x002A);                                              // $BE:BDD8  LDA #$002A
    KIT_JSL(lbl::CODE_BE8092, 0xBEBDDB);                                 // $BE:BDDB  JSL $BE:8092

block_BDDF:
    KIT_BLOCK(0xBEBDDF, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEBDDF);                                                   // $BE:BDDF  RTL
}
