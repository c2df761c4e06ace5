// Mount on hero contact: when the active hero overlaps the sprite (mask
// 1), its event word has bit 15 clear, it has no mount and its animation
// is not $65, hero and sprite are linked both ways (mount word and type,
// the sprite's link word, offsets 0), the sprite takes state 4, the hero
// state $30, event word $8008 and collision class $C3, display words $DC
// and $E4, the hero stands at the sprite's x and y, the palette fields are
// exchanged (the sprite's through its deferred word $0E55 and bit 14 of
// $1271), and the hero's mounting animation $32 + type - 9 starts with the
// hero as the current sprite; carry set, X = CurrentSpriteSlot = the
// sprite. Else carry clear.
//
// The calls, branches, returns and the PHX/PLX sit at fixed addresses; the
// forms between them (which index register carries a slot, LDA #0 and STA
// abs,Y for the offsets) are our choice, fixed in length by those
// addresses.
//
// stated at: $BF:CC24 JSL Sprite_ComputeHitbox
// stated at: $BF:CC2B JSL CODE_BBA574
// stated at: $BF:CC2F BCS
// stated at: $BF:CC31 CLC
// stated at: $BF:CC32 RTS
// stated at: $BF:CC3B DEC
// stated at: $BF:CC4D block
// stated at: $BF:CCCA PHX
// stated at: $BF:CCD2 JSL CODE_BE8092
// stated at: $BF:CCD6 PLX
// stated at: $BF:CCDA RTS
//
// precision: instruction
//
//   $BF:CC24  22 D5 A4 BB  JSL $BB:A4D5
//   $BF:CC28  A9 01 00     LDA #$0001
//   $BF:CC2B  22 74 A5 BB  JSL $BB:A574
//   $BF:CC2F  B0 02        BCS $CC33
//   $BF:CC31  18           CLC
//   $BF:CC32  60           RTS
//   $BF:CC33  A5 88        LDA $88
//   $BF:CC35  AA           TAX
//   $BF:CC36  3C 95 15     BIT $1595,X
//   $BF:CC39  30 F6        BMI $CC31
//   $BF:CC3B  3A           DEC A
//   $BF:CC3C  3A           DEC A
//   $BF:CC3D  85 84        STA $84
//   $BF:CC3F  A8           TAY
//   $BF:CC40  B9 12 05     LDA $0512,Y
//   $BF:CC43  D0 EC        BNE $CC31
//   $BF:CC45  B9 AD 16     LDA $16AD,Y
//   $BF:CC48  C9 65 00     CMP #$0065
//   $BF:CC4B  F0 E4        BEQ $CC31
//   $BF:CC4D  A5 82        LDA $82
//   $BF:CC4F  99 12 05     STA $0512,Y
//   $BF:CC52  AA           TAX
//   $BF:CC53  BD 45 0D     LDA $0D45,X
//   $BF:CC56  8D 16 05     STA $0516
//   $BF:CC59  A9 04 00     LDA #$0004
//   $BF:CC5C  9D 29 10     STA $1029,X
//   $BF:CC5F  A6 82        LDX $82
//   $BF:CC61  A5 88        LDA $88
//   $BF:CC63  9D 75 13     STA $1375,X
//   $BF:CC66  A6 88        LDX $88
//   $BF:CC68  A9 08 80     LDA #$8008
//   $BF:CC6B  9D 95 15     STA $1595,X
//   $BF:CC6E  A9 30 00     LDA #$0030
//   $BF:CC71  9D 29 10     STA $1029,X
//   $BF:CC74  A9 C3 00     LDA #$00C3
//   $BF:CC77  9D A1 11     STA $11A1,X
//   $BF:CC7A  A4 82        LDY $82
//   $BF:CC7C  A9 00 00     LDA #$0000
//   $BF:CC7F  99 E9 13     STA $13E9,Y
//   $BF:CC82  99 5D 14     STA $145D,Y
//   $BF:CC85  A9 DC 00     LDA #$00DC
//   $BF:CC88  9D 8D 0B     STA $0B8D,X
//   $BF:CC8B  A9 E4 00     LDA #$00E4
//   $BF:CC8E  99 8D 0B     STA $0B8D,Y
//   $BF:CC91  B9 19 0B     LDA $0B19,Y
//   $BF:CC94  9D 19 0B     STA $0B19,X
//   $BF:CC97  B9 C1 0B     LDA $0BC1,Y
//   $BF:CC9A  9D C1 0B     STA $0BC1,X
//   $BF:CC9D  B9 69 0C     LDA $0C69,Y
//   $BF:CCA0  85 76        STA $76
//   $BF:CCA2  BD 69 0C     LDA $0C69,X
//   $BF:CCA5  59 69 0C     EOR $0C69,Y
//   $BF:CCA8  29 00 0E     AND #$0E00
//   $BF:CCAB  59 69 0C     EOR $0C69,Y
//   $BF:CCAE  99 55 0E     STA $0E55,Y
//   $BF:CCB1  B9 71 12     LDA $1271,Y
//   $BF:CCB4  09 00 40     ORA #$4000
//   $BF:CCB7  99 71 12     STA $1271,Y
//   $BF:CCBA  A5 76        LDA $76
//   $BF:CCBC  5D 69 0C     EOR $0C69,X
//   $BF:CCBF  29 00 0E     AND #$0E00
//   $BF:CCC2  5D 69 0C     EOR $0C69,X
//   $BF:CCC5  9D 69 0C     STA $0C69,X
//   $BF:CCC8  A6 82        LDX $82
//   $BF:CCCA  DA           PHX
//   $BF:CCCB  A5 88        LDA $88
//   $BF:CCCD  85 82        STA $82
//   $BF:CCCF  A9 32 00     LDA #$0032
//   $BF:CCD2  22 92 80 BE  JSL $BE:8092
//   $BF:CCD6  FA           PLX
//   $BF:CCD7  86 82        STX $82
//   $BF:CCD9  38           SEC
//   $BF:CCDA  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFCC24_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFCC24_M0X0", 0xBFCC24);

    KIT_BLOCK(0xBFCC24, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Sprite_ComputeHitbox, 0xBFCC24);                        // $BF:CC24  JSL $BB:A4D5

    KIT_BLOCK(0xBFCC28, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0001);                                              // $BF:CC28  LDA #$0001
    KIT_JSL(lbl::CODE_BBA574, 0xBFCC2B);                                 // $BF:CC2B  JSL $BB:A574

    KIT_BLOCK(0xBFCC2F, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBFCC2F, cpu->flag_c)) goto block_CC33;         // $BF:CC2F  BCS $CC33

