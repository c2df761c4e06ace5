// Free vertical step of a world-map sprite slot (X = slot offset): DP $4C =
// the old y $0BC1,X; the Y speed $0EF1,X, sign-extended to 32 bits (DP $6C,
// Y = 0 or $FFFF) and shifted left by 6 bits, is added to the 32-bit y
// {$0BC1,X, fraction $0E21,X}: one unit is 1/1024 pixel per frame. No limit.
// Returns A = the new $0BC1,X, X unchanged.
//
// Bytes reconstructed from the routine's steps, which name every instruction
// but the sign test; they fill the space up to CODE_80D121 exactly.
// free bytes: $80:D0F8-$D0FC BPL over LDY #$FFFF for the sign extension (shortest)
//
// precision: reconstructed
//
//   $80:D0ED  A0 00 00     LDY #$0000
//   $80:D0F0  BD C1 0B     LDA $0BC1,X
//   $80:D0F3  85 4C        STA $4C
//   $80:D0F5  BD F1 0E     LDA $0EF1,X
//   $80:D0F8  10 03        BPL $D0FD
//   $80:D0FA  A0 FF FF     LDY #$FFFF
//   $80:D0FD  84 6C        STY $6C
//   $80:D0FF  0A           ASL A
//   $80:D100  26 6C        ROL $6C
//   $80:D102  0A           ASL A
//   $80:D103  26 6C        ROL $6C
//   $80:D105  0A           ASL A
//   $80:D106  26 6C        ROL $6C
//   $80:D108  0A           ASL A
//   $80:D109  26 6C        ROL $6C
//   $80:D10B  0A           ASL A
//   $80:D10C  26 6C        ROL $6C
//   $80:D10E  0A           ASL A
//   $80:D10F  26 6C        ROL $6C
//   $80:D111  18           CLC
//   $80:D112  7D 21 0E     ADC $0E21,X
//   $80:D115  9D 21 0E     STA $0E21,X
//   $80:D118  BD C1 0B     LDA $0BC1,X
//   $80:D11B  65 6C        ADC $6C
//   $80:D11D  9D C1 0B     STA $0BC1,X
//   $80:D120  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_80D0ED_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_80D0ED_M0X0", 0x80D0ED);

    KIT_BLOCK(0x80D0ED, kit_cycles(kW16, kW16, {0xA0, 0xBD, 0x85, 0xBD, 0x10}));
    kit_ldy16<kNoFlags>(cpu, 0x0000);                                    // $80:D0ED  LDY #$0000
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D0ED, 0x0BC1))); // $80:D0F0  LDA $0BC1,X
    kit_wr16(cpu, kit_dp_c(cpu, 0x80D0ED, 0x4C), cpu->a);                // $80:D0F3  STA $4C
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D0ED, 0x0EF1))); // $80:D0F5  LDA $0EF1,X
    if (kit_branch(cpu, 0x80D0ED, !cpu->flag_n)) goto block_D0FD;        // $80:D0F8  BPL $D0FD

    KIT_BLOCK(0x80D0FA, kit_cycles(kW16, kW16, {0xA0}));
    kit_ldy16<kNoFlags>(cpu, 0xFFFF);                                    // $80:D0FA  LDY #$FFFF

block_D0FD:
    KIT_BLOCK(0x80D0FD, kit_cycles(kW16, kW16, {0x84, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x0A, 0x26, 0x18, 0x7D, 0x9D, 0xBD, 0x65, 0x9D, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0x80D0FD, 0x6C), cpu->y);                // $80:D0FD  STY $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D0FF  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D0FD, 0x6C));             // $80:D100  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D102  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D0FD, 0x6C));             // $80:D103  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D105  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D0FD, 0x6C));             // $80:D106  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D108  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D0FD, 0x6C));             // $80:D109  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D10B  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D0FD, 0x6C));             // $80:D10C  ROL $6C
    kit_asl_a16<kFlagC>(cpu);                                            // $80:D10E  ASL A
    kit_rol16<kNoFlags>(cpu, kit_dp_c(cpu, 0x80D0FD, 0x6C));             // $80:D10F  ROL $6C
    kit_clc(cpu);                                                        // $80:D111  CLC
    kit_adc16<kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D0FD, 0x0E21))); // $80:D112  ADC $0E21,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0E21), cpu->a);                       // $80:D115  STA $0E21,X
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0x80D0FD, 0x0BC1))); // $80:D118  LDA $0BC1,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0x80D0FD, 0x6C)));        // $80:D11B  ADC $6C
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $80:D11D  STA $0BC1,X
    KIT_RTS(0x80D120);                                                   // $80:D120  RTS
}
