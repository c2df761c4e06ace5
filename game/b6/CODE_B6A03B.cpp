// Minecart: places the second rider (Y) on the cart (X). Pose index (dp
// $4C) = $10D1,X - $1341,X, 0 when negative; entry e = pose index, plus 17
// unless the rider's type is 2; the y offset (kept in dp $4C) and the x
// offset are the words at DB:$A09C + e and DB:$A07A + e, sign-extended from
// their low bytes (CODE_B6A0BE), added to the cart's position. Y is kept on
// the stack around the reads.
//
// Bytes reconstructed from the routine's steps; its block addresses and call
// sites fix the instruction lengths.
//
// free bytes: $B6:A047 $B6:A056 $B6:A060 $B6:A070 $4C direct page, not absolute $004C (shortest)
// stated at: $B6:A03B block
// stated at: $B6:A044 block
// stated at: $B6:A047 block
// stated at: $B6:A052 block
// stated at: $B6:A055 block
// stated at: $B6:A060 block
// stated at: $B6:A068 block
// stated at: $B6:A079 RTS
//
// precision: reconstructed
//
//   $B6:A03B  BD D1 10     LDA $10D1,X
//   $B6:A03E  38           SEC
//   $B6:A03F  FD 41 13     SBC $1341,X
//   $B6:A042  10 03        BPL $A047
//   $B6:A044  A9 00 00     LDA #$0000
//   $B6:A047  85 4C        STA $4C
//   $B6:A049  B9 45 0D     LDA $0D45,Y
//   $B6:A04C  38           SEC
//   $B6:A04D  E9 02 00     SBC #$0002
//   $B6:A050  F0 03        BEQ $A055
//   $B6:A052  A9 11 00     LDA #$0011
//   $B6:A055  18           CLC
//   $B6:A056  65 4C        ADC $4C
//   $B6:A058  5A           PHY
//   $B6:A059  A8           TAY
//   $B6:A05A  B9 9C A0     LDA $A09C,Y
//   $B6:A05D  20 BE A0     JSR $A0BE
//   $B6:A060  85 4C        STA $4C
//   $B6:A062  B9 7A A0     LDA $A07A,Y
//   $B6:A065  20 BE A0     JSR $A0BE
//   $B6:A068  7A           PLY
//   $B6:A069  18           CLC
//   $B6:A06A  7D 19 0B     ADC $0B19,X
//   $B6:A06D  99 19 0B     STA $0B19,Y
//   $B6:A070  A5 4C        LDA $4C
//   $B6:A072  18           CLC
//   $B6:A073  7D C1 0B     ADC $0BC1,X
//   $B6:A076  99 C1 0B     STA $0BC1,Y
//   $B6:A079  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6A03B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6A03B_M0X0", 0xB6A03B);

    KIT_BLOCK(0xB6A03B, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x10}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A03B, 0x10D1))); // $B6:A03B  LDA $10D1,X
    kit_sec(cpu);                                                        // $B6:A03E  SEC
    kit_sbc16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A03B, 0x1341))); // $B6:A03F  SBC $1341,X
    if (kit_branch(cpu, 0xB6A03B, !cpu->flag_n)) goto block_A047;        // $B6:A042  BPL $A047

    KIT_BLOCK(0xB6A044, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0000);                                    // $B6:A044  LDA #$0000

block_A047:
    KIT_BLOCK(0xB6A047, kit_cycles(kW16, kW16, {0x85, 0xB9, 0x38, 0xE9, 0xF0}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A047, 0x4C), cpu->a);                // $B6:A047  STA $4C
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A047, 0x0D45))); // $B6:A049  LDA $0D45,Y
    kit_sec(cpu);                                                        // $B6:A04C  SEC
    kit_sbc16<kFlagZ>(cpu, 0x0002);                                      // $B6:A04D  SBC #$0002
    if (kit_branch(cpu, 0xB6A047, cpu->flag_z)) goto block_A055;         // $B6:A050  BEQ $A055

    KIT_BLOCK(0xB6A052, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16<kNoFlags>(cpu, 0x0011);                                    // $B6:A052  LDA #$0011

block_A055:
    KIT_BLOCK(0xB6A055, kit_cycles(kW16, kW16, {0x18, 0x65, 0x5A, 0xA8, 0xB9, 0x20}));
    kit_clc(cpu);                                                        // $B6:A055  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A055, 0x4C))); // $B6:A056  ADC $4C
    kit_phy16(cpu);                                                      // $B6:A058  PHY
    kit_tay16<kNoFlags>(cpu);                                            // $B6:A059  TAY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A055, 0xA09C)));  // $B6:A05A  LDA $A09C,Y
    KIT_JSR(lbl::CODE_B6A0BE, 0xB6A05D);                                 // $B6:A05D  JSR $A0BE

    KIT_BLOCK(0xB6A060, kit_cycles(kW16, kW16, {0x85, 0xB9, 0x20}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6A060, 0x4C), cpu->a);                // $B6:A060  STA $4C
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, 0xB6A060, 0xA07A)));  // $B6:A062  LDA $A07A,Y
    KIT_JSR(lbl::CODE_B6A0BE, 0xB6A065);                                 // $B6:A065  JSR $A0BE

    KIT_BLOCK(0xB6A068, kit_cycles(kW16, kW16, {0x7A, 0x18, 0x7D, 0x99, 0xA5, 0x18, 0x7D, 0x99, 0x60}));
    kit_ply16<kNoFlags>(cpu);                                            // $B6:A068  PLY
    kit_clc(cpu);                                                        // $B6:A069  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A068, 0x0B19))); // $B6:A06A  ADC $0B19,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);                       // $B6:A06D  STA $0B19,Y
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6A068, 0x4C))); // $B6:A070  LDA $4C
    kit_clc(cpu);                                                        // $B6:A072  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xB6A068, 0x0BC1)));  // $B6:A073  ADC $0BC1,X
    kit_wr16(cpu, kit_abs_y(cpu, 0x0BC1), cpu->a);                       // $B6:A076  STA $0BC1,Y
    KIT_RTS(0xB6A079);                                                   // $B6:A079  RTS
}
