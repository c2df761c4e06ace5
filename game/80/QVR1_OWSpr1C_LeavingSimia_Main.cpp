// World-map type $1C, the leaving hero: CurrentSpriteSlot = X; its animation
// script (CODE_BCEF9A); the X speed eased toward its target by rate index 0
// (CODE_BFB21B, A = 0); then the horizontal 8.8 move CODE_BFAF97. In slot
// offset 0 with a non-negative x the figure moves once, and when that move
// turns x negative it starts the fade-out ($051B = $0082) and moves a second
// time. Last, the animation timer $10D1,X gains (-speed) << 6 and the carry of
// that addition goes into the script position $116D,X.
//
// Bytes reconstructed from the routine's steps; they fill the space up to the
// next label exactly.
// free bytes: $80:CF6D STX $82 direct page for CurrentSpriteSlot (shortest)
// free bytes: $80:CF98-$CFA4 EOR #$FFFF, INC A for the negation, six ASL A (shortest)
//
// precision: reconstructed
//
//   $80:CF6D  86 82        STX $82
//   $80:CF6F  22 9A EF BC  JSL $BC:EF9A
//   $80:CF73  A9 00 00     LDA #$0000
//   $80:CF76  22 1B B2 BF  JSL $BF:B21B
//   $80:CF7A  A6 82        LDX $82
//   $80:CF7C  D0 14        BNE $CF92
//   $80:CF7E  BD 19 0B     LDA $0B19,X
//   $80:CF81  30 0F        BMI $CF92
//   $80:CF83  22 97 AF BF  JSL $BF:AF97
//   $80:CF87  BD 19 0B     LDA $0B19,X
//   $80:CF8A  10 0A        BPL $CF96
//   $80:CF8C  A9 82 00     LDA #$0082
//   $80:CF8F  8D 1B 05     STA $051B
//   $80:CF92  22 97 AF BF  JSL $BF:AF97
//   $80:CF96  A6 82        LDX $82
//   $80:CF98  BD 89 0E     LDA $0E89,X
//   $80:CF9B  49 FF FF     EOR #$FFFF
//   $80:CF9E  1A           INC A
//   $80:CF9F  0A           ASL A
//   $80:CFA0  0A           ASL A
//   $80:CFA1  0A           ASL A
//   $80:CFA2  0A           ASL A
//   $80:CFA3  0A           ASL A
//   $80:CFA4  0A           ASL A
//   $80:CFA5  18           CLC
//   $80:CFA6  7D D1 10     ADC $10D1,X
//   $80:CFA9  9D D1 10     STA $10D1,X
//   $80:CFAC  A9 00 00     LDA #$0000
//   $80:CFAF  7D 6D 11     ADC $116D,X
//   $80:CFB2  9D 6D 11     STA $116D,X
//   $80:CFB5  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr1C_LeavingSimia_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr1C_LeavingSimia_Main_M0X0", 0x80CF6D);

    KIT_BLOCK(0x80CF6D, kit_cycles(kW16, kW16, {0x86, 0x22}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80CF6D, 0x82), cpu->x);                // $80:CF6D  STX $82
    KIT_JSL(lbl::CODE_BCEF9A, 0x80CF6F);                                 // $80:CF6F  JSL $BC:EF9A

    KIT_BLOCK(0x80CF73, kit_cycles(kW16, kW16, {0xA9, 0x22}));
    kit_lda16(cpu, 0x0000);                                              // $80:CF73  LDA #$0000
    KIT_JSL(lbl::CODE_BFB21B, 0x80CF76);                                 // $80:CF76  JSL $BF:B21B

    KIT_BLOCK(0x80CF7A, kit_cycles(kW16, kW16, {0xA6, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CF7A, 0x82)));        // $80:CF7A  LDX $82
    if (kit_branch(cpu, 0x80CF7A, !cpu->flag_z)) goto block_CF92;        // $80:CF7C  BNE $CF92

    KIT_BLOCK(0x80CF7E, kit_cycles(kW16, kW16, {0xBD, 0x30}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CF7E, 0x0B19)));  // $80:CF7E  LDA $0B19,X
    if (kit_branch(cpu, 0x80CF7E, cpu->flag_n)) goto block_CF92;         // $80:CF81  BMI $CF92

    KIT_BLOCK(0x80CF83, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFAF97, 0x80CF83);                                 // $80:CF83  JSL $BF:AF97

    KIT_BLOCK(0x80CF87, kit_cycles(kW16, kW16, {0xBD, 0x10}));
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CF87, 0x0B19))); // $80:CF87  LDA $0B19,X
    if (kit_branch(cpu, 0x80CF87, !cpu->flag_n)) goto block_CF96;        // $80:CF8A  BPL $CF96

    KIT_BLOCK(0x80CF8C, kit_cycles(kW16, kW16, {0xA9, 0x8D}));
    kit_lda16(cpu, 0x0082);                                              // $80:CF8C  LDA #$0082
    kit_wr16(cpu, kit_abs(cpu, 0x051B), cpu->a);                         // $80:CF8F  STA $051B

block_CF92:
    KIT_BLOCK(0x80CF92, kit_cycles(kW16, kW16, {0x22}));
    KIT_JSL(lbl::CODE_BFAF97, 0x80CF92);                                 // $80:CF92  JSL $BF:AF97

block_CF96:
    KIT_BLOCK(0x80CF96, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x49, 0x1A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x0A, 0x18, 0x7D, 0x9D, 0xA9, 0x7D, 0x9D, 0x60}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80CF96, 0x82))); // $80:CF96  LDX $82
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CF96, 0x0E89))); // $80:CF98  LDA $0E89,X
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                                    // $80:CF9B  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                          // $80:CF9E  INC A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CF9F  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CFA0  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CFA1  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CFA2  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CFA3  ASL A
    kit_asl_a16<kNoFlags>(cpu);                                          // $80:CFA4  ASL A
    kit_clc(cpu);                                                        // $80:CFA5  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CF96, 0x10D1))); // $80:CFA6  ADC $10D1,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x10D1), cpu->a);                       // $80:CFA9  STA $10D1,X
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $80:CFAC  LDA #$0000
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80CF96, 0x116D)));  // $80:CFAF  ADC $116D,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x116D), cpu->a);                       // $80:CFB2  STA $116D,X
    KIT_RTS(0x80CFB5);                                                   // $80:CFB5  RTS
}
