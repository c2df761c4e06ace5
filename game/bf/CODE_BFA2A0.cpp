// Dismount on hit: a hero that rides a sprite (HeroInputWords $0512 +
// HeroIndex, the ridden slot) loses the ride instead of being hurt. The
// ride words $0512,Y, $0516 and $0518 are cleared, the ridden sprite gets
// event $10 and is sent off from the hero's place with the palettes
// exchanged (CODE_BFA321), SpritePassFlags = $FFF1 holds the main slots
// still for 15 sprite passes, and the hero hops: Y speed $0600, state $0D,
// animation 8, or, off a sprite of type $0C, Y speed $0200, Y target speed
// 0, state $4A, animation $66 and sound effect $58; then the blink timers
// start (CODE_BFA49A) and the routine returns carry set. A hero that rides
// nothing is left alone: carry clear.
//
// Bytes reconstructed from the routine's steps; the block addresses ($A2A7,
// $A2A9, $A2BE, $A2EB), the call sites (JSR $A321 back at $A2C7 and $A2F4,
// JSL $BE:80A4 back at $A2E5 and $A315, JSL $BF:A49A back at $A2E9 and
// $A319, JSR $FB2B back at $A31F) and the next routine at $A321 fix every
// length except inside the blocks at $A2C7 and $A2F4: each holds three
// bytes more than its stores need. The listing takes them up with the long
// forms of three of the stores (same WRAM words, through bank $7E); which
// instructions the cartridge has there is not fixed by the steps.
//
// free bytes: $BF:A2A0 $84 direct page, not absolute $0084 (shortest)
// free bytes: $BF:A2CE $BF:A2FB $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:A2A7 block
// stated at: $BF:A2A9 block
// stated at: $BF:A2BE block
// stated at: $BF:A2C7 block
// stated at: $BF:A2E5 JSL CODE_BFA49A
// stated at: $BF:A2E9 block
// stated at: $BF:A2EB block
// stated at: $BF:A2F4 block
// stated at: $BF:A315 JSL CODE_BFA49A
// stated at: $BF:A319 block
// stated at: $BF:A31F block
//
// precision: reconstructed
//
//   $BF:A2A0  A4 84        LDY $84
//   $BF:A2A2  B9 12 05     LDA $0512,Y
//   $BF:A2A5  D0 02        BNE $A2A9
//   $BF:A2A7  18           CLC
//   $BF:A2A8  60           RTS
//   $BF:A2A9  AA           TAX
//   $BF:A2AA  A9 00 00     LDA #$0000
//   $BF:A2AD  99 12 05     STA $0512,Y
//   $BF:A2B0  8D 16 05     STA $0516
//   $BF:A2B3  8D 18 05     STA $0518
//   $BF:A2B6  BD 45 0D     LDA $0D45,X
//   $BF:A2B9  C9 0C 00     CMP #$000C
//   $BF:A2BC  F0 2D        BEQ $A2EB
//   $BF:A2BE  A9 10 00     LDA #$0010
//   $BF:A2C1  9D 95 15     STA $1595,X
//   $BF:A2C4  20 21 A3     JSR $A321
//   $BF:A2C7  A9 F1 FF     LDA #$FFF1
//   $BF:A2CA  8F 29 19 7E  STA $7E:1929
//   $BF:A2CE  A6 82        LDX $82
//   $BF:A2D0  A9 00 06     LDA #$0600
//   $BF:A2D3  9F F1 0E 7E  STA $7E:0EF1,X
//   $BF:A2D7  A9 0D 00     LDA #$000D
//   $BF:A2DA  9F 29 10 7E  STA $7E:1029,X
//   $BF:A2DE  A9 08 00     LDA #$0008
//   $BF:A2E1  22 A4 80 BE  JSL $BE:80A4
//   $BF:A2E5  22 9A A4 BF  JSL $BF:A49A
//   $BF:A2E9  38           SEC
//   $BF:A2EA  60           RTS
//   $BF:A2EB  A9 10 00     LDA #$0010
//   $BF:A2EE  9D 95 15     STA $1595,X
//   $BF:A2F1  20 21 A3     JSR $A321
//   $BF:A2F4  A9 F1 FF     LDA #$FFF1
//   $BF:A2F7  8F 29 19 7E  STA $7E:1929
//   $BF:A2FB  A6 82        LDX $82
//   $BF:A2FD  A9 00 02     LDA #$0200
//   $BF:A300  9F F1 0E 7E  STA $7E:0EF1,X
//   $BF:A304  9E 8D 0F     STZ $0F8D,X
//   $BF:A307  A9 4A 00     LDA #$004A
//   $BF:A30A  9F 29 10 7E  STA $7E:1029,X
//   $BF:A30E  A9 66 00     LDA #$0066
//   $BF:A311  22 A4 80 BE  JSL $BE:80A4
//   $BF:A315  22 9A A4 BF  JSL $BF:A49A
//   $BF:A319  A9 58 00     LDA #$0058
//   $BF:A31C  20 2B FB     JSR $FB2B
//   $BF:A31F  38           SEC
//   $BF:A320  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFA2A0_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFA2A0_M0X0", 0xBFA2A0);

    KIT_BLOCK(0xBFA2A0, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA2A0, 0x84))); // $BF:A2A0  LDY $84
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFA2A0, 0x0512)));  // $BF:A2A2  LDA $0512,Y
    if (kit_branch(cpu, 0xBFA2A0, !cpu->flag_z)) goto block_A2A9;        // $BF:A2A5  BNE $A2A9

    KIT_BLOCK(0xBFA2A7, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu);                                                        // $BF:A2A7  CLC
    KIT_RTS(0xBFA2A8);                                                   // $BF:A2A8  RTS

