// Draws the 32 extra sprite slots ($34-$72) into the OAM shadow: one large
// entry per slot whose type word is non-zero, at the high bytes of its x
// and y words (screen coordinates), with its attribute word; the entry's
// size bit is set through OamHighBitTable. Sets DB = $80.
//
// Bytes reconstructed from the routine's steps; its block addresses and the
// next routine's address fix the instruction lengths.
// The high-bit table follows the routine at $80:A543.
//
// free bytes: $80:A503 $80:A516 $8E direct page, not absolute $008E (shortest)
// free bytes: $80:A519 $80:A53B $82 direct page, not absolute $0082 (shortest)
// free bytes: $80:A537 $80:A539 $00 direct page, not absolute $0000 (shortest)
// free bytes: $80:A541 BRA, not JMP (shortest)
// stated at: $80:A503 LDY
// stated at: $80:A50A block
// stated at: $80:A50F INX
// stated at: $80:A516 STY
// stated at: $80:A518 RTS
// stated at: $80:A519 block
//
// precision: reconstructed
//
//   $80:A503  A4 8E        LDY $8E
//   $80:A505  A2 34 00     LDX #$0034
//   $80:A508  4B           PHK
//   $80:A509  AB           PLB
//   $80:A50A  BD 45 0D     LDA $0D45,X
//   $80:A50D  D0 0A        BNE $A519
//   $80:A50F  E8           INX
//   $80:A510  E8           INX
//   $80:A511  E0 74 00     CPX #$0074
//   $80:A514  90 F4        BCC $A50A
//   $80:A516  84 8E        STY $8E
//   $80:A518  60           RTS
//   $80:A519  86 82        STX $82
//   $80:A51B  BD 19 0B     LDA $0B19,X
//   $80:A51E  EB           XBA
//   $80:A51F  5D C1 0B     EOR $0BC1,X
//   $80:A522  29 FF 00     AND #$00FF
//   $80:A525  5D C1 0B     EOR $0BC1,X
//   $80:A528  99 00 00     STA $0000,Y
//   $80:A52B  BD 69 0C     LDA $0C69,X
//   $80:A52E  99 02 00     STA $0002,Y
//   $80:A531  BE 43 A3     LDX $A343,Y
//   $80:A534  B9 45 A3     LDA $A345,Y
//   $80:A537  15 00        ORA $00,X
//   $80:A539  95 00        STA $00,X
//   $80:A53B  A6 82        LDX $82
//   $80:A53D  C8           INY
//   $80:A53E  C8           INY
//   $80:A53F  C8           INY
//   $80:A540  C8           INY
//   $80:A541  80 CC        BRA $A50F
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80A503_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80A503_M0X0", 0x80A503);

    KIT_BLOCK(0x80A503, kit_cycles(kW16, kW16, {0xA4, 0xA2, 0x4B, 0xAB}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A503, 0x8E))); // $80:A503  LDY $8E
    kit_ldx16<kNoFlags>(cpu, 0x0034);                                    // $80:A505  LDX #$0034
    kit_phk(cpu);                                                        // $80:A508  PHK
    kit_plb<kNoFlags>(cpu);                                              // $80:A509  PLB

block_A50A:
    KIT_BLOCK(0x80A50A, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A50A, 0x0D45))); // $80:A50A  LDA $0D45,X
    if (kit_branch(cpu, 0x80A50A, !cpu->flag_z)) goto block_A519;        // $80:A50D  BNE $A519

block_A50F:
    KIT_BLOCK(0x80A50F, kit_cycles(kW16, kW16, {0xE8, 0xE8, 0xE0, 0x90}));
    kit_inx16<kNoFlags>(cpu);                                            // $80:A50F  INX
    kit_inx16<kNoFlags>(cpu);                                            // $80:A510  INX
    kit_cpx16(cpu, 0x0074);                                              // $80:A511  CPX #$0074
    if (kit_branch(cpu, 0x80A50F, !cpu->flag_c)) goto block_A50A;        // $80:A514  BCC $A50A

    KIT_BLOCK(0x80A516, kit_cycles(kW16, kW16, {0x84, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A516, 0x8E), cpu->y);                // $80:A516  STY $8E
    KIT_RTS(0x80A518);                                                   // $80:A518  RTS

block_A519:
    KIT_BLOCK(0x80A519, kit_cycles(kW16, kW16, {0x86, 0xBD, 0xEB, 0x5D, 0x29, 0x5D, 0x99, 0xBD, 0x99, 0xBE, 0xB9, 0x15, 0x95, 0xA6, 0xC8, 0xC8, 0xC8, 0xC8, 0x80}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80A519, 0x82), cpu->x);                // $80:A519  STX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A519, 0x0B19))); // $80:A51B  LDA $0B19,X
    kit_xba<kNoFlags>(cpu);                                              // $80:A51E  XBA
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A519, 0x0BC1))); // $80:A51F  EOR $0BC1,X
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $80:A522  AND #$00FF
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A519, 0x0BC1))); // $80:A525  EOR $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);                       // $80:A528  STA $0000,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80A519, 0x0C69))); // $80:A52B  LDA $0C69,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);                       // $80:A52E  STA $0002,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80A519, 0xA343))); // $80:A531  LDX $A343,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0x80A519, 0xA345))); // $80:A534  LDA $A345,Y
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, 0x80A519, 0x00))); // $80:A537  ORA $00,X
    kit_wr16(cpu, kit_dp_x_c(cpu, 0x80A519, 0x00), cpu->a);              // $80:A539  STA $00,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80A519, 0x82))); // $80:A53B  LDX $82
    kit_iny16<kNoFlags>(cpu);                                            // $80:A53D  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A53E  INY
    kit_iny16<kNoFlags>(cpu);                                            // $80:A53F  INY
    kit_iny16(cpu);                                                      // $80:A540  INY
    goto block_A50F;                                                     // $80:A541  BRA $A50F
}
