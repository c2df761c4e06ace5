// Script callback, release and throw the held object: only while the
// holder's link word $1375,X is not 0, Y = that slot and $1375,X = 0; the
// object gets $13E9 = $30, $145D = $20, event $1595 = 8, X speed $0600 and X
// target speed = the holder's $1491 (both negated while bit 14 of the
// holder's $0C69,X is set), Y speed $FF00 and collision flags 0; then sound
// effect $5C (Sound_QueueSFX_Far). Long return.
//
// Bytes reconstructed from the routine's steps. The stated end $BE:DEB3
// fixes the length: 78 bytes, which the test of bit 14 with BIT and the
// negation with INC A fill exactly.
//
// extent: $BE:DE66-$DEB3, the routine's stated addresses
// free bytes: $BE:DE85-$DE89 BIT $0C69,X / BVC for "bit 14 set" with A still needed (mnemonic)
//
// precision: reconstructed
//
//   $BE:DE66  BD 75 13     LDA $1375,X
//   $BE:DE69  D0 01        BNE $DE6C
//   $BE:DE6B  6B           RTL
//   $BE:DE6C  A8           TAY
//   $BE:DE6D  9E 75 13     STZ $1375,X
//   $BE:DE70  A9 30 00     LDA #$0030
//   $BE:DE73  99 E9 13     STA $13E9,Y
//   $BE:DE76  A9 20 00     LDA #$0020
//   $BE:DE79  99 5D 14     STA $145D,Y
//   $BE:DE7C  A9 08 00     LDA #$0008
//   $BE:DE7F  99 95 15     STA $1595,Y
//   $BE:DE82  A9 00 06     LDA #$0600
//   $BE:DE85  3C 69 0C     BIT $0C69,X
//   $BE:DE88  50 04        BVC $DE8E
//   $BE:DE8A  49 FF FF     EOR #$FFFF
//   $BE:DE8D  1A           INC A
//   $BE:DE8E  99 89 0E     STA $0E89,Y
//   $BE:DE91  BD 91 14     LDA $1491,X
//   $BE:DE94  3C 69 0C     BIT $0C69,X
//   $BE:DE97  50 04        BVC $DE9D
//   $BE:DE99  49 FF FF     EOR #$FFFF
//   $BE:DE9C  1A           INC A
//   $BE:DE9D  99 25 0F     STA $0F25,Y
//   $BE:DEA0  A9 00 FF     LDA #$FF00
//   $BE:DEA3  99 F1 0E     STA $0EF1,Y
//   $BE:DEA6  A9 00 00     LDA #$0000
//   $BE:DEA9  99 A5 12     STA $12A5,Y
//   $BE:DEAC  A9 5C 00     LDA #$005C
//   $BE:DEAF  22 09 FB BF  JSL $BF:FB09
//   $BE:DEB3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_DE66_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_DE66_M0X0", 0xBEDE66);

    KIT_BLOCK(0xBEDE66, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDE66, 0x1375)));  // $BE:DE66  LDA $1375,X
    if (kit_branch(cpu, 0xBEDE66, !cpu->flag_z)) goto block_DE6C;        // $BE:DE69  BNE $DE6C

    KIT_BLOCK(0xBEDE6B, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEDE6B);                                                   // $BE:DE6B  RTL

block_DE6C:
    KIT_BLOCK(0xBEDE6C, kit_cycles(kW16, kW16, {0xA8, 0x9E, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x3C, 0x50}));
    kit_tay16<kNoFlags>(cpu);                                            // $BE:DE6C  TAY
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), 0);                            // $BE:DE6D  STZ $1375,X
    kit_lda16<kNoFlags>(cpu, 0x0030);                                    // $BE:DE70  LDA #$0030
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $BE:DE73  STA $13E9,Y
    kit_lda16<kNoFlags>(cpu, 0x0020);                                    // $BE:DE76  LDA #$0020
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BE:DE79  STA $145D,Y
    kit_lda16<kNoFlags>(cpu, 0x0008);                                    // $BE:DE7C  LDA #$0008
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BE:DE7F  STA $1595,Y
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BE:DE82  LDA #$0600
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDE6C, 0x0C69))); // $BE:DE85  BIT $0C69,X
    if (kit_branch(cpu, 0xBEDE6C, !cpu->flag_v)) goto block_DE8E;        // $BE:DE88  BVC $DE8E

    KIT_BLOCK(0xBEDE8A, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:DE8A  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:DE8D  INC A

block_DE8E:
    KIT_BLOCK(0xBEDE8E, kit_cycles(kW16, kW16, {0x99, 0xBD, 0x3C, 0x50}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BE:DE8E  STA $0E89,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDE8E, 0x1491))); // $BE:DE91  LDA $1491,X
    kit_bit16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEDE8E, 0x0C69))); // $BE:DE94  BIT $0C69,X
    if (kit_branch(cpu, 0xBEDE8E, !cpu->flag_v)) goto block_DE9D;        // $BE:DE97  BVC $DE9D

    KIT_BLOCK(0xBEDE99, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:DE99  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:DE9C  INC A

block_DE9D:
    KIT_BLOCK(0xBEDE9D, kit_cycles(kW16, kW16, {0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BE:DE9D  STA $0F25,Y
    kit_lda16<kNoFlags>(cpu, 0xFF00);                                    // $BE:DEA0  LDA #$FF00
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $BE:DEA3  STA $0EF1,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BE:DEA6  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x12A5), cpu->a);                       // $BE:DEA9  STA $12A5,Y
    kit_lda16(cpu, 0x005C);                                              // $BE:DEAC  LDA #$005C
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBEDEAF);                          // $BE:DEAF  JSL $BF:FB09

    KIT_BLOCK(0xBEDEB3, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBEDEB3);                                                   // $BE:DEB3  RTL
}
