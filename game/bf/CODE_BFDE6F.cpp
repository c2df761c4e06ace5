// Rolling tyre, contact response (after CODE_BFDC08 found the active hero
// in OtherSpriteSlot): only a hero moving down (y speed negative) counts. A
// grounded hero (collision flags AND mask = $0101; mask $0101 for type word
// $001E, else $1101) walking into the tyre pushes it: tyre x speed = 1.5 x
// the hero's (the half shifted with its sign kept), target speed 0, state 3
// and the roll animation $011A unless it already runs. Any other hero whose
// box reaches less than 18 pixels into the tyre's (dp $A8 - dp $B4) is set on
// the tyre (CODE_BFDC17): state 1, x speed 0, bounce animation $0118. Every
// path ends in the motion step.
//
// Bytes reconstructed from the routine's steps; the block addresses fix the
// instruction lengths (the push test's subtraction a compare, the push sum
// kept on the stack).
//
// free bytes: $BF:DE6F $BF:DE98 $BF:DEEA $88 direct page, not absolute $0088 (shortest)
// free bytes: $BF:DE76 $BF:DE9A $BF:DEEF $82 direct page, not absolute $0082 (shortest)
// free bytes: $BF:DEE0 $A8 direct page, not absolute $00A8 (shortest)
// free bytes: $BF:DEE3 $B4 direct page, not absolute $00B4 (shortest)
// free bytes: $BF:DE8B $BF:DEAE BRA, not JMP (shortest)
// stated at: $BF:DE6F block
// stated at: $BF:DE76 block
// stated at: $BF:DE80 block
// stated at: $BF:DE8B block
// stated at: $BF:DE8D block
// stated at: $BF:DE98 block
// stated at: $BF:DEA4 block
// stated at: $BF:DEA9 block
// stated at: $BF:DEAE block
// stated at: $BF:DEB0 block
// stated at: $BF:DEB5 block
// stated at: $BF:DEBA block
// stated at: $BF:DED9 block
// stated at: $BF:DEDD block
// stated at: $BF:DEE0 block
// stated at: $BF:DEEA block
// stated at: $BF:DEEF block
// stated at: $BF:DF01 block
//
// precision: reconstructed
//
//   $BF:DE6F  A6 88        LDX $88
//   $BF:DE71  BD F1 0E     LDA $0EF1,X
//   $BF:DE74  10 67        BPL $DEDD
//   $BF:DE76  A4 82        LDY $82
//   $BF:DE78  B9 45 0D     LDA $0D45,Y
//   $BF:DE7B  C9 1E 00     CMP #$001E
//   $BF:DE7E  D0 0D        BNE $DE8D
//   $BF:DE80  BD A5 12     LDA $12A5,X
//   $BF:DE83  29 01 01     AND #$0101
//   $BF:DE86  C9 01 01     CMP #$0101
//   $BF:DE89  F0 0D        BEQ $DE98
//   $BF:DE8B  80 53        BRA $DEE0
//   $BF:DE8D  BD A5 12     LDA $12A5,X
//   $BF:DE90  29 01 11     AND #$1101
//   $BF:DE93  C9 01 01     CMP #$0101
//   $BF:DE96  D0 48        BNE $DEE0
//   $BF:DE98  A4 88        LDY $88
//   $BF:DE9A  A6 82        LDX $82
//   $BF:DE9C  BD 19 0B     LDA $0B19,X
//   $BF:DE9F  D9 19 0B     CMP $0B19,Y
//   $BF:DEA2  30 0C        BMI $DEB0
//   $BF:DEA4  B9 89 0E     LDA $0E89,Y
//   $BF:DEA7  30 34        BMI $DEDD
//   $BF:DEA9  DD 89 0E     CMP $0E89,X
//   $BF:DEAC  30 2F        BMI $DEDD
//   $BF:DEAE  80 0A        BRA $DEBA
//   $BF:DEB0  B9 89 0E     LDA $0E89,Y
//   $BF:DEB3  10 28        BPL $DEDD
//   $BF:DEB5  DD 89 0E     CMP $0E89,X
//   $BF:DEB8  10 23        BPL $DEDD
//   $BF:DEBA  48           PHA
//   $BF:DEBB  C9 00 80     CMP #$8000
//   $BF:DEBE  6A           ROR A
//   $BF:DEBF  18           CLC
//   $BF:DEC0  63 01        ADC $01,S
//   $BF:DEC2  83 01        STA $01,S
//   $BF:DEC4  68           PLA
//   $BF:DEC5  9D 89 0E     STA $0E89,X
//   $BF:DEC8  9E 25 0F     STZ $0F25,X
//   $BF:DECB  A9 03 00     LDA #$0003
//   $BF:DECE  9D 29 10     STA $1029,X
//   $BF:DED1  A9 1A 01     LDA #$011A
//   $BF:DED4  DD D1 10     CMP $10D1,X
//   $BF:DED7  F0 04        BEQ $DEDD
//   $BF:DED9  22 F1 83 BE  JSL $BE:83F1
//   $BF:DEDD  4C 35 DF     JMP $DF35
//   $BF:DEE0  A5 A8        LDA $A8
//   $BF:DEE2  38           SEC
//   $BF:DEE3  E5 B4        SBC $B4
//   $BF:DEE5  C9 12 00     CMP #$0012
//   $BF:DEE8  10 17        BPL $DF01
//   $BF:DEEA  A6 88        LDX $88
//   $BF:DEEC  20 17 DC     JSR $DC17
//   $BF:DEEF  A6 82        LDX $82
//   $BF:DEF1  A9 01 00     LDA #$0001
//   $BF:DEF4  9D 29 10     STA $1029,X
//   $BF:DEF7  9E 89 0E     STZ $0E89,X
//   $BF:DEFA  A9 18 01     LDA #$0118
//   $BF:DEFD  22 AF 80 BE  JSL $BE:80AF
//   $BF:DF01  4C 35 DF     JMP $DF35
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFDE6F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFDE6F_M0X0", 0xBFDE6F);

    KIT_BLOCK(0xBFDE6F, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE6F, 0x88))); // $BF:DE6F  LDX $88
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDE6F, 0x0EF1)));  // $BF:DE71  LDA $0EF1,X
    if (kit_branch(cpu, 0xBFDE6F, !cpu->flag_n)) goto block_DEDD;        // $BF:DE74  BPL $DEDD

    KIT_BLOCK(0xBFDE76, kit_cycles(kW16, kW16, {0xA4, 0xB9, 0xC9, 0xD0}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE76, 0x82))); // $BF:DE76  LDY $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDE76, 0x0D45))); // $BF:DE78  LDA $0D45,Y
    kit_cmp16<kFlagZ>(cpu, 0x001E);                                      // $BF:DE7B  CMP #$001E
    if (kit_branch(cpu, 0xBFDE76, !cpu->flag_z)) goto block_DE8D;        // $BF:DE7E  BNE $DE8D

    KIT_BLOCK(0xBFDE80, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xF0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDE80, 0x12A5))); // $BF:DE80  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x0101);                                    // $BF:DE83  AND #$0101
    kit_cmp16(cpu, 0x0101);                                              // $BF:DE86  CMP #$0101
    if (kit_branch(cpu, 0xBFDE80, cpu->flag_z)) goto block_DE98;         // $BF:DE89  BEQ $DE98

    KIT_BLOCK(0xBFDE8B, kit_cycles(kW16, kW16, {0x80}));
    goto block_DEE0;                                                     // $BF:DE8B  BRA $DEE0

