// Step-script boss, hero placement (Y = the boss's slot on entry): with bit 14 of GameStateFlags
// set, sub-state 2 and the boss's own $109D and $11A1 = 7. Otherwise the active hero
// (Player_GetIndexOffset_Far) loses its flip bit; the walked x is the controller's $145D (0: not
// started, so the hero event 3 goes into $1E2B and the hero's x is taken), moved 3 toward the
// window $7E-$81, stored into the hero's x and the controller's $145D; once $1E2B AND 3 is 0 the
// sub-state becomes 2; the hero's $0E89 and $0F25 = 0, its $109D and $11A1 = 7. Both paths end
// with the long jump to Anim_Advance.
//
// Bytes reconstructed from the routine's steps; they reach CODE_B6EB23 exactly.
// free bytes: $B6:EAAD-$EAAF AND #$4000 for the step's bit test (mnemonic)
// free bytes: $B6:EAB2-$EAB3 LDX $82 direct page (shortest)
// free bytes: $B6:EAD1-$EAD3 AND #$BFFF for the step's bit test (mnemonic)
// free bytes: $B6:EAED-$EAEE BRA $EAF7 over JMP (shortest)
// free bytes: $B6:EB00-$EB02 AND #$0003 for the step's bit test (mnemonic)
// free bytes: $B6:EB05-$EB06 LDX $82 direct page (shortest)
//
// precision: reconstructed
//
//   $B6:EAAA  AD 79 05     LDA $0579
//   $B6:EAAD  29 00 40     AND #$4000
//   $B6:EAB0  F0 15        BEQ $EAC7
//   $B6:EAB2  A6 82        LDX $82
//   $B6:EAB4  A9 02 00     LDA #$0002
//   $B6:EAB7  9D 2D 15     STA $152D,X
//   $B6:EABA  A9 07 00     LDA #$0007
//   $B6:EABD  99 9D 10     STA $109D,Y
//   $B6:EAC0  99 A1 11     STA $11A1,Y
//   $B6:EAC3  5C E1 80 BE  JML $BE:80E1
//   $B6:EAC7  BE ED 0D     LDX $0DED,Y
//   $B6:EACA  22 9C 9B 80  JSL $80:9B9C
//   $B6:EACE  B9 69 0C     LDA $0C69,Y
//   $B6:EAD1  29 FF BF     AND #$BFFF
//   $B6:EAD4  99 69 0C     STA $0C69,Y
//   $B6:EAD7  BD 5D 14     LDA $145D,X
//   $B6:EADA  D0 09        BNE $EAE5
//   $B6:EADC  A9 03 00     LDA #$0003
//   $B6:EADF  8D 2B 1E     STA $1E2B
//   $B6:EAE2  B9 19 0B     LDA $0B19,Y
//   $B6:EAE5  C9 7E 00     CMP #$007E
//   $B6:EAE8  B0 05        BCS $EAEF
//   $B6:EAEA  69 03 00     ADC #$0003
//   $B6:EAED  80 08        BRA $EAF7
//   $B6:EAEF  C9 82 00     CMP #$0082
//   $B6:EAF2  90 03        BCC $EAF7
//   $B6:EAF4  E9 03 00     SBC #$0003
//   $B6:EAF7  99 19 0B     STA $0B19,Y
//   $B6:EAFA  9D 5D 14     STA $145D,X
//   $B6:EAFD  AD 2B 1E     LDA $1E2B
//   $B6:EB00  29 03 00     AND #$0003
//   $B6:EB03  D0 08        BNE $EB0D
//   $B6:EB05  A6 82        LDX $82
//   $B6:EB07  A9 02 00     LDA #$0002
//   $B6:EB0A  9D 2D 15     STA $152D,X
//   $B6:EB0D  A9 00 00     LDA #$0000
//   $B6:EB10  99 89 0E     STA $0E89,Y
//   $B6:EB13  99 25 0F     STA $0F25,Y
//   $B6:EB16  A9 07 00     LDA #$0007
//   $B6:EB19  99 9D 10     STA $109D,Y
//   $B6:EB1C  99 A1 11     STA $11A1,Y
//   $B6:EB1F  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6EAAA_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6EAAA_M0X0", 0xB6EAAA);

    KIT_BLOCK(0xB6EAAA, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0579)));       // $B6:EAAA  LDA $0579
    kit_and16<kFlagZ>(cpu, 0x4000);                                      // $B6:EAAD  AND #$4000
    if (kit_branch(cpu, 0xB6EAAA, cpu->flag_z)) goto block_EAC7;         // $B6:EAB0  BEQ $EAC7

    KIT_BLOCK(0xB6EAB2, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0xA9, 0x99, 0x99, 0x5C}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6EAB2, 0x82))); // $B6:EAB2  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:EAB4  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:EAB7  STA $152D,X
    kit_lda16(cpu, 0x0007);                                              // $B6:EABA  LDA #$0007
    kit_wr16(cpu, kit_abs_y(cpu, 0x109D), cpu->a);                       // $B6:EABD  STA $109D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $B6:EAC0  STA $11A1,Y
    KIT_JML(lbl::Anim_Advance, 0xB6EAC3);                                // $B6:EAC3  JML $BE:80E1

