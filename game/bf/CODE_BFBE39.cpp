// Pick-up: a hero on the ground (bit 0 of $12A5,X) whose animation is not
// $4A builds its box from hitbox record 2 (CODE_BBA4C8) and searches the
// sprites of collision class bit 4 for an overlap (CODE_BBA58D). A sprite
// found at slot offset 6 or more (not a hero) becomes the held sprite:
// $16F5,Y = its slot, its event $1595 = $10, its link $1375 = the hero's
// slot, $13E9 and $145D cleared, its flip bits 14-15 taken from the hero,
// $0B8D = $E0 for it and $E4 for the hero; the hero's x target speed is
// cleared, its state becomes $17, bits 6-7 of $1699,Y are cleared and
// animation $47 starts. Returns carry set after a pick-up, else carry clear
// with nothing written.
//
// Bytes reconstructed from the routine's steps; the block addresses, the
// three call sites and the returns fix the instruction lengths (the link
// store loads DP $82 again rather than transferring Y, which the JSL
// at $BF:BEB3 requires).
//
// extent: $BF:BE39-$BEB8, the routine's stated addresses
// free bytes: $BF:BE39 $BF:BE6C $BF:BE74 $BF:BE9A $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:BE43 $BF:BE66 $BF:BEA5 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:BE5F $88 direct page, not absolute $0088 (shortest)
// stated at: $BF:BE43 block
// stated at: $BF:BE4D block
// stated at: $BF:BE54 block
// stated at: $BF:BE5B block
// stated at: $BF:BE5D block
// stated at: $BF:BE5E RTS
// stated at: $BF:BE5F block
// stated at: $BF:BE66 block
// stated at: $BF:BEB7 block
// stated at: $BF:BEB8 RTS
//
// precision: reconstructed
//
//   $BF:BE39  A6 82        LDX $82
//   $BF:BE3B  BD A5 12     LDA $12A5,X
//   $BF:BE3E  29 01 00     AND #$0001
//   $BF:BE41  F0 1A        BEQ $BE5D
//   $BF:BE43  A4 84        LDY $84
//   $BF:BE45  B9 AD 16     LDA $16AD,Y
//   $BF:BE48  C9 4A 00     CMP #$004A
//   $BF:BE4B  F0 10        BEQ $BE5D
//   $BF:BE4D  A9 02 00     LDA #$0002
//   $BF:BE50  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:BE54  A9 10 00     LDA #$0010
//   $BF:BE57  22 8D A5 BB  JSL $BB:A58D
//   $BF:BE5B  B0 02        BCS $BE5F
//   $BF:BE5D  18           CLC
//   $BF:BE5E  60           RTS
//   $BF:BE5F  A5 88        LDA $88
//   $BF:BE61  C9 06 00     CMP #$0006
//   $BF:BE64  30 F7        BMI $BE5D
//   $BF:BE66  A4 84        LDY $84
//   $BF:BE68  99 F5 16     STA $16F5,Y
//   $BF:BE6B  AA           TAX
//   $BF:BE6C  A4 82        LDY $82
//   $BF:BE6E  A9 10 00     LDA #$0010
//   $BF:BE71  9D 95 15     STA $1595,X
//   $BF:BE74  A5 82        LDA $82
//   $BF:BE76  9D 75 13     STA $1375,X
//   $BF:BE79  9E E9 13     STZ $13E9,X
//   $BF:BE7C  9E 5D 14     STZ $145D,X
//   $BF:BE7F  B9 69 0C     LDA $0C69,Y
//   $BF:BE82  5D 69 0C     EOR $0C69,X
//   $BF:BE85  29 00 C0     AND #$C000
//   $BF:BE88  5D 69 0C     EOR $0C69,X
//   $BF:BE8B  9D 69 0C     STA $0C69,X
//   $BF:BE8E  A9 E0 00     LDA #$00E0
//   $BF:BE91  9D 8D 0B     STA $0B8D,X
//   $BF:BE94  A9 E4 00     LDA #$00E4
//   $BF:BE97  99 8D 0B     STA $0B8D,Y
//   $BF:BE9A  A6 82        LDX $82
//   $BF:BE9C  9E 25 0F     STZ $0F25,X
//   $BF:BE9F  A9 17 00     LDA #$0017
//   $BF:BEA2  9D 29 10     STA $1029,X
//   $BF:BEA5  A4 84        LDY $84
//   $BF:BEA7  B9 99 16     LDA $1699,Y
//   $BF:BEAA  29 3F FF     AND #$FF3F
//   $BF:BEAD  99 99 16     STA $1699,Y
//   $BF:BEB0  A9 47 00     LDA #$0047
//   $BF:BEB3  22 A4 80 BE  JSL $BE:80A4
//   $BF:BEB7  38           SEC
//   $BF:BEB8  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFBE39_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFBE39_M0X0", 0xBFBE39);

    KIT_BLOCK(0xBFBE39, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBE39, 0x82))); // $BF:BE39  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBE39, 0x12A5))); // $BF:BE3B  LDA $12A5,X
    kit_and16(cpu, 0x0001);                                              // $BF:BE3E  AND #$0001
    if (kit_branch(cpu, 0xBFBE39, cpu->flag_z)) goto block_BE5D;         // $BF:BE41  BEQ $BE5D

    KIT_BLOCK(0xBFBE43, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xF0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBE43, 0x84))); // $BF:BE43  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBE43, 0x16AD))); // $BF:BE45  LDA $16AD,Y
    kit_cmp16(cpu, 0x004A);                                              // $BF:BE48  CMP #$004A
    if (kit_branch(cpu, 0xBFBE43, cpu->flag_z)) goto block_BE5D;         // $BF:BE4B  BEQ $BE5D

    KIT_BLOCK(0xBFBE4D, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0002);                                              // $BF:BE4D  LDA #$0002
    KIT_JSL(lbl::CODE_BBA4C8, 0xBFBE50);                                 // $BF:BE50  JSL $BB:A4C8

    KIT_BLOCK(0xBFBE54, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0010);                                              // $BF:BE54  LDA #$0010
    KIT_JSL(lbl::CODE_BBA58D, 0xBFBE57);                                 // $BF:BE57  JSL $BB:A58D

    KIT_BLOCK(0xBFBE5B, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFBE5B, cpu->flag_c)) goto block_BE5F;         // $BF:BE5B  BCS $BE5F

