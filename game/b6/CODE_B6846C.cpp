// Collected token flight (X = Y = the slot; Y counts four conditions): the first image moves
// toward ($1375, $14C5) by the approach step (CODE_B68599, called from $B6:8477 and $B6:8488),
// which counts an axis already at its target; the second and third images' y words $0EBD and $0F59
// slide by $40 up to $14C5, counting when they reach it. When all four held at once: $1375 = 60
// and the state + 1; from count 3 on the state + 1 again, $152D = 0, $1375 = 15 and $0B19
// exchanged with $0F25. RTL.
//
// Bytes reconstructed from the routine's steps; the next label ($B6:84E6) fixes their length.
// free bytes: $B6:849E DEY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:84B1 DEY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:84B8 DEY for the step's +1/-1 within the extent (shortest)
// stated at: $B6:8477 JSR CODE_B68599
// stated at: $B6:8488 JSR CODE_B68599
//
// precision: reconstructed
//
//   $B6:846C  BB           TYX
//   $B6:846D  A0 04 00     LDY #$0004
//   $B6:8470  BD 75 13     LDA $1375,X
//   $B6:8473  38           SEC
//   $B6:8474  FD 19 0B     SBC $0B19,X
//   $B6:8477  20 99 85     JSR $8599
//   $B6:847A  18           CLC
//   $B6:847B  7D 19 0B     ADC $0B19,X
//   $B6:847E  9D 19 0B     STA $0B19,X
//   $B6:8481  BD C5 14     LDA $14C5,X
//   $B6:8484  38           SEC
//   $B6:8485  FD 8D 0B     SBC $0B8D,X
//   $B6:8488  20 99 85     JSR $8599
//   $B6:848B  18           CLC
//   $B6:848C  7D 8D 0B     ADC $0B8D,X
//   $B6:848F  9D 8D 0B     STA $0B8D,X
//   $B6:8492  BD BD 0E     LDA $0EBD,X
//   $B6:8495  18           CLC
//   $B6:8496  69 40 00     ADC #$0040
//   $B6:8499  DD C5 14     CMP $14C5,X
//   $B6:849C  90 04        BCC $84A2
//   $B6:849E  88           DEY
//   $B6:849F  BD C5 14     LDA $14C5,X
//   $B6:84A2  9D BD 0E     STA $0EBD,X
//   $B6:84A5  BD 59 0F     LDA $0F59,X
//   $B6:84A8  18           CLC
//   $B6:84A9  69 40 00     ADC #$0040
//   $B6:84AC  DD C5 14     CMP $14C5,X
//   $B6:84AF  90 04        BCC $84B5
//   $B6:84B1  88           DEY
//   $B6:84B2  BD C5 14     LDA $14C5,X
//   $B6:84B5  9D 59 0F     STA $0F59,X
//   $B6:84B8  88           DEY
//   $B6:84B9  10 2A        BPL $84E5
//   $B6:84BB  A9 3C 00     LDA #$003C
//   $B6:84BE  9D 75 13     STA $1375,X
//   $B6:84C1  FE 29 10     INC $1029,X
//   $B6:84C4  BD F9 14     LDA $14F9,X
//   $B6:84C7  C9 03 00     CMP #$0003
//   $B6:84CA  90 19        BCC $84E5
//   $B6:84CC  FE 29 10     INC $1029,X
//   $B6:84CF  9E 2D 15     STZ $152D,X
//   $B6:84D2  A9 0F 00     LDA #$000F
//   $B6:84D5  9D 75 13     STA $1375,X
//   $B6:84D8  BD 19 0B     LDA $0B19,X
//   $B6:84DB  BC 25 0F     LDY $0F25,X
//   $B6:84DE  9D 25 0F     STA $0F25,X
//   $B6:84E1  98           TYA
//   $B6:84E2  9D 19 0B     STA $0B19,X
//   $B6:84E5  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6846C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6846C_M0X0", 0xB6846C);

    KIT_BLOCK(0xB6846C, kit_cycles(kW16, kW16, {0xBB, 0xA0, 0xBD, 0x38, 0xFD, 0x20}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:846C  TYX
    kit_ldy16<kNoFlags>(cpu, 0x0004);                                    // $B6:846D  LDY #$0004
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6846C, 0x1375))); // $B6:8470  LDA $1375,X
    kit_sec(cpu);                                                        // $B6:8473  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6846C, 0x0B19)));  // $B6:8474  SBC $0B19,X
    KIT_JSR(lbl::CODE_B68599, 0xB68477);                                 // $B6:8477  JSR $8599

    KIT_BLOCK(0xB6847A, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xBD, 0x38, 0xFD, 0x20}));
    kit_clc(cpu);                                                        // $B6:847A  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6847A, 0x0B19))); // $B6:847B  ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:847E  STA $0B19,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6847A, 0x14C5))); // $B6:8481  LDA $14C5,X
    kit_sec(cpu);                                                        // $B6:8484  SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6847A, 0x0B8D)));  // $B6:8485  SBC $0B8D,X
    KIT_JSR(lbl::CODE_B68599, 0xB68488);                                 // $B6:8488  JSR $8599

    KIT_BLOCK(0xB6848B, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xBD, 0x18, 0x69, 0xDD, 0x90}));
    kit_clc(cpu);                                                        // $B6:848B  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6848B, 0x0B8D))); // $B6:848C  ADC $0B8D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B8D), cpu->a);                       // $B6:848F  STA $0B8D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6848B, 0x0EBD))); // $B6:8492  LDA $0EBD,X
    kit_clc(cpu);                                                        // $B6:8495  CLC
    kit_adc16<kNoFlags>(cpu, 0x0040);                                    // $B6:8496  ADC #$0040
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6848B, 0x14C5))); // $B6:8499  CMP $14C5,X
    if (kit_branch(cpu, 0xB6848B, !cpu->flag_c)) goto block_84A2;        // $B6:849C  BCC $84A2

    KIT_BLOCK(0xB6849E, kit_cycles(kW16, kW16, {0x88, 0xBD}));
    kit_dey16<kNoFlags>(cpu);                                            // $B6:849E  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6849E, 0x14C5))); // $B6:849F  LDA $14C5,X