block_EAC7:
    KIT_BLOCK(0xB6EAC7, kit_cycles(kW16, kW16, {0xBE, 0x22}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EAC7, 0x0DED)));  // $B6:EAC7  LDX $0DED,Y
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xB6EACA);                   // $B6:EACA  JSL $80:9B9C

    KIT_BLOCK(0xB6EACE, kit_cycles(kW16, kW16, {0xB9, 0x29, 0x99, 0xBD, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EACE, 0x0C69))); // $B6:EACE  LDA $0C69,Y
    kit_and16<kNoFlags>(cpu, 0xBFFF);                                    // $B6:EAD1  AND #$BFFF
    kit_wr16(cpu, kit_abs_y(cpu, 0x0C69), cpu->a);                       // $B6:EAD4  STA $0C69,Y
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6EACE, 0x145D))); // $B6:EAD7  LDA $145D,X
    if (kit_branch(cpu, 0xB6EACE, !cpu->flag_z)) goto block_EAE5;        // $B6:EADA  BNE $EAE5

    KIT_BLOCK(0xB6EADC, kit_cycles(kW16, kW16, {0xA9, 0x8D, 0xB9}));
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $B6:EADC  LDA #$0003
    kit_wr16(cpu, kit_abs(cpu, 0x1E2B), cpu->a);                         // $B6:EADF  STA $1E2B
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6EADC, 0x0B19))); // $B6:EAE2  LDA $0B19,Y

block_EAE5:
    KIT_BLOCK(0xB6EAE5, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16<kFlagC>(cpu, 0x007E);                                      // $B6:EAE5  CMP #$007E
    if (kit_branch(cpu, 0xB6EAE5, cpu->flag_c)) goto block_EAEF;         // $B6:EAE8  BCS $EAEF

    KIT_BLOCK(0xB6EAEA, kit_cycles(kW16, kW16, {0x69, 0x80}));
    kit_adc16(cpu, 0x0003);                                              // $B6:EAEA  ADC #$0003
    goto block_EAF7;                                                     // $B6:EAED  BRA $EAF7

block_EAEF:
    KIT_BLOCK(0xB6EAEF, kit_cycles(kW16, kW16, {0xC9, 0x90}));
    kit_cmp16<kFlagC>(cpu, 0x0082);                                      // $B6:EAEF  CMP #$0082
    if (kit_branch(cpu, 0xB6EAEF, !cpu->flag_c)) goto block_EAF7;        // $B6:EAF2  BCC $EAF7

    KIT_BLOCK(0xB6EAF4, kit_cycles(kW16, kW16, {0xE9}));
    kit_sbc16<kFlagV | kFlagC>(cpu, 0x0003);                             // $B6:EAF4  SBC #$0003

block_EAF7:
    KIT_BLOCK(0xB6EAF7, kit_cycles(kW16, kW16, {0x99, 0x9D, 0xAD, 0x29, 0xD0}));
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:EAF7  STA $0B19,Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:EAFA  STA $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E2B)));       // $B6:EAFD  LDA $1E2B
    kit_and16<kFlagZ>(cpu, 0x0003);                                      // $B6:EB00  AND #$0003
    if (kit_branch(cpu, 0xB6EAF7, !cpu->flag_z)) goto block_EB0D;        // $B6:EB03  BNE $EB0D

    KIT_BLOCK(0xB6EB05, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6EB05, 0x82))); // $B6:EB05  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0002);                                    // $B6:EB07  LDA #$0002
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), cpu->a);                       // $B6:EB0A  STA $152D,X

block_EB0D:
    KIT_BLOCK(0xB6EB0D, kit_cycles(kW16, kW16, {0xA9, 0x99, 0x99, 0xA9, 0x99, 0x99, 0x5C}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:EB0D  LDA #$0000
    kit_wr16(cpu, kit_abs_y(cpu, 0x0E89), cpu->a);                       // $B6:EB10  STA $0E89,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x0F25), cpu->a);                       // $B6:EB13  STA $0F25,Y
    kit_lda16(cpu, 0x0007);                                              // $B6:EB16  LDA #$0007
    kit_wr16(cpu, kit_abs_y(cpu, 0x109D), cpu->a);                       // $B6:EB19  STA $109D,Y
    kit_wr16(cpu, kit_abs_y(cpu, 0x11A1), cpu->a);                       // $B6:EB1C  STA $11A1,Y
    KIT_JML(lbl::Anim_Advance, 0xB6EB1F);                                // $B6:EB1F  JML $BE:80E1
}
