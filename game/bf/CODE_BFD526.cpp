// Letter display state: descend to the home row, 4 pixels per frame. Once
// the home row minus the (non-negative) row is negative, the row becomes
// the whole home word (the column byte lands in the fraction) and the
// state 1. RTL.
//
// free bytes: $BF:D526 $82 direct page, not absolute $0082 (shortest)
// stated at: $BF:D526 block
// stated at: $BF:D52D block
// stated at: $BF:D539 block
// stated at: $BF:D543 RTL
// stated at: $BF:D544 block
// stated at: $BF:D550 RTL
//
// precision: reconstructed
//
// Bytes reconstructed from the routine's steps; its blocks and returns
// ($D543, $D550) fix every instruction length.
//
//   $BF:D526  A6 82        LDX $82
//   $BF:D528  BD C1 0B     LDA $0BC1,X
//   $BF:D52B  30 0C        BMI $D539
//   $BF:D52D  BD 75 13     LDA $1375,X
//   $BF:D530  29 00 FF     AND #$FF00
//   $BF:D533  38           SEC
//   $BF:D534  FD C1 0B     SBC $0BC1,X
//   $BF:D537  30 0B        BMI $D544
//   $BF:D539  BD C1 0B     LDA $0BC1,X
//   $BF:D53C  18           CLC
//   $BF:D53D  69 00 04     ADC #$0400
//   $BF:D540  9D C1 0B     STA $0BC1,X
//   $BF:D543  6B           RTL
//   $BF:D544  BD 75 13     LDA $1375,X
//   $BF:D547  9D C1 0B     STA $0BC1,X
//   $BF:D54A  A9 01 00     LDA #$0001
//   $BF:D54D  9D 29 10     STA $1029,X
//   $BF:D550  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFD526_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFD526_M0X0", 0xBFD526);

    KIT_BLOCK(0xBFD526, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFD526, 0x82))); // $BF:D526  LDX $82
    kit_lda16<kFlagN>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD526, 0x0BC1))); // $BF:D528  LDA $0BC1,X
    if (kit_branch(cpu, 0xBFD526, cpu->flag_n)) goto block_D539;         // $BF:D52B  BMI $D539

    KIT_BLOCK(0xBFD52D, kit_cycles(kW16, kW16, {0xBD, 0x29, 0x38, 0xFD, 0x30}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD52D, 0x1375))); // $BF:D52D  LDA $1375,X
    kit_and16<kNoFlags>(cpu, 0xFF00);                                    // $BF:D530  AND #$FF00
    kit_sec(cpu);                                                        // $BF:D533  SEC
    kit_sbc16<kFlagN | kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD52D, 0x0BC1))); // $BF:D534  SBC $0BC1,X
    if (kit_branch(cpu, 0xBFD52D, cpu->flag_n)) goto block_D544;         // $BF:D537  BMI $D544

block_D539:
    KIT_BLOCK(0xBFD539, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD539, 0x0BC1))); // $BF:D539  LDA $0BC1,X
    kit_clc(cpu);                                                        // $BF:D53C  CLC
    kit_adc16(cpu, 0x0400);                                              // $BF:D53D  ADC #$0400
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:D540  STA $0BC1,X
    KIT_RTL(0xBFD543);                                                   // $BF:D543  RTL

block_D544:
    KIT_BLOCK(0xBFD544, kit_cycles(kW16, kW16, {0xBD, 0x9D, 0xA9, 0x9D, 0x6B}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBFD544, 0x1375))); // $BF:D544  LDA $1375,X
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                       // $BF:D547  STA $0BC1,X
    kit_lda16(cpu, 0x0001);                                              // $BF:D54A  LDA #$0001
    kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);                       // $BF:D54D  STA $1029,X
    KIT_RTL(0xBFD550);                                                   // $BF:D550  RTL
}