block_A2A9:
    KIT_BLOCK(0xBFA2A9, kit_cycles(kW16, kW16, {0xAA, 0xA9, 0x99, 0x8D, 0x8D, 0xBD, 0xC9, 0xF0}));
    kit_tax16<kNoFlags>(cpu);                                            // $BF:A2A9  TAX
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:A2AA  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0512), cpu->a);                       // $BF:A2AD  STA $0512,Y
    kit_wr16(cpu, kit_abs(cpu, 0x0516), cpu->a);                         // $BF:A2B0  STA $0516
    kit_wr16(cpu, kit_abs(cpu, 0x0518), cpu->a);                         // $BF:A2B3  STA $0518
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFA2A9, 0x0D45))); // $BF:A2B6  LDA $0D45,X
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x000C);                             // $BF:A2B9  CMP #$000C
    if (kit_branch(cpu, 0xBFA2A9, cpu->flag_z)) goto block_A2EB;         // $BF:A2BC  BEQ $A2EB

    KIT_BLOCK(0xBFA2BE, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x20}));
    kit_lda16(cpu, 0x0010);                                              // $BF:A2BE  LDA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:A2C1  STA $1595,X
    KIT_JSR(lbl::CODE_BFA321, 0xBFA2C4);                                 // $BF:A2C4  JSR $A321

    KIT_BLOCK(0xBFA2C7, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0xA6, 0xA9, 0x9F, 0xA9, 0x9F, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xFFF1);                                    // $BF:A2C7  LDA #$FFF1
    kit_wr16(cpu, kit_long(cpu, 0x7E1929), cpu->a);                      // $BF:A2CA  STA $7E:1929
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA2C7, 0x82))); // $BF:A2CE  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $BF:A2D0  LDA #$0600
    kit_wr16(cpu, kit_long_x(cpu, 0x7E0EF1), cpu->a);                    // $BF:A2D3  STA $7E:0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x000D);                                    // $BF:A2D7  LDA #$000D
    kit_wr16(cpu, kit_long_x(cpu, 0x7E1029), cpu->a);                    // $BF:A2DA  STA $7E:1029,X
    kit_lda16(cpu, 0x0008);                                              // $BF:A2DE  LDA #$0008
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA2E1);                         // $BF:A2E1  JSL $BE:80A4

    KIT_BLOCK(0xBFA2E5, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFA49A, 0xBFA2E5);                                 // $BF:A2E5  JSL $BF:A49A

    KIT_BLOCK(0xBFA2E9, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:A2E9  SEC
    KIT_RTS(0xBFA2EA);                                                   // $BF:A2EA  RTS

block_A2EB:
    KIT_BLOCK(0xBFA2EB, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x20}));
    kit_lda16(cpu, 0x0010);                                              // $BF:A2EB  LDA #$0010
    kit_wr16(cpu, kit_abs_x(cpu, 0x1595), cpu->a);                       // $BF:A2EE  STA $1595,X
    KIT_JSR(lbl::CODE_BFA321, 0xBFA2F1);                                 // $BF:A2F1  JSR $A321

    KIT_BLOCK(0xBFA2F4, kit_cycles(kW16, kW16, {0xA9, 0x8F, 0xA6, 0xA9, 0x9F, 0x9E, 0xA9, 0x9F, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0xFFF1);                                    // $BF:A2F4  LDA #$FFF1
    kit_wr16(cpu, kit_long(cpu, 0x7E1929), cpu->a);                      // $BF:A2F7  STA $7E:1929
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFA2F4, 0x82))); // $BF:A2FB  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $BF:A2FD  LDA #$0200
    kit_wr16(cpu, kit_long_x(cpu, 0x7E0EF1), cpu->a);                    // $BF:A300  STA $7E:0EF1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), 0);                            // $BF:A304  STZ $0F8D,X
    kit_lda16<kNoFlags>(cpu, 0x004A);                                    // $BF:A307  LDA #$004A
    kit_wr16(cpu, kit_long_x(cpu, 0x7E1029), cpu->a);                    // $BF:A30A  STA $7E:1029,X
    kit_lda16(cpu, 0x0066);                                              // $BF:A30E  LDA #$0066
    KIT_JSL(lbl::Player_SetAnimation, 0xBFA311);                         // $BF:A311  JSL $BE:80A4

    KIT_BLOCK(0xBFA315, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFA49A, 0xBFA315);                                 // $BF:A315  JSL $BF:A49A

    KIT_BLOCK(0xBFA319, kit_cycles(kW16, kW16, {0xA9, 0x20}));
    kit_lda16(cpu, 0x0058);                                              // $BF:A319  LDA #$0058
    KIT_JSR(lbl::CODE_BFFB2B, 0xBFA31C);                                 // $BF:A31C  JSR $FB2B

    KIT_BLOCK(0xBFA31F, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu);                                                        // $BF:A31F  SEC
    KIT_RTS(0xBFA320);                                                   // $BF:A320  RTS
}
