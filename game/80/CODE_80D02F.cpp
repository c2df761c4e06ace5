// Free horizontal step of a world-map sprite slot (X = slot offset): the X
// speed $0E89,X, sign-extended to 32 bits (high word in DP $6C, Y = 0 or
// $FFFF) and shifted left by 5 bits, is added to the 32-bit x whose high word
// is $0B19,X and low word the fraction $0DB9,X: one unit is 1/2048 pixel per
// frame. No limit: x wraps. Returns A = the new $0B19,X, X unchanged.
//
// Bytes reconstructed from the routine's steps, which name every instruction
// but the sign test; they end with the RTS, three bytes before the next
// label.
// extent: $80:D02F-$D05D, up to the next label QVR1_OWSpr16_AirplaneBarrel_Main
// gap: $80:D05B-$D05D before the next label: bytes the steps' forms leave over, not known
// free bytes: $80:D035-$D039 BPL over LDY #$FFFF for the sign extension (shortest)
//
// precision: reconstructed
//
//   $80:D02F  A0 00 00     LDY #$0000
//   $80:D032  BD 89 0E     LDA $0E89,X
//   $80:D035  10 03        BPL $D03A
//   $80:D037  A0 FF FF     LDY #$FFFF
//   $80:D03A  84 6C        STY $6C
//   $80:D03C  0A           ASL A
//   $80:D03D  26 6C        ROL $6C
//   $80:D03F  0A           ASL A
//   $80:D040  26 6C        ROL $6C
//   $80:D042  0A           ASL A
//   $80:D043  26 6C        ROL $6C
//   $80:D045  0A           ASL A
//   $80:D046  26 6C        ROL $6C
//   $80:D048  0A           ASL A
//   $80:D049  26 6C        ROL $6C
//   $80:D04B  18           CLC
//   $80:D04C  7D B9 0D     ADC $0DB9,X
//   $80:D04F  9D B9 0D     STA $0DB9,X
//   $80:D052  BD 19 0B     LDA $0B19,X
//   $80:D055  65 6C        ADC $6C
//   $80:D057  9D 19 0B     STA $0B19,X
//   $80:D05A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80D02F_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80D02F_M0X0", 0x80D02F);

    KIT_BLOCK(0x80D02F, kit_cycles(kW16, kW16, {0xA0, 0xBD, 0x10}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:D02F  LDY #$0000
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D02F, 0x0E89))); // $80:D032  LDA $0E89,X
    if (kit_branch(cpu, 0x80D02F, !cpu->flag_n)) goto block_D03A;        // $80:D035  BPL $D03A

    KIT_BLOCK(0x80D037, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0xFFFF);                                    // $80:D037  LDY #$FFFF

block_D03A:
    KIT_BLOCK(0x80D03A, kit_cycles(kW16, kW16, {0x84, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x18, 0x7D, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80D03A, 0x6C), cpu->y);                // $80:D03A  STY $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D03C  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D03A, 0x6C));             // $80:D03D  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D03F  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D03A, 0x6C));             // $80:D040  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D042  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D03A, 0x6C));             // $80:D043  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D045  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D03A, 0x6C));             // $80:D046  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D048  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D03A, 0x6C));             // $80:D049  ROL $6C
    kit_clc(cpu);                                                        // $80:D04B  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D03A, 0x0DB9))); // $80:D04C  ADC $0DB9,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0DB9), cpu->a);                       // $80:D04F  STA $0DB9,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D03A, 0x0B19))); // $80:D052  LDA $0B19,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D03A, 0x6C)));        // $80:D055  ADC $6C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);                       // $80:D057  STA $0B19,X
    KIT_RTS(0x80D05A);                                                   // $80:D05A  RTS
}
