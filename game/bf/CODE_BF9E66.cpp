// Contact strike of the hero: its box from hitbox record $10 (CODE_BBA4C8)
// is tested against the sprites with class mask $22 (CODE_BBA58D); the
// first one found, unless it is a hero (slot below 6) or the sprite the
// hero's word $0512 holds, is struck: the hero's Y speed stops, the sprite
// gets event 1 and twice the hero's X speed as its X speed and target, the
// contact effect of template $884B is spawned (CODE_B5802F, whose result is
// not looked at) and sound effect $5F is queued. Returns by RTS.
//
// Bytes reconstructed from the routine's steps; its calls, its extent up to
// the next label and its stated addresses fix the lengths.
// extent: $BF:9E66-$9EAB, up to the next label CODE_BF9EAC
// free bytes: $BF:9E74 BCC to the routine's one RTS at $9EAB; the hero and own-mount exits branch there too; by the extent (stated)
//
// precision: reconstructed
//
//   $BF:9E66  A9 10 00     LDA #$0010
//   $BF:9E69  22 C8 A4 BB  JSL $BB:A4C8
//   $BF:9E6D  A9 22 00     LDA #$0022
//   $BF:9E70  22 8D A5 BB  JSL $BB:A58D
//   $BF:9E74  90 35        BCC $9EAB
//   $BF:9E76  A6 84        LDX $84
//   $BF:9E78  A5 88        LDA $88
//   $BF:9E7A  C9 06 00     CMP #$0006
//   $BF:9E7D  30 2C        BMI $9EAB
//   $BF:9E7F  DD 12 05     CMP $0512,X
//   $BF:9E82  F0 27        BEQ $9EAB
//   $BF:9E84  A4 88        LDY $88
//   $BF:9E86  A6 82        LDX $82
//   $BF:9E88  9E F1 0E     STZ $0EF1,X
//   $BF:9E8B  A9 01 00     LDA #$0001
//   $BF:9E8E  99 95 15     STA $1595,Y
//   $BF:9E91  A6 82        LDX $82
//   $BF:9E93  BD 89 0E     LDA $0E89,X
//   $BF:9E96  0A           ASL A
//   $BF:9E97  99 89 0E     STA $0E89,Y
//   $BF:9E9A  99 25 0F     STA $0F25,Y
//   $BF:9E9D  A0 4B 88     LDY #$884B
//   $BF:9EA0  22 2F 80 B5  JSL $B5:802F
//   $BF:9EA4  A9 5F 00     LDA #$005F
//   $BF:9EA7  22 09 FB BF  JSL $BF:FB09
//   $BF:9EAB  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9E66_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9E66_M0X0", 0xBF9E66);

    KIT_BLOCK(0xBF9E66, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0010);                                              // $BF:9E66  LDA #$0010
    KIT_JSL(lbl::CODE_BBA4C8, 0xBF9E69);                                 // $BF:9E69  JSL $BB:A4C8

    KIT_BLOCK(0xBF9E6D, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0022);                                              // $BF:9E6D  LDA #$0022
    KIT_JSL(lbl::CODE_BBA58D, 0xBF9E70);                                 // $BF:9E70  JSL $BB:A58D

    KIT_BLOCK(0xBF9E74, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xBF9E74, !cpu->flag_c)) goto block_9EAB;        // $BF:9E74  BCC $9EAB

    KIT_BLOCK(0xBF9E76, kit_cycles(kW16, kW16, {0xA6, 0xA5, 0xC9, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9E76, 0x84))); // $BF:9E76  LDX $84
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9E76, 0x88))); // $BF:9E78  LDA $88
    kit_cmp16(cpu, 0x0006);                                              // $BF:9E7A  CMP #$0006
    if (kit_branch(cpu, 0xBF9E76, cpu->flag_n)) goto block_9EAB;         // $BF:9E7D  BMI $9EAB

    KIT_BLOCK(0xBF9E7F, kit_cycles(kW16, kW16, {0xDD, 0xF0}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9E7F, 0x0512)));  // $BF:9E7F  CMP $0512,X
    if (kit_branch(cpu, 0xBF9E7F, cpu->flag_z)) goto block_9EAB;         // $BF:9E82  BEQ $9EAB

    KIT_BLOCK(0xBF9E84, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0x9E, 0xA9, 0x99, 0xA6, 0xBD, 0x0A, 0x99, 0x99, 0xA0, 0x22}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9E84, 0x88))); // $BF:9E84  LDY $88
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9E84, 0x82))); // $BF:9E86  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $BF:9E88  STZ $0EF1,X
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:9E8B  LDA #$0001
    kit_wr16(cpu, kit_abs_y(cpu, 0x1595), cpu->a);                       // $BF:9E8E  STA $1595,Y
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF9E84, 0x82))); // $BF:9E91  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF9E84, 0x0E89))); // $BF:9E93  LDA $0E89,X
    kit_asl_a16<kFlagC>(cpu);                                            // $BF:9E96  ASL A
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $BF:9E97  STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $BF:9E9A  STA $0F25,Y
    kit_ldy16(cpu, 0x884B);                                              // $BF:9E9D  LDY #$884B
    KIT_JSL(lbl::CODE_B5802F, 0xBF9EA0);                                 // $BF:9EA0  JSL $B5:802F

    KIT_BLOCK(0xBF9EA4, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x005F);                                              // $BF:9EA4  LDA #$005F
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xBF9EA7);                          // $BF:9EA7  JSL $BF:FB09

block_9EAB:
    KIT_BLOCK(0xBF9EAB, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(0xBF9EAB);                                                   // $BF:9EAB  RTS
}