block_BE5D:
    KIT_BLOCK(0xBFBE5D, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:BE5D  CLC
    KIT_RTS(0xBFBE5E);                                                   // $BF:BE5E  RTS

block_BE5F:
    KIT_BLOCK(0xBFBE5F, kit_cycles(kW16, kW16, {0xA5, 0xC9, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBE5F, 0x88))); // $BF:BE5F  LDA $88
    kit_cmp16(cpu, 0x0006);                                              // $BF:BE61  CMP #$0006
    if (kit_branch(cpu, 0xBFBE5F, cpu->flag_n)) goto block_BE5D;         // $BF:BE64  BMI $BE5D

    KIT_BLOCK(0xBFBE66, kit_cycles(kW16, kW16, {0xA4, 0x99, 0xAA, 0xA4, 0xA9, 0x9D, 0xA5, 0x9D, 0x9E, 0x9E, 0xB9, 0x5D, 0x29, 0x5D, 0x9D, 0xA9, 0x9D, 0xA9, 0x99, 0xA6, 0x9E, 0xA9, 0x9D, 0xA4, 0xB9, 0x29, 0x99, 0xA9, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBE66, 0x84))); // $BF:BE66  LDY $84
    kit_wr16(cpu, kit_abs_y(cpu, 0x16F5), cpu->a);                       // $BF:BE68  STA $16F5,Y
    kit_tax16<kNoFlags>(cpu);                                            // $BF:BE6B  TAX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBE66, 0x82))); // $BF:BE6C  LDY $82
    kit_lda16<kNoFlags>(cpu, 0x0010);                                    // $BF:BE6E  LDA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:BE71  STA $1595,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBE66, 0x82))); // $BF:BE74  LDA $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:BE76  STA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x13E9), 0);                            // $BF:BE79  STZ $13E9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), 0);                            // $BF:BE7C  STZ $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBE66, 0x0C69))); // $BF:BE7F  LDA $0C69,Y
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBE66, 0x0C69))); // $BF:BE82  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0xC000);                                    // $BF:BE85  AND #$C000
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFBE66, 0x0C69))); // $BF:BE88  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:BE8B  STA $0C69,X
    kit_lda16<kNoFlags>(cpu, 0x00E0);                                    // $BF:BE8E  LDA #$00E0
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:BE91  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, 0x00E4);                                    // $BF:BE94  LDA #$00E4
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $BF:BE97  STA $0B8D,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBE66, 0x82))); // $BF:BE9A  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:BE9C  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0017);                                    // $BF:BE9F  LDA #$0017
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:BEA2  STA $1029,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFBE66, 0x84))); // $BF:BEA5  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFBE66, 0x1699))); // $BF:BEA7  LDA $1699,Y
    kit_and16<kNoFlags>(cpu, 0xFF3F);                                    // $BF:BEAA  AND #$FF3F
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:BEAD  STA $1699,Y
    kit_lda16(cpu, 0x0047);                                              // $BF:BEB0  LDA #$0047
    KIT_JSL(lbl::Player_SetAnimation, 0xBFBEB3);                         // $BF:BEB3  JSL $BE:80A4

    KIT_BLOCK(0xBFBEB7, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:BEB7  SEC
    KIT_RTS(0xBFBEB8);                                                   // $BF:BEB8  RTS
}