block_DE8D:
    KIT_BLOCK(0xBFDE8D, kit_cycles(kW16, kW16, {0xBD, 0x29, 0xC9, 0xD0}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDE8D, 0x12A5))); // $BF:DE8D  LDA $12A5,X
    kit_and16<kNoFlags>(cpu, 0x1101);                                    // $BF:DE90  AND #$1101
    kit_cmp16<kFlagZ>(cpu, 0x0101);                                      // $BF:DE93  CMP #$0101
    if (kit_branch(cpu, 0xBFDE8D, !cpu->flag_z)) goto block_DEE0;        // $BF:DE96  BNE $DEE0

block_DE98:
    KIT_BLOCK(0xBFDE98, kit_cycles(kW16, kW16, {0xA4, 0xA6, 0xBD, 0xD9, 0x30}));
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE98, 0x88))); // $BF:DE98  LDY $88
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDE98, 0x82))); // $BF:DE9A  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDE98, 0x0B19))); // $BF:DE9C  LDA $0B19,X
    kit_cmp16<kFlagN | kFlagC>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDE98, 0x0B19))); // $BF:DE9F  CMP $0B19,Y
    if (kit_branch(cpu, 0xBFDE98, cpu->flag_n)) goto block_DEB0;         // $BF:DEA2  BMI $DEB0

    KIT_BLOCK(0xBFDEA4, kit_cycles(kW16, kW16, {0xB9, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDEA4, 0x0E89)));  // $BF:DEA4  LDA $0E89,Y
    if (kit_branch(cpu, 0xBFDEA4, cpu->flag_n)) goto block_DEDD;         // $BF:DEA7  BMI $DEDD

    KIT_BLOCK(0xBFDEA9, kit_cycles(kW16, kW16, {0xDD, 0x30}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDEA9, 0x0E89)));  // $BF:DEA9  CMP $0E89,X
    if (kit_branch(cpu, 0xBFDEA9, cpu->flag_n)) goto block_DEDD;         // $BF:DEAC  BMI $DEDD

    KIT_BLOCK(0xBFDEAE, kit_cycles(kW16, kW16, {0x80}));
    goto block_DEBA;                                                     // $BF:DEAE  BRA $DEBA

