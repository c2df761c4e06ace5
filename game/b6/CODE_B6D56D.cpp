// Item display state 5, the ring: the controller's command (CODE_B6D790), the animation tick, a
// radius step, the blink and the sparkle burst, then the generic motion routine DisplayMotion
// (Player_CallStateRoutine_Far) and the touch test CODE_B6D762. A touch claims the display (the
// controller's DisplayClaim = $8000 OR its slot), starts 60 frames of sparkles and gives feedback
// by item code: below $12 none; $12-$14 animation $0191 at rate $0200 and sound $49 on both sound
// entries; $15 and up (unsigned) the palette $8E72 (CODE_B6D1FA) and sound $21 on both entries.
// RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:D5DC) fixes their length.
// free bytes: $B6:D57C-$D57D LDX $82 direct page (shortest)
// free bytes: $B6:D58A-$D58B LDX $82 direct page (shortest)
// free bytes: $B6:D5C5-$D5C6 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:D56D  20 90 D7     JSR $D790
//   $B6:D570  20 84 D7     JSR $D784
//   $B6:D573  20 52 D8     JSR $D852
//   $B6:D576  20 7B D8     JSR $D87B
//   $B6:D579  20 D9 D8     JSR $D8D9
//   $B6:D57C  A6 82        LDX $82
//   $B6:D57E  BD 2D 15     LDA $152D,X
//   $B6:D581  22 75 F1 BF  JSL $BF:F175
//   $B6:D585  20 62 D7     JSR $D762
//   $B6:D588  90 3A        BCC $D5C4
//   $B6:D58A  A6 82        LDX $82
//   $B6:D58C  BC D5 11     LDY $11D5,X
//   $B6:D58F  8A           TXA
//   $B6:D590  09 00 80     ORA #$8000
//   $B6:D593  99 E9 13     STA $13E9,Y
//   $B6:D596  A9 3C 00     LDA #$003C
//   $B6:D599  9D ED 0D     STA $0DED,X
//   $B6:D59C  BD C5 14     LDA $14C5,X
//   $B6:D59F  C9 12 00     CMP #$0012
//   $B6:D5A2  90 20        BCC $D5C4
//   $B6:D5A4  C9 15 00     CMP #$0015
//   $B6:D5A7  B0 1C        BCS $D5C5
//   $B6:D5A9  A9 91 01     LDA #$0191
//   $B6:D5AC  22 AF 80 BE  JSL $BE:80AF
//   $B6:D5B0  A9 00 02     LDA #$0200
//   $B6:D5B3  9D 39 11     STA $1139,X
//   $B6:D5B6  A9 49 00     LDA #$0049
//   $B6:D5B9  22 F6 FA BF  JSL $BF:FAF6
//   $B6:D5BD  A9 49 00     LDA #$0049
//   $B6:D5C0  22 09 FB BF  JSL $BF:FB09
//   $B6:D5C4  6B           RTL
//   $B6:D5C5  A6 82        LDX $82
//   $B6:D5C7  A9 72 8E     LDA #$8E72
//   $B6:D5CA  20 FA D1     JSR $D1FA
//   $B6:D5CD  A9 21 00     LDA #$0021
//   $B6:D5D0  22 F6 FA BF  JSL $BF:FAF6
//   $B6:D5D4  A9 21 00     LDA #$0021
//   $B6:D5D7  22 09 FB BF  JSL $BF:FB09
//   $B6:D5DB  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6D56D_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6D56D_M0X0", 0xB6D56D);

    KIT_BLOCK(0xB6D56D, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D790, 0xB6D56D);                                 // $B6:D56D  JSR $D790

    KIT_BLOCK(0xB6D570, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D784, 0xB6D570);                                 // $B6:D570  JSR $D784

    KIT_BLOCK(0xB6D573, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D852, 0xB6D573);                                 // $B6:D573  JSR $D852

    KIT_BLOCK(0xB6D576, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D87B, 0xB6D576);                                 // $B6:D576  JSR $D87B

    KIT_BLOCK(0xB6D579, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D8D9, 0xB6D579);                                 // $B6:D579  JSR $D8D9

    KIT_BLOCK(0xB6D57C, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D57C, 0x82))); // $B6:D57C  LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D57C, 0x152D)));  // $B6:D57E  LDA $152D,X
    KIT_JSL(lbl::Player_CallStateRoutine_Far, 0xB6D581);                 // $B6:D581  JSL $BF:F175

    KIT_BLOCK(0xB6D585, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6D762, 0xB6D585);                                 // $B6:D585  JSR $D762

    KIT_BLOCK(0xB6D588, kit_cycles(kW16, kW16, {0x90}));
    if (kit_branch(cpu, 0xB6D588, !cpu->flag_c)) goto block_D5C4;        // $B6:D588  BCC $D5C4

    KIT_BLOCK(0xB6D58A, kit_cycles(kW16, kW16, {0xA6, 0xBC, 0x8A, 0x09, 0x99, 0xA9, 0x9D, 0xBD, 0xC9, 0x90}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D58A, 0x82))); // $B6:D58A  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D58A, 0x11D5))); // $B6:D58C  LDY $11D5,X
    kit_txa16<kNoFlags>(cpu);                                            // $B6:D58F  TXA
    kit_ora16<kNoFlags>(cpu, 0x8000);                                    // $B6:D590  ORA #$8000
    kit_wr16(cpu, kit_abs_y(cpu, 0x13E9), cpu->a);                       // $B6:D593  STA $13E9,Y
    kit_lda16<kNoFlags>(cpu, 0x003C);                                    // $B6:D596  LDA #$003C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DED), cpu->a);                       // $B6:D599  STA $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6D58A, 0x14C5))); // $B6:D59C  LDA $14C5,X
    kit_cmp16(cpu, 0x0012);                                              // $B6:D59F  CMP #$0012
    if (kit_branch(cpu, 0xB6D58A, !cpu->flag_c)) goto block_D5C4;        // $B6:D5A2  BCC $D5C4

    KIT_BLOCK(0xB6D5A4, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0x0015);                                      // $B6:D5A4  CMP #$0015
    if (kit_branch(cpu, 0xB6D5A4, cpu->flag_c)) goto block_D5C5;         // $B6:D5A7  BCS $D5C5

    KIT_BLOCK(0xB6D5A9, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0191);                                              // $B6:D5A9  LDA #$0191
    KIT_JSL(lbl::Anim_Start, 0xB6D5AC);                                  // $B6:D5AC  JSL $BE:80AF

    KIT_BLOCK(0xB6D5B0, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xA9, 0x22}));
    kit_lda16<kNoFlags>(cpu, 0x0200);                                    // $B6:D5B0  LDA #$0200
    kit_wr16(cpu, kit_abs_x(cpu, 0x1139), cpu->a);                       // $B6:D5B3  STA $1139,X
    kit_lda16(cpu, 0x0049);                                              // $B6:D5B6  LDA #$0049
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6D5B9);                      // $B6:D5B9  JSL $BF:FAF6

    KIT_BLOCK(0xB6D5BD, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0049);                                              // $B6:D5BD  LDA #$0049
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6D5C0);                          // $B6:D5C0  JSL $BF:FB09

block_D5C4:
    KIT_BLOCK(0xB6D5C4, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D5C4);                                                   // $B6:D5C4  RTL

block_D5C5:
    KIT_BLOCK(0xB6D5C5, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x20}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6D5C5, 0x82))); // $B6:D5C5  LDX $82
    kit_lda16(cpu, 0x8E72);                                              // $B6:D5C7  LDA #$8E72
    KIT_JSR(lbl::CODE_B6D1FA, 0xB6D5CA);                                 // $B6:D5CA  JSR $D1FA

    KIT_BLOCK(0xB6D5CD, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0021);                                              // $B6:D5CD  LDA #$0021
    KIT_JSL(lbl::Sound_QueueSFX_Alt_Far, 0xB6D5D0);                      // $B6:D5D0  JSL $BF:FAF6

    KIT_BLOCK(0xB6D5D4, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0021);                                              // $B6:D5D4  LDA #$0021
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6D5D7);                          // $B6:D5D7  JSL $BF:FB09

    KIT_BLOCK(0xB6D5DB, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6D5DB);                                                   // $B6:D5DB  RTL
}
