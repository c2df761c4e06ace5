// Step-script boss, move record: the boss's slot goes into the WRAM word $0100 (as the game does),
// its speeds are cleared and the sub-state moves on by one; the controller's list pointer ($145D,
// bank in the low byte of $1491; dp $4C-$4E) advances by 10 past the next move record; the boss's
// $1375 = the controller's $11D5; the record's move code gives the controller's $0E89 (0: 0, 1: -8
// x its $13E9, 2: +8 x its $13E9, any other: the code), words 2, 4 and 6 its $0EF1, $0F8D and
// $0E21, and word 8 is the animation started by the long jump to Anim_Start.
//
// Bytes reconstructed from the routine's steps; they end one byte before CODE_B6E996 (that byte
// stays unlisted).
// free bytes: $B6:E945-$E946 STA $4C direct page (shortest)
// free bytes: $B6:E951-$E952 STA $4E direct page (shortest)
// free bytes: $B6:E96B-$E96C BRA $E970 over JMP (shortest)
// free bytes: $B6:E97E INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E97F INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E985 INY for the step's +1/-1 within the extent (shortest)
// free bytes: $B6:E986 INY for the step's +1/-1 within the extent (shortest)
// gap: $B6:E995 after the JML $BE:80AF at $B6:E991, before the next label: bytes the
//      steps' forms leave over, not known
//
// precision: reconstructed
//
//   $B6:E932  BB           TYX
//   $B6:E933  8E 00 01     STX $0100
//   $B6:E936  9E 89 0E     STZ $0E89,X
//   $B6:E939  9E F1 0E     STZ $0EF1,X
//   $B6:E93C  FE 2D 15     INC $152D,X
//   $B6:E93F  BE ED 0D     LDX $0DED,Y
//   $B6:E942  BD 5D 14     LDA $145D,X
//   $B6:E945  85 4C        STA $4C
//   $B6:E947  18           CLC
//   $B6:E948  69 0A 00     ADC #$000A
//   $B6:E94B  9D 5D 14     STA $145D,X
//   $B6:E94E  BD 91 14     LDA $1491,X
//   $B6:E951  85 4E        STA $4E
//   $B6:E953  BD D5 11     LDA $11D5,X
//   $B6:E956  99 75 13     STA $1375,Y
//   $B6:E959  A7 4C        LDA [$4C]
//   $B6:E95B  F0 16        BEQ $E973
//   $B6:E95D  C9 02 00     CMP #$0002
//   $B6:E960  F0 0B        BEQ $E96D
//   $B6:E962  B0 0F        BCS $E973
//   $B6:E964  18           CLC
//   $B6:E965  A9 01 00     LDA #$0001
//   $B6:E968  FD E9 13     SBC $13E9,X
//   $B6:E96B  80 03        BRA $E970
//   $B6:E96D  BD E9 13     LDA $13E9,X
//   $B6:E970  0A           ASL A
//   $B6:E971  0A           ASL A
//   $B6:E972  0A           ASL A
//   $B6:E973  9D 89 0E     STA $0E89,X
//   $B6:E976  A0 02 00     LDY #$0002
//   $B6:E979  B7 4C        LDA [$4C],Y
//   $B6:E97B  9D F1 0E     STA $0EF1,X
//   $B6:E97E  C8           INY
//   $B6:E97F  C8           INY
//   $B6:E980  B7 4C        LDA [$4C],Y
//   $B6:E982  9D 8D 0F     STA $0F8D,X
//   $B6:E985  C8           INY
//   $B6:E986  C8           INY
//   $B6:E987  B7 4C        LDA [$4C],Y
//   $B6:E989  9D 21 0E     STA $0E21,X
//   $B6:E98C  A0 08 00     LDY #$0008
//   $B6:E98F  B7 4C        LDA [$4C],Y
//   $B6:E991  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6E932_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6E932_M0X0", 0xB6E932);

    KIT_BLOCK(0xB6E932, kit_cycles(kW16, kW16, {0xBB, 0x8E, 0x9E, 0x9E, 0xFE, 0xBE, 0xBD, 0x85, 0x18, 0x69, 0x9D, 0xBD, 0x85, 0xBD, 0x99, 0xA7, 0xF0}));
    kit_tyx16<kNoFlags>(cpu);                                            // $B6:E932  TYX
    kit_wr16(cpu, kit_abs(cpu, 0x0100), cpu->x);                         // $B6:E933  STX $0100
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), 0);                            // $B6:E936  STZ $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), 0);                            // $B6:E939  STZ $0EF1,X
    kit_inc16<kNoFlags>(cpu, kit_abs_x(cpu, 0x152D));                    // $B6:E93C  INC $152D,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6E932, 0x0DED))); // $B6:E93F  LDX $0DED,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E932, 0x145D))); // $B6:E942  LDA $145D,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E932, 0x4C), cpu->a);                // $B6:E945  STA $4C
    kit_clc(cpu);                                                        // $B6:E947  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, 0x000A);                             // $B6:E948  ADC #$000A
    kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);                       // $B6:E94B  STA $145D,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E932, 0x1491))); // $B6:E94E  LDA $1491,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6E932, 0x4E), cpu->a);                // $B6:E951  STA $4E
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E932, 0x11D5))); // $B6:E953  LDA $11D5,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);                       // $B6:E956  STA $1375,Y
    kit_lda16<kFlagZ>(cpu, kit_rd16(cpu, kit_dp_ind_long_c(cpu, 0xB6E932, 0x4C))); // $B6:E959  LDA [$4C]
    if (kit_branch(cpu, 0xB6E932, cpu->flag_z)) goto block_E973;         // $B6:E95B  BEQ $E973

    KIT_BLOCK(0xB6E95D, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16<kFlagZ | kFlagC>(cpu, 0x0002);                             // $B6:E95D  CMP #$0002
    if (kit_branch(cpu, 0xB6E95D, cpu->flag_z)) goto block_E96D;         // $B6:E960  BEQ $E96D

    KIT_BLOCK(0xB6E962, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xB6E962, cpu->flag_c)) goto block_E973;         // $B6:E962  BCS $E973

    KIT_BLOCK(0xB6E964, kit_cycles(kW16, kW16, {0x18, 0xA9, 0xFD, 0x80}));
    kit_clc(cpu);                                                        // $B6:E964  CLC
    kit_lda16<kNoFlags>(cpu, 0x0001);                                    // $B6:E965  LDA #$0001
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E964, 0x13E9)));  // $B6:E968  SBC $13E9,X
    goto block_E970;                                                     // $B6:E96B  BRA $E970