block_DEB0:
    KIT_BLOCK(0xBFDEB0, kit_cycles(kW16, kW16, {0xB9, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBFDEB0, 0x0E89)));  // $BF:DEB0  LDA $0E89,Y
    if (kit_branch(cpu, 0xBFDEB0, !cpu->flag_n)) goto block_DEDD;        // $BF:DEB3  BPL $DEDD

    KIT_BLOCK(0xBFDEB5, kit_cycles(kW16, kW16, {0xDD, 0x10}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDEB5, 0x0E89)));  // $BF:DEB5  CMP $0E89,X
    if (kit_branch(cpu, 0xBFDEB5, !cpu->flag_n)) goto block_DEDD;        // $BF:DEB8  BPL $DEDD

block_DEBA:
    KIT_BLOCK(0xBFDEBA, kit_cycles(kW16, kW16, {0x48, 0xC9, 0x6A, 0x18, 0x63, 0x83, 0x68, 0x9D, 0x9E, 0xA9, 0x9D, 0xA9, 0xDD, 0xF0}));
    kit_pha16(cpu);                                                      // $BF:DEBA  PHA
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BF:DEBB  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BF:DEBE  ROR A
    kit_clc(cpu);                                                        // $BF:DEBF  CLC
    kit_adc16<kFlagV>(cpu, kit_rd16(cpu, kit_sr(cpu, 0x01)));            // $BF:DEC0  ADC $01,S
    kit_wr16(cpu, kit_sr(cpu, 0x01), cpu->a);                            // $BF:DEC2  STA $01,S
    kit_pla16<kNoFlags>(cpu);                                            // $BF:DEC4  PLA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BF:DEC5  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:DEC8  STZ $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0003);                                    // $BF:DECB  LDA #$0003
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:DECE  STA $1029,X
    kit_lda16<kNoFlags>(cpu, 0x011A);                                    // $BF:DED1  LDA #$011A
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFDEBA, 0x10D1)));  // $BF:DED4  CMP $10D1,X
    if (kit_branch(cpu, 0xBFDEBA, cpu->flag_z)) goto block_DEDD;         // $BF:DED7  BEQ $DEDD

    KIT_BLOCK(0xBFDED9, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BE83F1, 0xBFDED9);                                 // $BF:DED9  JSL $BE:83F1

block_DEDD:
    KIT_BLOCK(0xBFDEDD, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFDF35, 0xBFDEDD);                                 // $BF:DEDD  JMP $DF35

block_DEE0:
    KIT_BLOCK(0xBFDEE0, kit_cycles(kW16, kW16, {0xA5, 0x38, 0xE5, 0xC9, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDEE0, 0xA8))); // $BF:DEE0  LDA $A8
    kit_sec(cpu);                                                        // $BF:DEE2  SEC
    kit_sbc16<kFlagV>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDEE0, 0xB4))); // $BF:DEE3  SBC $B4
    kit_cmp16(cpu, 0x0012);                                              // $BF:DEE5  CMP #$0012
    if (kit_branch(cpu, 0xBFDEE0, !cpu->flag_n)) goto block_DF01;        // $BF:DEE8  BPL $DF01

    KIT_BLOCK(0xBFDEEA, kit_cycles(kW16, kW16, {0xA6, 0x20}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDEEA, 0x88)));        // $BF:DEEA  LDX $88
    KIT_JSR(lbl::CODE_BFDC17, 0xBFDEEC);                                 // $BF:DEEC  JSR $DC17

    KIT_BLOCK(0xBFDEEF, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D, 0x9E, 0xA9, 0x22}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFDEEF, 0x82))); // $BF:DEEF  LDX $82
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $BF:DEF1  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:DEF4  STA $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $BF:DEF7  STZ $0E89,X
    kit_lda16(cpu, 0x0118);                                              // $BF:DEFA  LDA #$0118
    KIT_JSL(lbl::Anim_Start, 0xBFDEFD);                                  // $BF:DEFD  JSL $BE:80AF

block_DF01:
    KIT_BLOCK(0xBFDF01, kit_cycles(kW16, kW16, {0x4C}));
    KIT_JMP(lbl::CODE_BFDF35, 0xBFDF01);                                 // $BF:DF01  JMP $DF35
}
