// Hero state $21, weak gravity without pad control: hit events, then the X
// target velocity is held at 0 and $FFD0 is added to the Y velocity; a
// negative sum below $FB00 (unsigned) is limited at $FB00 (sums $8000-$802F
// wrap to positive values and stay). Then the physics step without gravity.
// extent: $BF:9329-$9350, the routine's stated addresses
// stated at: $BF:9329 JSR Player_HandleHitEvents
// stated at: $BF:934B JSL CODE_BF8587
// stated at: $BF:934F RTL
// stated at: $BF:9350 RTL
//
// precision: instruction
//
//   $BF:9329  20 F7 A0     JSR $A0F7
//   $BF:932C  B0 22        BCS $9350
//   $BF:932E  A6 82        LDX $82
//   $BF:9330  9E 25 0F     STZ $0F25,X
//   $BF:9333  A6 82        LDX $82
//   $BF:9335  A4 84        LDY $84
//   $BF:9337  A9 D0 FF     LDA #$FFD0
//   $BF:933A  18           CLC
//   $BF:933B  7D F1 0E     ADC $0EF1,X
//   $BF:933E  10 08        BPL $9348
//   $BF:9340  C9 00 FB     CMP #$FB00
//   $BF:9343  B0 03        BCS $9348
//   $BF:9345  A9 00 FB     LDA #$FB00
//   $BF:9348  9D F1 0E     STA $0EF1,X
//   $BF:934B  22 87 85 BF  JSL $BF:8587
//   $BF:934F  6B           RTL
//   $BF:9350  6B           RTL
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BF9329_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BF9329_M0X0", 0xBF9329);

    KIT_BLOCK(0xBF9329, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::Player_HandleHitEvents, 0xBF9329);                      // $BF:9329  JSR $A0F7

    KIT_BLOCK(0xBF932C, kit_cycles(kW16, kW16, {0xB0}));
    if (kit_branch(cpu, 0xBF932C, cpu->flag_c)) goto block_9350;         // $BF:932C  BCS $9350

    KIT_BLOCK(0xBF932E, kit_cycles(kW16, kW16, {0xA6, 0x9E, 0xA6, 0xA4, 0xA9, 0x18, 0x7D, 0x10}));
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF932E, 0x82))); // $BF:932E  LDX $82
    kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), 0);                            // $BF:9330  STZ $0F25,X
    kit_ldx16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF932E, 0x82))); // $BF:9333  LDX $82
    kit_ldy16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBF932E, 0x84))); // $BF:9335  LDY $84
    kit_lda16<kNoFlags>(cpu, 0xFFD0);                                    // $BF:9337  LDA #$FFD0
    kit_clc(cpu);                                                        // $BF:933A  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, 0xBF932E, 0x0EF1)));  // $BF:933B  ADC $0EF1,X
    if (kit_branch(cpu, 0xBF932E, !cpu->flag_n)) goto block_9348;        // $BF:933E  BPL $9348

    KIT_BLOCK(0xBF9340, kit_cycles(kW16, kW16, {0xC9, 0xB0}));
    kit_cmp16(cpu, 0xFB00);                                              // $BF:9340  CMP #$FB00
    if (kit_branch(cpu, 0xBF9340, cpu->flag_c)) goto block_9348;         // $BF:9343  BCS $9348

    KIT_BLOCK(0xBF9345, kit_cycles(kW16, kW16, {0xA9}));
    kit_lda16(cpu, 0xFB00);                                              // $BF:9345  LDA #$FB00

block_9348:
    KIT_BLOCK(0xBF9348, kit_cycles(kW16, kW16, {0x9D, 0x22}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x0EF1), cpu->a);                       // $BF:9348  STA $0EF1,X
    KIT_JSL(lbl::CODE_BF8587, 0xBF934B);                                 // $BF:934B  JSL $BF:8587

    KIT_BLOCK(0xBF934F, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF934F);                                                   // $BF:934F  RTL

block_9350:
    KIT_BLOCK(0xBF9350, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xBF9350);                                                   // $BF:9350  RTL
}
