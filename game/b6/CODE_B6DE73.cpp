// Patrol sub-machine, attack cycle start: the anchor's ($0DED) tuning speed
// $0EBD goes into its two working speeds $0E89 and $0EF1; the move flags are
// cleared and a horizontal leg started (CODE_B6E202); the vertical target is
// the anchor's y plus the low byte of its $0E21, with the vertical speed
// negated only when that sum wrapped; flags = 3, sub-state + 1, hit check,
// animation step (tail jump).
//
// Bytes reconstructed from the routine's steps; the block addresses fix
// the instruction lengths.
//
// free bytes: none
// stated at: $B6:DE83 JSR CODE_B6E202
// stated at: $B6:DE86 block
// stated at: $B6:DEA1 EOR
// stated at: $B6:DEA5 block
// stated at: $B6:DEAB JSR CODE_B6DF05
// stated at: $B6:DEAE JML Anim_Advance
//
// precision: reconstructed
//
//   $B6:DE73  BB           TYX
//   $B6:DE74  BC ED 0D     LDY $0DED,X
//   $B6:DE77  B9 BD 0E     LDA $0EBD,Y
//   $B6:DE7A  99 89 0E     STA $0E89,Y
//   $B6:DE7D  99 F1 0E     STA $0EF1,Y
//   $B6:DE80  9E F9 14     STZ $14F9,X
//   $B6:DE83  20 02 E2     JSR $E202
//   $B6:DE86  A9 03 00     LDA #$0003
//   $B6:DE89  9D F9 14     STA $14F9,X
//   $B6:DE8C  B9 21 0E     LDA $0E21,Y
//   $B6:DE8F  29 FF 00     AND #$00FF
//   $B6:DE92  18           CLC
//   $B6:DE93  79 C1 0B     ADC $0BC1,Y
//   $B6:DE96  9D F5 0F     STA $0FF5,X
//   $B6:DE99  D9 C1 0B     CMP $0BC1,Y
//   $B6:DE9C  B9 F1 0E     LDA $0EF1,Y
//   $B6:DE9F  B0 04        BCS $DEA5
//   $B6:DEA1  49 FF FF     EOR #$FFFF
//   $B6:DEA4  1A           INC A
//   $B6:DEA5  9D 8D 0F     STA $0F8D,X
//   $B6:DEA8  FE 2D 15     INC $152D,X
//   $B6:DEAB  20 05 DF     JSR $DF05
//   $B6:DEAE  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6DE73_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6DE73_M0X0", 0xB6DE73);

    KIT_BLOCK(0xB6DE73, kit_cycles(kW16, kW16, {0xBB, 0xBC, 0xB9, 0x99, 0x99, 0x9E, 0x20}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:DE73  TYX
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6DE73, 0x0DED))); // $B6:DE74  LDY $0DED,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DE73, 0x0EBD)));  // $B6:DE77  LDA $0EBD,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:DE7A  STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0EF1), cpu->a);                       // $B6:DE7D  STA $0EF1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), 0);                            // $B6:DE80  STZ $14F9,X
    KIT_JSR(lbl::CODE_B6E202, 0xB6DE83);                                 // $B6:DE83  JSR $E202

    KIT_BLOCK(0xB6DE86, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xB9, 0x29, 0x18, 0x79, 0x9D, 0xD9, 0xB9, 0xB0}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $B6:DE86  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x14F9), cpu->a);                       // $B6:DE89  STA $14F9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DE86, 0x0E21))); // $B6:DE8C  LDA $0E21,Y
    kit_and16<kNoFlags>(cpu, 0x00FF);                                    // $B6:DE8F  AND #$00FF
    kit_clc(cpu);                                                        // $B6:DE92  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DE86, 0x0BC1))); // $B6:DE93  ADC $0BC1,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0FF5), cpu->a);                       // $B6:DE96  STA $0FF5,X
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DE86, 0x0BC1))); // $B6:DE99  CMP $0BC1,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6DE86, 0x0EF1))); // $B6:DE9C  LDA $0EF1,Y
    if (kit_branch(cpu, 0xB6DE86, cpu->flag_c)) goto block_DEA5;         // $B6:DE9F  BCS $DEA5

    KIT_BLOCK(0xB6DEA1, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $B6:DEA1  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $B6:DEA4  INC A

block_DEA5:
    KIT_BLOCK(0xB6DEA5, kit_cycles(kW16, kW16, {0x9D, 0xFE, 0x20}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:DEA5  STA $0F8D,X
    kit_inc16(cpu, kit_abs_x(cpu, 0x152D));                              // $B6:DEA8  INC $152D,X
    KIT_JSR(lbl::CODE_B6DF05, 0xB6DEAB);                                 // $B6:DEAB  JSR $DF05

    KIT_BLOCK(0xB6DEAE, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::Anim_Advance, 0xB6DEAE);                                // $B6:DEAE  JML $BE:80E1
}