block_84A2:
    KIT_BLOCK(0xB684A2, kit_cycles(kW16, kW16, {0x9D, 0xBD, 0x18, 0x69, 0xDD, 0x90}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EBD), cpu->a);                       // $B6:84A2  STA $0EBD,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB684A2, 0x0F59))); // $B6:84A5  LDA $0F59,X
    kit_clc(cpu);                                                        // $B6:84A8  CLC
    kit_adc16<kFlagV>(cpu, 0x0040);                                      // $B6:84A9  ADC #$0040
    kit_cmp16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB684A2, 0x14C5))); // $B6:84AC  CMP $14C5,X
    if (kit_branch(cpu, 0xB684A2, !cpu->flag_c)) goto block_84B5;        // $B6:84AF  BCC $84B5

    KIT_BLOCK(0xB684B1, kit_cycles(kW16, kW16, {0x88, 0xBD}));
    kit_dey16<kNoFlags>(cpu);                                            // $B6:84B1  DEY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB684B1, 0x14C5))); // $B6:84B2  LDA $14C5,X

block_84B5:
    KIT_BLOCK(0xB684B5, kit_cycles(kW16, kW16, {0x9D, 0x88, 0x10}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), cpu->a);                       // $B6:84B5  STA $0F59,X
    kit_dey16(cpu);                                                      // $B6:84B8  DEY
    if (kit_branch(cpu, 0xB684B5, !cpu->flag_n)) goto block_84E5;        // $B6:84B9  BPL $84E5

    KIT_BLOCK(0xB684BB, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0xFE, 0xBD, 0xC9, 0x90}));
    kit_lda16<kNoFlags>(cpu, 0x003C);                                    // $B6:84BB  LDA #$003C
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:84BE  STA $1375,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:84C1  INC $1029,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB684BB, 0x14F9))); // $B6:84C4  LDA $14F9,X
    kit_cmp16(cpu, 0x0003);                                              // $B6:84C7  CMP #$0003
    if (kit_branch(cpu, 0xB684BB, !cpu->flag_c)) goto block_84E5;        // $B6:84CA  BCC $84E5

    KIT_BLOCK(0xB684CC, kit_cycles(kW16, kW16, {0xFE, 0x9E, 0xA9, 0x9D, 0xBD, 0xBC, 0x9D, 0x98, 0x9D}));
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1029));                    // $B6:84CC  INC $1029,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x152D), 0);                            // $B6:84CF  STZ $152D,X
    kit_lda16<kNoFlags>(cpu, 0x000F);                                    // $B6:84D2  LDA #$000F
    kit_wr16(cpu, kit_abs_x(cpu, 0x1375), cpu->a);                       // $B6:84D5  STA $1375,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB684CC, 0x0B19))); // $B6:84D8  LDA $0B19,X
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB684CC, 0x0F25))); // $B6:84DB  LDY $0F25,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $B6:84DE  STA $0F25,X
    kit_tya16(cpu);                                                      // $B6:84E1  TYA
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $B6:84E2  STA $0B19,X

block_84E5:
    KIT_BLOCK(0xB684E5, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB684E5);                                                   // $B6:84E5  RTL
}