block_CC31:
    KIT_BLOCK(0xBFCC31, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:CC31  CLC
    KIT_RTS(0xBFCC32);                                                   // $BF:CC32  RTS

block_CC33:
    KIT_BLOCK(0xBFCC33, kit_cycles(kW16, kW16, {0xA5, 0xAA, 0x3C, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCC33, 0x88))); // $BF:CC33  LDA $88
    kit_tax16<kNoFlags>(cpu);                                            // $BF:CC35  TAX
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCC33, 0x1595)));  // $BF:CC36  BIT $1595,X
    if (kit_branch(cpu, 0xBFCC33, cpu->flag_n)) goto block_CC31;         // $BF:CC39  BMI $CC31

    KIT_BLOCK(0xBFCC3B, kit_cycles(kW16, kW16, {0x3A, 0x3A, 0x85, 0xA8, 0xB9, 0xD0}));
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:CC3B  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:CC3C  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFCC3B, 0x84), cpu->a);                // $BF:CC3D  STA $84
    kit_tay16<kNoFlags>(cpu);                                            // $BF:CC3F  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCC3B, 0x0512)));  // $BF:CC40  LDA $0512,Y
    if (kit_branch(cpu, 0xBFCC3B, !cpu->flag_z)) goto block_CC31;        // $BF:CC43  BNE $CC31

    KIT_BLOCK(0xBFCC45, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCC45, 0x16AD))); // $BF:CC45  LDA $16AD,Y
    kit_cmp16(cpu, 0x0065);                                              // $BF:CC48  CMP #$0065
    if (kit_branch(cpu, 0xBFCC45, cpu->flag_z)) goto block_CC31;         // $BF:CC4B  BEQ $CC31

    KIT_BLOCK(0xBFCC4D, kit_cycles(kW16, kW16, {0xA5, 0x99, 0xAA, 0xBD, 0x8D, 0xA9, 0x9D, 0xA6, 0xA5, 0x9D, 0xA6, 0xA9, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0xA4, 0xA9, 0x99, 0x99, 0xA9, 0x9D, 0xA9, 0x99, 0xB9, 0x9D, 0xB9, 0x9D, 0xB9, 0x85, 0xBD, 0x59, 0x29, 0x59, 0x99, 0xB9, 0x09, 0x99, 0xA5, 0x5D, 0x29, 0x5D, 0x9D, 0xA6, 0xDA, 0xA5, 0x85, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCC4D, 0x82))); // $BF:CC4D  LDA $82
    kit_wr16(cpu, kit_abs_y(cpu, 0x0512), cpu->a);                       // $BF:CC4F  STA $0512,Y
    kit_tax16<kNoFlags>(cpu);                                            // $BF:CC52  TAX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCC4D, 0x0D45))); // $BF:CC53  LDA $0D45,X
    kit_wr16(cpu, kit_abs(cpu, 0x0516), cpu->a);                         // $BF:CC56  STA $0516
    kit_lda16<kNoFlags>(cpu, 0x0004);                                    // $BF:CC59  LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:CC5C  STA $1029,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCC4D, 0x82))); // $BF:CC5F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCC4D, 0x88))); // $BF:CC61  LDA $88
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $BF:CC63  STA $1375,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCC4D, 0x88))); // $BF:CC66  LDX $88
    kit_lda16<kNoFlags>(cpu, 0x8008);                                    // $BF:CC68  LDA #$8008
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:CC6B  STA $1595,X
    kit_lda16<kNoFlags>(cpu, 0x0030);                                    // $BF:CC6E  LDA #$0030
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:CC71  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x00C3);                                    // $BF:CC74  LDA #$00C3
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), cpu->a);                       // $BF:CC77  STA $11A1,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCC4D, 0x82))); // $BF:CC7A  LDY $82
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:CC7C  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $BF:CC7F  STA $13E9,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x145D), cpu->a);                       // $BF:CC82  STA $145D,Y
    kit_lda16<kNoFlags>(cpu, 0x00DC);                                    // $BF:CC85  LDA #$00DC
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $BF:CC88  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, 0x00E4);                                    // $BF:CC8B  LDA #$00E4
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B8D), cpu->a);                       // $BF:CC8E  STA $0B8D,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCC4D, 0x0B19))); // $BF:CC91  LDA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $BF:CC94  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCC4D, 0x0BC1))); // $BF:CC97  LDA $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:CC9A  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCC4D, 0x0C69))); // $BF:CC9D  LDA $0C69,Y
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFCC4D, 0x76), cpu->a);                // $BF:CCA0  STA $76
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCC4D, 0x0C69))); // $BF:CCA2  LDA $0C69,X
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCC4D, 0x0C69))); // $BF:CCA5  EOR $0C69,Y
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $BF:CCA8  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCC4D, 0x0C69))); // $BF:CCAB  EOR $0C69,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E55), cpu->a);                       // $BF:CCAE  STA $0E55,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFCC4D, 0x1271))); // $BF:CCB1  LDA $1271,Y
    kit_ora16<kNoFlags>(cpu, 0x4000);                                    // $BF:CCB4  ORA #$4000
    kit_wr16(cpu, kit_abs_y(cpu, 0x1271), cpu->a);                       // $BF:CCB7  STA $1271,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCC4D, 0x76))); // $BF:CCBA  LDA $76
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCC4D, 0x0C69))); // $BF:CCBC  EOR $0C69,X
    kit_and16<kNoFlags>(cpu, 0x0E00);                                    // $BF:CCBF  AND #$0E00
    kit_eor16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFCC4D, 0x0C69))); // $BF:CCC2  EOR $0C69,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);                       // $BF:CCC5  STA $0C69,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCC4D, 0x82))); // $BF:CCC8  LDX $82
    kit_phx16(cpu);                                                      // $BF:CCCA  PHX
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFCC4D, 0x88))); // $BF:CCCB  LDA $88
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFCC4D, 0x82), cpu->a);                // $BF:CCCD  STA $82
    kit_lda16(cpu, 0x0032);                                              // $BF:CCCF  LDA #$0032
    KIT_JSL(lbl::CODE_BE8092, 0xBFCCD2);                                 // $BF:CCD2  JSL $BE:8092

    KIT_BLOCK(0xBFCCD6, kit_cycles(kW16, kW16, {0xFA, 0x86, 0x38, 0x60}));
    kit_plx16(cpu);                                                      // $BF:CCD6  PLX
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFCCD6, 0x82), cpu->x);                // $BF:CCD7  STX $82
    kit_sec(cpu);                                                        // $BF:CCD9  SEC
    KIT_RTS(0xBFCCDA);                                                   // $BF:CCDA  RTS
}
