// Boss leap callback: with the aimed-leap counter $1491,X at 0 a plain leap
// (state 6, X speeds from the leap speed through CODE_BEE6C4, Y speed =
// (magnitude of $0E89,X >> 1) + $14C5,X); otherwise an aimed leap: the
// spawns and sound of CODE_BEE636, d = hero x - sprite x into dp $4C,
// $0E89,X = $0F25,X = 5 x d + the carries of the shifts + d >> 2
// (arithmetic), state 6, $1491,X decremented, Y speed $0A80. Long return.
//
// Bytes reconstructed from the routine's steps. Its steps name the
// instructions; the next label's address, which they fill exactly, fixes the
// branch forms.
//
// free bytes: $BE:E68F-$E690 LDX $82 direct page (shortest)
// free bytes: $BE:E698-$E699 STA $4C direct page (shortest)
// free bytes: $BE:E6A1-$E6A2 LDA $4C direct page (shortest)
//
// precision: reconstructed
//
//   $BE:E667  BD 91 14     LDA $1491,X
//   $BE:E66A  D0 1B        BNE $E687
//   $BE:E66C  A9 06 00     LDA #$0006
//   $BE:E66F  9D 29 10     STA $1029,X
//   $BE:E672  20 C4 E6     JSR $E6C4
//   $BE:E675  BD 89 0E     LDA $0E89,X
//   $BE:E678  10 04        BPL $E67E
//   $BE:E67A  49 FF FF     EOR #$FFFF
//   $BE:E67D  1A           INC A
//   $BE:E67E  4A           LSR A
//   $BE:E67F  18           CLC
//   $BE:E680  7D C5 14     ADC $14C5,X
//   $BE:E683  9D F1 0E     STA $0EF1,X
//   $BE:E686  6B           RTL
//   $BE:E687  22 36 E6 BE  JSL $BE:E636
//   $BE:E68B  22 9C 9B 80  JSL $80:9B9C
//   $BE:E68F  A6 82        LDX $82
//   $BE:E691  B9 19 0B     LDA $0B19,Y
//   $BE:E694  38           SEC
//   $BE:E695  FD 19 0B     SBC $0B19,X
//   $BE:E698  85 4C        STA $4C
//   $BE:E69A  0A           ASL A
//   $BE:E69B  0A           ASL A
//   $BE:E69C  65 4C        ADC $4C
//   $BE:E69E  9D 89 0E     STA $0E89,X
//   $BE:E6A1  A5 4C        LDA $4C
//   $BE:E6A3  C9 00 80     CMP #$8000
//   $BE:E6A6  6A           ROR A
//   $BE:E6A7  C9 00 80     CMP #$8000
//   $BE:E6AA  6A           ROR A
//   $BE:E6AB  7D 89 0E     ADC $0E89,X
//   $BE:E6AE  9D 89 0E     STA $0E89,X
//   $BE:E6B1  9D 25 0F     STA $0F25,X
//   $BE:E6B4  A9 06 00     LDA #$0006
//   $BE:E6B7  9D 29 10     STA $1029,X
//   $BE:E6BA  DE 91 14     DEC $1491,X
//   $BE:E6BD  A9 80 0A     LDA #$0A80
//   $BE:E6C0  9D F1 0E     STA $0EF1,X
//   $BE:E6C3  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int bank_BE_E667_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("bank_BE_E667_M0X0", 0xBEE667);

    KIT_BLOCK(0xBEE667, kit_cycles(kW16, kW16, {0xBD, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE667, 0x1491)));  // $BE:E667  LDA $1491,X
    if (kit_branch(cpu, 0xBEE667, !cpu->flag_z)) goto block_E687;        // $BE:E66A  BNE $E687

    KIT_BLOCK(0xBEE66C, kit_cycles(kW16, kW16, {0xA9, 0x9D, 0x20}));
    kit_lda16(cpu, 0x0006);                                              // $BE:E66C  LDA #$0006
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:E66F  STA $1029,X
    KIT_JSR(lbl::CODE_BEE6C4, 0xBEE672);                                 // $BE:E672  JSR $E6C4

    KIT_BLOCK(0xBEE675, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE675, 0x0E89))); // $BE:E675  LDA $0E89,X
    if (kit_branch(cpu, 0xBEE675, !cpu->flag_n)) goto block_E67E;        // $BE:E678  BPL $E67E

    KIT_BLOCK(0xBEE67A, kit_cycles(kW16, kW16, {0x49, 0x1A}));
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $BE:E67A  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $BE:E67D  INC A

block_E67E:
    KIT_BLOCK(0xBEE67E, kit_cycles(kW16, kW16, {0x4A, 0x18, 0x7D, 0x9D, 0x6B}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $BE:E67E  LSR A
    kit_clc(cpu);                                                        // $BE:E67F  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE67E, 0x14C5)));  // $BE:E680  ADC $14C5,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BE:E683  STA $0EF1,X
    KIT_RTL(0xBEE686);                                                   // $BE:E686  RTL

block_E687:
    KIT_BLOCK(0xBEE687, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BEE636, 0xBEE687);                                 // $BE:E687  JSL $BE:E636

    KIT_BLOCK(0xBEE68B, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::Player_GetIndexOffset_Far, 0xBEE68B);                   // $BE:E68B  JSL $80:9B9C

    KIT_BLOCK(0xBEE68F, kit_cycles(kW16, kW16, {0xA6, 0xB9, 0x38, 0xFD, 0x85, 0x0A, 0x0A, 0x65, 0x9D, 0xA5, 0xC9, 0x6A, 0xC9, 0x6A, 0x7D, 0x9D, 0x9D, 0xA9, 0x9D, 0xDE, 0xA9, 0x9D, 0x6B}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEE68F, 0x82))); // $BE:E68F  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xBEE68F, 0x0B19))); // $BE:E691  LDA $0B19,Y
    kit_sec(cpu);                                                        // $BE:E694  SEC
    kit_sbc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE68F, 0x0B19))); // $BE:E695  SBC $0B19,X
    kit_wr16(cpu, kit_dp_c(cpu, 0xBEE68F, 0x4C), cpu->a);                // $BE:E698  STA $4C
    kit_asl_a16<kNoFlags>(cpu);                                          // $BE:E69A  ASL A
    kit_asl_a16<kFlagC>(cpu);                                            // $BE:E69B  ASL A
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEE68F, 0x4C))); // $BE:E69C  ADC $4C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BE:E69E  STA $0E89,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBEE68F, 0x4C))); // $BE:E6A1  LDA $4C
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BE:E6A3  CMP #$8000
    kit_ror_a16<kNoFlags>(cpu);                                          // $BE:E6A6  ROR A
    kit_cmp16<kFlagC>(cpu, 0x8000);                                      // $BE:E6A7  CMP #$8000
    kit_ror_a16<kFlagC>(cpu);                                            // $BE:E6AA  ROR A
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBEE68F, 0x0E89))); // $BE:E6AB  ADC $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E89), cpu->a);                       // $BE:E6AE  STA $0E89,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);                       // $BE:E6B1  STA $0F25,X
    kit_lda16<kNoFlags>(cpu, 0x0006);                                    // $BE:E6B4  LDA #$0006
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BE:E6B7  STA $1029,X
    kit_dec16<kNoFlags>(cpu, kit_abs_x(cpu, 0x1491));                    // $BE:E6BA  DEC $1491,X
    kit_lda16(cpu, 0x0A80);                                              // $BE:E6BD  LDA #$0A80
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BE:E6C0  STA $0EF1,X
    KIT_RTL(0xBEE6C3);                                                   // $BE:E6C3  RTL
}
