// Releases the sprite linked to the hero (HeroRecord $16F5): unlinks it,
// sends it event 8 and launches it sideways at $0500 (away from the side
// its flip bit 14 faces: $FB00 when set) with Y speed $FF00. With no linked
// sprite nothing is written and A = 0. Always returns with the carry clear
// and Y = HeroIndex.
//
// Bytes reconstructed from the routine's steps; the block addresses and
// cycle counts fix them (the mirror bit is read with BIT, the zero for the
// link word comes from LDA #0).
//
// free bytes: $BF:A86A $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:A86A block
// stated at: $BF:A871 block
// stated at: $BF:A871 CLC
// stated at: $BF:A872 RTS
// stated at: $BF:A873 block
// stated at: $BF:A888 block
// stated at: $BF:A888 EOR
// stated at: $BF:A88C block
// stated at: $BF:A899 RTS
//
// precision: reconstructed
//
//   $BF:A86A  A4 84        LDY $84  // cycles 11
//   $BF:A86C  B9 F5 16     LDA $16F5,Y
//   $BF:A86F  D0 02        BNE $A873
//   $BF:A871  18           CLC  // cycles 8
//   $BF:A872  60           RTS
//   $BF:A873  AA           TAX  // cycles 30
//   $BF:A874  A9 00 00     LDA #$0000
//   $BF:A877  99 F5 16     STA $16F5,Y
//   $BF:A87A  A9 08 00     LDA #$0008
//   $BF:A87D  9D 95 15     STA $1595,X
//   $BF:A880  A9 00 05     LDA #$0500
//   $BF:A883  3C 69 0C     BIT $0C69,X
//   $BF:A886  50 04        BVC $A88C
//   $BF:A888  49 FF FF     EOR #$FFFF  // cycles 5
//   $BF:A88B  1A           INC A
//   $BF:A88C  9D 89 0E     STA $0E89,X  // cycles 29
//   $BF:A88F  9D 25 0F     STA $0F25,X
//   $BF:A892  A9 00 FF     LDA #$FF00
//   $BF:A895  9D F1 0E     STA $0EF1,X
//   $BF:A898  18           CLC
//   $BF:A899  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA86A_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA86A_M0X0", 0xBFA86A);

    KIT_BLOCK(0xBFA86A, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA86A, 0x84))); // $BF:A86A  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA86A, 0x16F5)));  // $BF:A86C  LDA $16F5,Y
    if (kit_branch(cpu, 0xBFA86A, !cpu->flag_z)) goto block_A873;        // $BF:A86F  BNE $A873

    KIT_BLOCK(0xBFA871, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:A871  CLC
    KIT_RTS(0xBFA872);                                                   // $BF:A872  RTS

block_A873:
    KIT_BLOCK(0xBFA873, kit_cycles(kW16, kW16, {0xAA, 0xA9, 0x99, 0xA9, 0x9D, 0xA9, 0x3C, 0x50}));
    kit_tax16<kNoFlags>(cpu);                                            // $BF:A873  TAX
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:A874  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F5), cpu->a);                       // $BF:A877  STA $16F5,Y
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BF:A87A  LDA #$0008
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:A87D  STA $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0500);                                    // $BF:A880  LDA #$0500
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA873, 0x0C69))); // $BF:A883  BIT $0C69,X
    if (kit_branch(cpu, 0xBFA873, !cpu->flag_v)) goto block_A88C;        // $BF:A886  BVC $A88C

    KIT_BLOCK(0xBFA888, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BF:A888  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BF:A88B  INC A

block_A88C:
    KIT_BLOCK(0xBFA88C, kit_cycles(kW16, kW16, {0x9D, 0x9D, 0xA9, 0x9D, 0x18, 0x60}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:A88C  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BF:A88F  STA $0F25,X
    kit_lda16(cpu, 0xFF00);                                              // $BF:A892  LDA #$FF00
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:A895  STA $0EF1,X
    kit_clc(cpu);                                                        // $BF:A898  CLC
    KIT_RTS(0xBFA899);                                                   // $BF:A899  RTS
}
