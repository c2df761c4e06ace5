// Hidden hero state with input set $0D: every frame clears the hero's
// frame, pose and collision-class words (a frame word of 0 is not drawn),
// the action word and, when the hero rides a mount, the mount's frame,
// pose and animation rate; clears the collision flags, sets the surface
// distance to 1, sets bit 9 and clears bit 7 of the hero's flag word, sets
// bit 3 of GameStateFlags, reads the pad with input set $0D and computes
// the hitbox from the fixed record $0C. Entered by the hero state
// dispatcher's tail jump; its RTL returns into the sprite pass.
//
// extent: $BF:96D3-$9728, the routine's stated addresses
// free bytes: $BF:96D3 $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:96DE $BF:9701 $84 direct page, not absolute $0084 (shortest)
// stated at: $BF:96D3 block
// stated at: $BF:96EB block
// stated at: $BF:96F8 block
// stated at: $BF:971B JSR Player_ProcessInput
// stated at: $BF:971E block
// stated at: $BF:9721 JSL CODE_BBA4C8
// stated at: $BF:9725 block
// stated at: $BF:9728 block
// stated at: $BF:9728 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its call sites ($971B,
// $9721, $9725), resume points ($96EB, $96F8, $971E, $9728) and end at
// $9728 fix every instruction length: HeroIndex is read through dp $84,
// and the stores indexed by Y go through A = 0 (STZ has no abs,Y form).
//
//   $BF:96D3  A6 82        LDX $82
//   $BF:96D5  9E 11 0D     STZ $0D11,X
//   $BF:96D8  9E E5 0A     STZ $0AE5,X
//   $BF:96DB  9E A1 11     STZ $11A1,X
//   $BF:96DE  A4 84        LDY $84
//   $BF:96E0  A9 00 00     LDA #$0000
//   $BF:96E3  99 E5 16     STA $16E5,Y
//   $BF:96E6  B9 12 05     LDA $0512,Y
//   $BF:96E9  F0 0D        BEQ $96F8
//   $BF:96EB  A8           TAY
//   $BF:96EC  A9 00 00     LDA #$0000
//   $BF:96EF  99 11 0D     STA $0D11,Y
//   $BF:96F2  99 E5 0A     STA $0AE5,Y
//   $BF:96F5  99 39 11     STA $1139,Y
//   $BF:96F8  9E A5 12     STZ $12A5,X
//   $BF:96FB  A9 01 00     LDA #$0001
//   $BF:96FE  9D 31 16     STA $1631,X
//   $BF:9701  A4 84        LDY $84
//   $BF:9703  B9 99 16     LDA $1699,Y
//   $BF:9706  09 00 02     ORA #$0200
//   $BF:9709  29 7F FF     AND #$FF7F
//   $BF:970C  99 99 16     STA $1699,Y
//   $BF:970F  AD 79 05     LDA $0579
//   $BF:9712  09 08 00     ORA #$0008
//   $BF:9715  8D 79 05     STA $0579
//   $BF:9718  A9 0D 00     LDA #$000D
//   $BF:971B  20 7C B2     JSR $B27C
//   $BF:971E  A9 0C 00     LDA #$000C
//   $BF:9721  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:9725  20 11 87     JSR $8711
//   $BF:9728  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF96D3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF96D3_M0X0", 0xBF96D3);

    KIT_BLOCK(0xBF96D3, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0x9E, 0x9E, 0xA4, 0xA9, 0x99, 0xB9, 0xF0}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF96D3, 0x82))); // $BF:96D3  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);                            // $BF:96D5  STZ $0D11,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0AE5), 0);                            // $BF:96D8  STZ $0AE5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x11A1), 0);                            // $BF:96DB  STZ $11A1,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF96D3, 0x84))); // $BF:96DE  LDY $84
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:96E0  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x16E5), cpu->a);                       // $BF:96E3  STA $16E5,Y
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF96D3, 0x0512))); // $BF:96E6  LDA $0512,Y
    if (kit_branch(cpu, 0xBF96D3, cpu->flag_z)) goto block_96F8;         // $BF:96E9  BEQ $96F8

    KIT_BLOCK(0xBF96EB, kit_cycles(kW16, kW16, {0xA8, 0xA9, 0x99, 0x99, 0x99}));
    kit_tay16<kNoFlags>(cpu);                                            // $BF:96EB  TAY
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $BF:96EC  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0D11), cpu->a);                       // $BF:96EF  STA $0D11,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0AE5), cpu->a);                       // $BF:96F2  STA $0AE5,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x1139), cpu->a);                       // $BF:96F5  STA $1139,Y

block_96F8:
    KIT_BLOCK(0xBF96F8, kit_cycles(kW16, kW16, {0x9E, 0xA9, 0x9D, 0xA4, 0xB9, 0x09, 0x29, 0x99, 0xAD, 0x09, 0x8D, 0xA9, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x12A5), 0);                            // $BF:96F8  STZ $12A5,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:96FB  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1631), cpu->a);                       // $BF:96FE  STA $1631,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF96F8, 0x84))); // $BF:9701  LDY $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBF96F8, 0x1699))); // $BF:9703  LDA $1699,Y
    kit_ora16<kNoFlags>(cpu, 0x0200);                                    // $BF:9706  ORA #$0200
    kit_and16<kNoFlags>(cpu, 0xFF7F);                                    // $BF:9709  AND #$FF7F
    kit_wr16(cpu, kit_abs_y(cpu, 0x1699), cpu->a);                       // $BF:970C  STA $1699,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $BF:970F  LDA $0579
    kit_ora16<kNoFlags>(cpu, 0x0008);                                    // $BF:9712  ORA #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x0579), cpu->a);                         // $BF:9715  STA $0579
    kit_lda16(cpu, 0x000D);                                              // $BF:9718  LDA #$000D
    KIT_JSR(lbl::Player_ProcessInput, 0xBF971B);                         // $BF:971B  JSR $B27C

    KIT_BLOCK(0xBF971E, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x000C);                                              // $BF:971E  LDA #$000C
    KIT_JSL(lbl::CODE_BBA4C8, 0xBF9721);                                 // $BF:9721  JSL $BB:A4C8

    KIT_BLOCK(0xBF9725, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_BF8711, 0xBF9725);                                 // $BF:9725  JSR $8711

    KIT_BLOCK(0xBF9728, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9728);                                                   // $BF:9728  RTL
}
