// Large token state 3, countdown and reward (X = Y = the slot): $1375 goes
// down; the tick sound $60 at 64, 48, 32, 16; $052F = $1375 AND 8. At 0:
// bit 7 of the byte $0685 cleared (8-bit ASL, LSR), BananaCount =
// BananaCount - S + 2S (S = $13E9, doubled in place), at most 999, the
// digits refreshed (CODE_B6F9E9), sound $61 and the slot freed by a tail
// jump into Sprite_Despawn.
//
// Bytes reconstructed from the routine's steps; its block addresses, call
// sites and returns fix the instruction lengths.
//
// free bytes: none
// stated at: $B6:FAFD JSL Sound_QueueSFX_Alt_Far
// stated at: $B6:FB0A RTL
// stated at: $B6:FB2D JSR CODE_B6F9E9
// stated at: $B6:FB33 JSL Sound_QueueSFX_Alt_Far
// stated at: $B6:FB37 JML Sprite_Despawn
//
// precision: reconstructed
//
//   $B6:FAEC  BB           TYX
//   $B6:FAED  DE 75 13     DEC $1375,X
//   $B6:FAF0  BD 75 13     LDA $1375,X
//   $B6:FAF3  F0 16        BEQ $FB0B
//   $B6:FAF5  29 0F 00     AND #$000F
//   $B6:FAF8  D0 0A        BNE $FB04
//   $B6:FAFA  A9 60 00     LDA #$0060
//   $B6:FAFD  22 F6 FA BF  JSL $BF:FAF6
//   $B6:FB01  BD 75 13     LDA $1375,X
//   $B6:FB04  29 08 00     AND #$0008
//   $B6:FB07  8D 2F 05     STA $052F
//   $B6:FB0A  6B           RTL
//   $B6:FB0B  E2 20        SEP #$20
//   $B6:FB0D  0E 85 06     ASL $0685
//   $B6:FB10  4E 85 06     LSR $0685
//   $B6:FB13  C2 20        REP #$20
//   $B6:FB15  AD 7B 05     LDA $057B
//   $B6:FB18  38           SEC
//   $B6:FB19  FD E9 13     SBC $13E9,X
//   $B6:FB1C  1E E9 13     ASL $13E9,X
//   $B6:FB1F  7D E9 13     ADC $13E9,X
//   $B6:FB22  C9 E7 03     CMP #$03E7
//   $B6:FB25  90 03        BCC $FB2A
//   $B6:FB27  A9 E7 03     LDA #$03E7
//   $B6:FB2A  8D 7B 05     STA $057B
//   $B6:FB2D  20 E9 F9     JSR $F9E9
//   $B6:FB30  A9 61 00     LDA #$0061
//   $B6:FB33  22 F6 FA BF  JSL $BF:FAF6
//   $B6:FB37  5C 76 F4 BD  JML $BD:F476
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6FAEC_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6FAEC_M0X0", 0xB6FAEC);

    KIT_BLOCK(0xB6FAEC, kit_cycles(kW16, kW16, {0xBB, 0xDE, 0xBD, 0xF0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:FAEC  TYX
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1375));                    // $B6:FAED  DEC $1375,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FAEC, 0x1375)));  // $B6:FAF0  LDA $1375,X
    if (kit_branch(cpu, 0xB6FAEC, cpu->flag_z)) goto block_FB0B;         // $B6:FAF3  BEQ $FB0B

    KIT_BLOCK(0xB6FAF5, kit_cycles(kW16, kW16, {0x29, 0xD0}));
    kit_and16<kFlagZ>(cpu, 0x000F);                                      // $B6:FAF5  AND #$000F
    if (kit_branch(cpu, 0xB6FAF5, !cpu->flag_z)) goto block_FB04;        // $B6:FAF8  BNE $FB04

    KIT_BLOCK(0xB6FAFA, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0060);                                              // $B6:FAFA  LDA #$0060
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6FAFD);                      // $B6:FAFD  JSL $BF:FAF6

    KIT_BLOCK(0xB6FB01, kit_cycles(kW16, kW16, {0xBD}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FB01, 0x1375))); // $B6:FB01  LDA $1375,X

block_FB04:
    KIT_BLOCK(0xB6FB04, kit_cycles(kW16, kW16, {0x29, 0x8D, 0x6B}));
    kit_and16(cpu, 0x0008);                                              // $B6:FB04  AND #$0008
    kit_wr16(cpu, kit_abs(cpu, 0x052F), cpu->a);                         // $B6:FB07  STA $052F
    KIT_RTL(0xB6FB0A);                                                   // $B6:FB0A  RTL

block_FB0B:
    KIT_BLOCK(0xB6FB0B, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0x0E, 0x4E, 0xC2}) + kit_cycles(kW16, kW16, {0xAD, 0x38, 0xFD, 0x1E, 0x7D, 0xC9, 0x90}));
    kit_sep(cpu, 0x20);                                                  // $B6:FB0B  SEP #$20
    kit_asl8<kNoFlags>(cpu, kit_abs(cpu, 0x0685));                       // $B6:FB0D  ASL $0685
    kit_lsr8(cpu, kit_abs(cpu, 0x0685));                                 // $B6:FB10  LSR $0685
    kit_rep(cpu, 0x20);                                                  // $B6:FB13  REP #$20
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x057B)));       // $B6:FB15  LDA $057B
    kit_sec(cpu);                                                        // $B6:FB18  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FB0B, 0x13E9))); // $B6:FB19  SBC $13E9,X
    kit_asl16<kFlagC>(cpu, kit_abs_x(cpu, 0x13E9));                      // $B6:FB1C  ASL $13E9,X
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6FB0B, 0x13E9))); // $B6:FB1F  ADC $13E9,X
    kit_cmp16(cpu, 0x03E7);                                              // $B6:FB22  CMP #$03E7
    if (kit_branch(cpu, 0xB6FB0B, !cpu->flag_c)) goto block_FB2A;        // $B6:FB25  BCC $FB2A

    KIT_BLOCK(0xB6FB27, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0x03E7);                                              // $B6:FB27  LDA #$03E7

block_FB2A:
    KIT_BLOCK(0xB6FB2A, kit_cycles(kW16, kW16, {0x8D, 0x20}));
    kit_wr16(cpu, kit_abs(cpu, 0x057B), cpu->a);                         // $B6:FB2A  STA $057B
    KIT_JSR(lbl::CODE_B6F9E9, 0xB6FB2D);                                 // $B6:FB2D  JSR $F9E9

    KIT_BLOCK(0xB6FB30, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0061);                                              // $B6:FB30  LDA #$0061
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6FB33);                      // $B6:FB33  JSL $BF:FAF6

    KIT_BLOCK(0xB6FB37, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xB6FB37);                              // $B6:FB37  JML $BD:F476
}
