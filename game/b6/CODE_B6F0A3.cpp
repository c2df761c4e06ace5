// Boss rise-and-exit, exit: the y speed takes the partner's step $0F8D (16-bit, no cap), the boss
// moves (Sprite_ApplyVelocity_Map), and when y + $40 (16-bit sum) lies below the partner's y
// (unsigned) the long jump to Sprite_Despawn removes it; otherwise the long jump to the contact
// test CODE_BFC6EE. The sub-state never changes here.
//
// Bytes reconstructed from the routine's steps.
// free bytes: none
//
// precision: reconstructed
//
//   $B6:F0A3  BB           TYX
//   $B6:F0A4  BC ED 0D     LDY $0DED,X
//   $B6:F0A7  BD F1 0E     LDA $0EF1,X
//   $B6:F0AA  18           CLC
//   $B6:F0AB  79 8D 0F     ADC $0F8D,Y
//   $B6:F0AE  9D F1 0E     STA $0EF1,X
//   $B6:F0B1  20 90 93     JSR $9390
//   $B6:F0B4  BD C1 0B     LDA $0BC1,X
//   $B6:F0B7  18           CLC
//   $B6:F0B8  69 40 00     ADC #$0040
//   $B6:F0BB  D9 C1 0B     CMP $0BC1,Y
//   $B6:F0BE  B0 04        BCS $F0C4
//   $B6:F0C0  5C 76 F4 BD  JML $BD:F476
//   $B6:F0C4  5C EE C6 BF  JML $BF:C6EE
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6F0A3_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6F0A3_M0X0", 0xB6F0A3);

    KIT_BLOCK(0xB6F0A3, kit_cycles(kW16, kW16, {0xBB, 0xBC, 0xBD, 0x18, 0x79, 0x9D, 0x20}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:F0A3  TYX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F0A3, 0x0DED))); // $B6:F0A4  LDY $0DED,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F0A3, 0x0EF1))); // $B6:F0A7  LDA $0EF1,X
    kit_clc(cpu);                                                        // $B6:F0AA  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F0A3, 0x0F8D)));  // $B6:F0AB  ADC $0F8D,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:F0AE  STA $0EF1,X
    KIT_JSR(lbl::Sprite_ApplyVelocity_Map, 0xB6F0B1);                    // $B6:F0B1  JSR $9390

    KIT_BLOCK(0xB6F0B4, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0xD9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6F0B4, 0x0BC1))); // $B6:F0B4  LDA $0BC1,X
    kit_clc(cpu);                                                        // $B6:F0B7  CLC
    kit_adc16<kFlagV>(cpu, 0x0040);                                      // $B6:F0B8  ADC #$0040
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6F0B4, 0x0BC1)));  // $B6:F0BB  CMP $0BC1,Y
    if (kit_branch(cpu, 0xB6F0B4, cpu->flag_c)) goto block_F0C4;         // $B6:F0BE  BCS $F0C4

    KIT_BLOCK(0xB6F0C0, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Sprite_Despawn, 0xB6F0C0);                              // $B6:F0C0  JML $BD:F476

block_F0C4:
    KIT_BLOCK(0xB6F0C4, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BFC6EE, 0xB6F0C4);                                 // $B6:F0C4  JML $BF:C6EE
}
