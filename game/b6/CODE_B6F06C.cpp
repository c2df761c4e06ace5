// Boss rise-and-exit, rise to the partner's height: the y speed takes the partner's step $0F8D
// (16-bit, no cap), the boss moves (Sprite_ApplyVelocity_Map), and once the partner's y is at or
// above its own (unsigned) it is put on the partner's y, thrown at $0600, the sub-state moves on
// by one, the screen shakes with strength $0800 (CODE_BE96FA) and sound $1E is requested. The long
// jump to the contact test CODE_BFC6EE ends every frame.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6F0A3 exactly.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F06C  BB           TYX
//   $B6:F06D  BC ED 0D     LDY $0DED,X
//   $B6:F070  BD F1 0E     LDA $0EF1,X
//   $B6:F073  18           CLC
//   $B6:F074  79 8D 0F     ADC $0F8D,Y
//   $B6:F077  9D F1 0E     STA $0EF1,X
//   $B6:F07A  20 90 93     JSR $9390
//   $B6:F07D  B9 C1 0B     LDA $0BC1,Y
//   $B6:F080  DD C1 0B     CMP $0BC1,X
//   $B6:F083  90 1A        BCC $F09F
//   $B6:F085  9D C1 0B     STA $0BC1,X
//   $B6:F088  A9 00 06     LDA #$0600
//   $B6:F08B  9D F1 0E     STA $0EF1,X
//   $B6:F08E  FE 2D 15     INC $152D,X
//   $B6:F091  A9 00 08     LDA #$0800
//   $B6:F094  22 FA 96 BE  JSL $BE:96FA
//   $B6:F098  A9 1E 00     LDA #$001E
//   $B6:F09B  22 09 FB BF  JSL $BF:FB09
//   $B6:F09F  5C EE C6 BF  JML $BF:C6EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F06C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F06C_M0X0", 0xB6F06C);

    KIT_BLOCK(0xB6F06C, kit_cycles(kW16, kW16, {0xBB, 0xBC, 0xBD, 0x18, 0x79, 0x9D, 0x20}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:F06C  TYX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F06C, 0x0DED))); // $B6:F06D  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F06C, 0x0EF1))); // $B6:F070  LDA $0EF1,X
    kit_clc(cpu);                                                        // $B6:F073  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F06C, 0x0F8D)));  // $B6:F074  ADC $0F8D,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:F077  STA $0EF1,X
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6F07A);                    // $B6:F07A  JSR $9390

    KIT_BLOCK(0xB6F07D, kit_cycles(kW16, kW16, {0xB9, 0xDD, 0x90}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F07D, 0x0BC1))); // $B6:F07D  LDA $0BC1,Y
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F07D, 0x0BC1)));  // $B6:F080  CMP $0BC1,X
    if (kit_branch(cpu, 0xB6F07D, !cpu->flag_c)) goto block_F09F;        // $B6:F083  BCC $F09F

    KIT_BLOCK(0xB6F085, kit_cycles(kW16, kW16, {0x9D, 0xA9, 0x9D, 0xFE, 0xA9, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $B6:F085  STA $0BC1,X
    kit_lda16<kNoFlags>(cpu, 0x0600);                                    // $B6:F088  LDA #$0600
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:F08B  STA $0EF1,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:F08E  INC $152D,X
    kit_lda16(cpu, 0x0800);                                              // $B6:F091  LDA #$0800
    KIT_JSL(lbl::CODE_BE96FA, 0xB6F094);                                 // $B6:F094  JSL $BE:96FA

    KIT_BLOCK(0xB6F098, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x001E);                                              // $B6:F098  LDA #$001E
    KIT_JSL(lbl::Sound_QueueSFX_Far, 0xB6F09B);                          // $B6:F09B  JSL $BF:FB09

block_F09F:
    KIT_BLOCK(0xB6F09F, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BFC6EE, 0xB6F09F);                                 // $B6:F09F  JML $BF:C6EE
}
