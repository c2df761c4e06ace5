// Partner hero release from a breaking type-$26 keg: clears bit 10 of
// GameStateFlags on every call; unless bit 0 of it is set or no hero is
// active (ActiveHeroSelector 0), puts the partner hero (slot offset
// 2 x ActiveHeroSelector XOR 6) on the keg's position with collision class
// $00C1, hero state $23 and collision flags 0, sets bit 0 of
// GameStateFlags, starts hero animation $17 on it (Player_SetAnimation,
// with CurrentSpriteSlot and HeroIndex the partner's), fills in its jump
// toward the active hero (CODE_BFCA46), puts the keg's slot back in
// CurrentSpriteSlot (pushed across both calls), sets SpritePassFlags to 9
// and queues the partner's sound ($3E when the active hero is in slot 2,
// else $3F) through CODE_BFFB2B. HeroIndex is left the partner's.
// extent: $BF:C9CA-$CA45, the routine's stated addresses
// stated at: $BF:C9CA LDA
// stated at: $BF:C9D3 LDA
// stated at: $BF:C9DB RTS
// stated at: $BF:C9DC LDX
// stated at: $BF:C9E3 ASL
// stated at: $BF:CA23 JSL Player_SetAnimation
// stated at: $BF:CA27 JSR CODE_BFCA46
// stated at: $BF:CA2A PLA
// stated at: $BF:CA33 JSL Player_GetIndexOffset_Far
// stated at: $BF:CA37 LDA
// stated at: $BF:CA3F LDA
// stated at: $BF:CA42 JSR CODE_BFFB2B
// stated at: $BF:CA45 RTS
//
// precision: instruction
//
//   $BF:C9CA  A9 FF FB     LDA #$FBFF
//   $BF:C9CD  2D 79 05     AND $0579
//   $BF:C9D0  8D 79 05     STA $0579
//   $BF:C9D3  AD 79 05     LDA $0579
//   $BF:C9D6  29 01 00     AND #$0001
//   $BF:C9D9  F0 01        BEQ $C9DC
//   $BF:C9DB  60           RTS
//   $BF:C9DC  A6 82        LDX $82
//   $BF:C9DE  AD 6F 05     LDA $056F
//   $BF:C9E1  F0 F8        BEQ $C9DB
//   $BF:C9E3  0A           ASL A
//   $BF:C9E4  49 06 00     EOR #$0006
//   $BF:C9E7  85 86        STA $86
//   $BF:C9E9  A8           TAY
//   $BF:C9EA  3A           DEC A
//   $BF:C9EB  3A           DEC A
//   $BF:C9EC  85 84        STA $84
//   $BF:C9EE  BD 19 0B     LDA $0B19,X
//   $BF:C9F1  99 19 0B     STA $0B19,Y
//   $BF:C9F4  BD C1 0B     LDA $0BC1,X
//   $BF:C9F7  99 C1 0B     STA $0BC1,Y
//   $BF:C9FA  A9 C1 00     LDA #$00C1
//   $BF:C9FD  99 A1 11     STA $11A1,Y
//   $BF:CA00  A9 23 00     LDA #$0023
//   $BF:CA03  99 29 10     STA $1029,Y
//   $BF:CA06  A9 00 00     LDA #$0000
//   $BF:CA09  99 A5 12     STA $12A5,Y
//   $BF:CA0C  A9 01 00     LDA #$0001
//   $BF:CA0F  0D 79 05     ORA $0579
//   $BF:CA12  8D 79 05     STA $0579
//   $BF:CA15  A5 82        LDA $82
//   $BF:CA17  48           PHA
//   $BF:CA18  A5 86        LDA $86
//   $BF:CA1A  85 82        STA $82
//   $BF:CA1C  3A           DEC A
//   $BF:CA1D  3A           DEC A
//   $BF:CA1E  85 84        STA $84
//   $BF:CA20  A9 17 00     LDA #$0017
//   $BF:CA23  22 A4 80 BE  JSL $BE:80A4
//   $BF:CA27  20 46 CA     JSR $CA46
//   $BF:CA2A  68           PLA
//   $BF:CA2B  85 82        STA $82
//   $BF:CA2D  A9 09 00     LDA #$0009
//   $BF:CA30  8D 29 19     STA $1929
//   $BF:CA33  22 9C 9B 80  JSL $80:9B9C
//   $BF:CA37  A9 3E 00     LDA #$003E
//   $BF:CA3A  C0 02 00     CPY #$0002
//   $BF:CA3D  F0 03        BEQ $CA42
//   $BF:CA3F  A9 3F 00     LDA #$003F
//   $BF:CA42  20 2B FB     JSR $FB2B
//   $BF:CA45  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFC9CA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFC9CA_M0X0", 0xBFC9CA);

    KIT_BLOCK(0xBFC9CA, kit_cycles(kW16, kW16, {0xA9, 0x2D, 0x8D, 0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0xFBFF);                                    // $BF:C9CA  LDA #$FBFF
    kit_and16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:C9CD  AND $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:C9D0  STA $0579
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:C9D3  LDA $0579
    kit_and16(cpu, 0x0001);                                              // $BF:C9D6  AND #$0001
    if (kit_branch(cpu, 0xBFC9CA, cpu->flag_z)) goto block_C9DC;         // $BF:C9D9  BEQ $C9DC

block_C9DB:
    KIT_BLOCK(0xBFC9DB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFC9DB);                                                   // $BF:C9DB  RTS

block_C9DC:
    KIT_BLOCK(0xBFC9DC, kit_cycles(kW16, kW16, {0xA6, 0xAD, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC9DC, 0x82))); // $BF:C9DC  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x056F)));                 // $BF:C9DE  LDA $056F
    if (kit_branch(cpu, 0xBFC9DC, cpu->flag_z)) goto block_C9DB;         // $BF:C9E1  BEQ $C9DB

    KIT_BLOCK(0xBFC9E3, kit_cycles(kW16, kW16, {0x0A, 0x49, 0x85, 0xA8, 0x3A, 0x3A, 0x85, 0xBD, 0x99, 0xBD, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x99, 0xA9, 0x0D, 0x8D, 0xA5, 0x48, 0xA5, 0x85, 0x3A, 0x3A, 0x85, 0xA9, 0x22}));
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:C9E3  ASL A
    kit_eor16<kNoFlags>(cpu, 0x0006);                                    // $BF:C9E4  EOR #$0006
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC9E3, 0x86), cpu->a);                // $BF:C9E7  STA $86
    kit_tay16<kNoFlags>(cpu);                                            // $BF:C9E9  TAY
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:C9EA  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:C9EB  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC9E3, 0x84), cpu->a);                // $BF:C9EC  STA $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC9E3, 0x0B19))); // $BF:C9EE  LDA $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $BF:C9F1  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFC9E3, 0x0BC1))); // $BF:C9F4  LDA $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $BF:C9F7  STA $0BC1,Y
    kit_lda16<kNoFlags>(cpu, 0x00C1);                                    // $BF:C9FA  LDA #$00C1
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $BF:C9FD  STA $11A1,Y
    kit_lda16<kNoFlags>(cpu, 0x0023);                                    // $BF:CA00  LDA #$0023
    kit_wr16(cpu, kit_abs_y(cpu, 0x1029), cpu->a);                       // $BF:CA03  STA $1029,Y
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:CA06  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x12A5), cpu->a);                       // $BF:CA09  STA $12A5,Y
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:CA0C  LDA #$0001
    kit_ora16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:CA0F  ORA $0579
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:CA12  STA $0579
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC9E3, 0x82))); // $BF:CA15  LDA $82
    kit_pha16(cpu);                                                      // $BF:CA17  PHA
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFC9E3, 0x86))); // $BF:CA18  LDA $86
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC9E3, 0x82), cpu->a);                // $BF:CA1A  STA $82
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:CA1C  DEC A
    kit_dec_a16<kNoFlags>(cpu);                                          // $BF:CA1D  DEC A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFC9E3, 0x84), cpu->a);                // $BF:CA1E  STA $84
    kit_lda16(cpu, 0x0017);                                              // $BF:CA20  LDA #$0017
    KIT_JSL(lbl::Player_SetAnimation, 0xBFCA23);                         // $BF:CA23  JSL $BE:80A4

    KIT_BLOCK(0xBFCA27, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFCA46, 0xBFCA27);                                 // $BF:CA27  JSR $CA46

    KIT_BLOCK(0xBFCA2A, kit_cycles(kW16, kW16, {0x68, 0x85, 0xA9, 0x8D, 0x22}));
    kit_pla16<kNoFlags>(cpu);                                            // $BF:CA2A  PLA
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFCA2A, 0x82), cpu->a);                // $BF:CA2B  STA $82
    kit_lda16(cpu, 0x0009);                                              // $BF:CA2D  LDA #$0009
    kit_wr16(cpu, kit_abs(cpu, 0x1929), cpu->a);                         // $BF:CA30  STA $1929
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBFCA33);                   // $BF:CA33  JSL $80:9B9C

    KIT_BLOCK(0xBFCA37, kit_cycles(kW16, kW16, {0xA9, 0xC0, 0xF0}));
    kit_lda16<kNoFlags>(cpu, 0x003E);                                    // $BF:CA37  LDA #$003E
    kit_cpy16(cpu, 0x0002);                                              // $BF:CA3A  CPY #$0002
    if (kit_branch(cpu, 0xBFCA37, cpu->flag_z)) goto block_CA42;         // $BF:CA3D  BEQ $CA42

    KIT_BLOCK(0xBFCA3F, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x003F);                                              // $BF:CA3F  LDA #$003F

block_CA42:
    KIT_BLOCK(0xBFCA42, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BFFB2B, 0xBFCA42);                                 // $BF:CA42  JSR $FB2B

    KIT_BLOCK(0xBFCA45, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBFCA45);                                                   // $BF:CA45  RTS
}
