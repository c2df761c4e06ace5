// The cosine multiply: the sine multiply's steps with the factor of angle +
// $40 (CODE_81CCDF). With 16-bit index registers Y and X are stored as words
// (M7A = X low : Y high); with a 16-bit accumulator the factor is stored as a
// word ($211C and $211D) and the product read as words ($2134-$2137). The
// block counts differ between the variants; the tests check them.
//
// Bytes reconstructed from the routine's steps; its block addresses and counts
// fix every instruction length and cycle.
//
// free bytes: none
// extent: $81:CCC2-$CCDE, the routine's stated addresses, up to the next label CODE_81CCDF
// stated at: $81:CCC2 block
// stated at: $81:CCC8 JSR CODE_81CCDF
// stated at: $81:CCCB block
// stated at: $81:CCCD block
// stated at: $81:CCDE block
// stated at: $81:CCDE RTS
//
// precision: reconstructed
//
//   $81:CCC2  8C 1B 21     STY $211B
//   $81:CCC5  8E 1B 21     STX $211B
//   $81:CCC8  20 DF CC     JSR $CCDF
//   $81:CCCB  B0 11        BCS $CCDE               // cycles 2
//   $81:CCCD  8D 1C 21     STA $211C
//   $81:CCD0  AD 34 21     LDA $2134
//   $81:CCD3  0A           ASL A
//   $81:CCD4  AD 35 21     LDA $2135
//   $81:CCD7  2A           ROL A
//   $81:CCD8  A8           TAY
//   $81:CCD9  AD 36 21     LDA $2136
//   $81:CCDC  2A           ROL A
//   $81:CCDD  AA           TAX
//   $81:CCDE  60           RTS                     // cycles 6
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CCC2_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CCC2_M0X0", 0x81CCC2);

    KIT_BLOCK(0x81CCC2, kit_cycles(kW16, kW16, {0x8C, 0x8E, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x211B), cpu->y);                   // $81:CCC2  STY $211B
    kit_wr16(cpu, kit_abs(cpu, 0x211B), cpu->x);                   // $81:CCC5  STX $211B
    KIT_JSR(lbl::CODE_81CCDF, 0x81CCC8);                           // $81:CCC8  JSR $CCDF

    KIT_BLOCK(0x81CCCB, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0x81CCCB, cpu->flag_c)) goto block_CCDE;   // $81:CCCB  BCS $CCDE

    KIT_BLOCK(0x81CCCD, kit_cycles(kW16, kW16, {0x8D, 0xAD, 0x0A, 0xAD, 0x2A, 0xA8, 0xAD, 0x2A, 0xAA}));
    kit_wr16(cpu, kit_abs(cpu, 0x211C), cpu->a);                   // $81:CCCD  STA $211C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2134))); // $81:CCD0  LDA $2134
    kit_asl_a16<kFlagC>(cpu);                                      // $81:CCD3  ASL A
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2135))); // $81:CCD4  LDA $2135
    kit_rol_a16<kFlagC>(cpu);                                      // $81:CCD7  ROL A
    kit_tay16<kNoFlags>(cpu);                                      // $81:CCD8  TAY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x2136))); // $81:CCD9  LDA $2136
    kit_rol_a16<kFlagC>(cpu);                                      // $81:CCDC  ROL A
    kit_tax16(cpu);                                                // $81:CCDD  TAX

block_CCDE:
    KIT_BLOCK(0x81CCDE, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0x81CCDE);                                             // $81:CCDE  RTS
}

int CODE_81CCC2_M1X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CCC2_M1X0", 0x81CCC2);

    KIT_BLOCK(0x81CCC2, kit_cycles(kW8, kW16, {0x8C, 0x8E, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x211B), cpu->y);                 // $81:CCC2  STY $211B
    kit_wr16(cpu, kit_abs(cpu, 0x211B), cpu->x);                 // $81:CCC5  STX $211B
    KIT_JSR(lbl::CODE_81CCDF, 0x81CCC8);                         // $81:CCC8  JSR $CCDF

    KIT_BLOCK(0x81CCCB, kit_cycles(kW8, kW16, {0xB0}));
    if (kit_branch(cpu, 0x81CCCB, cpu->flag_c)) goto block_CCDE; // $81:CCCB  BCS $CCDE

    KIT_BLOCK(0x81CCCD, kit_cycles(kW8, kW16, {0x8D, 0xAD, 0x0A, 0xAD, 0x2A, 0xA8, 0xAD, 0x2A, 0xAA}));
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                  // $81:CCCD  STA $211C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2134))); // $81:CCD0  LDA $2134
    kit_asl_a8<kFlagC>(cpu);                                     // $81:CCD3  ASL A
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2135))); // $81:CCD4  LDA $2135
    kit_rol_a8<kFlagC>(cpu);                                     // $81:CCD7  ROL A
    kit_tay16<kNoFlags>(cpu);                                    // $81:CCD8  TAY
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2136))); // $81:CCD9  LDA $2136
    kit_rol_a8<kFlagC>(cpu);                                     // $81:CCDC  ROL A
    kit_tax16(cpu);                                              // $81:CCDD  TAX

block_CCDE:
    KIT_BLOCK(0x81CCDE, kit_cycles(kW8, kW16, {0x60}));
    KIT_RTS(0x81CCDE);                                           // $81:CCDE  RTS
}

int CODE_81CCC2_M1X1(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CCC2_M1X1", 0x81CCC2);

    KIT_BLOCK(0x81CCC2, kit_cycles(kW8, kW8, {0x8C, 0x8E, 0x20}));
    kit_wr8(cpu, kit_abs(cpu, 0x211B), cpu->y);                  // $81:CCC2  STY $211B
    kit_wr8(cpu, kit_abs(cpu, 0x211B), cpu->x);                  // $81:CCC5  STX $211B
    KIT_JSR(lbl::CODE_81CCDF, 0x81CCC8);                         // $81:CCC8  JSR $CCDF

    KIT_BLOCK(0x81CCCB, kit_cycles(kW8, kW8, {0xB0}));
    if (kit_branch(cpu, 0x81CCCB, cpu->flag_c)) goto block_CCDE; // $81:CCCB  BCS $CCDE

    KIT_BLOCK(0x81CCCD, kit_cycles(kW8, kW8, {0x8D, 0xAD, 0x0A, 0xAD, 0x2A, 0xA8, 0xAD, 0x2A, 0xAA}));
    kit_wr8(cpu, kit_abs(cpu, 0x211C), cpu->a);                  // $81:CCCD  STA $211C
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2134))); // $81:CCD0  LDA $2134
    kit_asl_a8<kFlagC>(cpu);                                     // $81:CCD3  ASL A
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2135))); // $81:CCD4  LDA $2135
    kit_rol_a8<kFlagC>(cpu);                                     // $81:CCD7  ROL A
    kit_tay8<kNoFlags>(cpu);                                     // $81:CCD8  TAY
    kit_lda8<kNoFlags>(cpu, kit_rd8(cpu, kit_abs(cpu, 0x2136))); // $81:CCD9  LDA $2136
    kit_rol_a8<kFlagC>(cpu);                                     // $81:CCDC  ROL A
    kit_tax8(cpu);                                               // $81:CCDD  TAX

block_CCDE:
    KIT_BLOCK(0x81CCDE, kit_cycles(kW8, kW8, {0x60}));
    KIT_RTS(0x81CCDE);                                           // $81:CCDE  RTS
}