block_E96D:
    KIT_BLOCK(0xB6E96D, kit_cycles(kW16, kW16, {0xBD}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6E96D, 0x13E9))); // $B6:E96D  LDA $13E9,X

block_E970:
    KIT_BLOCK(0xB6E970, kit_cycles(kW16, kW16, {0x0A, 0x0A, 0x0A}));
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:E970  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $B6:E971  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $B6:E972  ASL A

block_E973:
    KIT_BLOCK(0xB6E973, kit_cycles(kW16, kW16, {0x9D, 0xA0, 0xB7, 0x9D, 0xC8, 0xC8, 0xB7, 0x9D, 0xC8, 0xC8, 0xB7, 0x9D, 0xA0, 0xB7, 0x5C}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $B6:E973  STA $0E89,X
    kit_ldy16<kNoFlags>(cpu, 0x0002);                                    // $B6:E976  LDY #$0002
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6E973, 0x4C))); // $B6:E979  LDA [$4C],Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $B6:E97B  STA $0EF1,X
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E97E  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E97F  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6E973, 0x4C))); // $B6:E980  LDA [$4C],Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F8D), cpu->a);                       // $B6:E982  STA $0F8D,X
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E985  INY
    kit_iny16<kNoFlags>(cpu);                                            // $B6:E986  INY
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6E973, 0x4C))); // $B6:E987  LDA [$4C],Y
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $B6:E989  STA $0E21,X
    kit_ldy16<kNoFlags>(cpu, 0x0008);                                    // $B6:E98C  LDY #$0008
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y_c(cpu, 0xB6E973, 0x4C))); // $B6:E98F  LDA [$4C],Y
    KIT_JML(lbl::Anim_Start, 0xB6E991);                                  // $B6:E991  JML $BE:80AF
}
