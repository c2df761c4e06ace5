// Camera shift right: camera x $088B + MoveStep ($1E3F), no bound; $0A75 = 1.
// RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:AF7B-$AF8B the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AF7B  AD 8B 08     LDA $088B
//   $BC:AF7E  18           CLC
//   $BC:AF7F  6D 3F 1E     ADC $1E3F
//   $BC:AF82  8D 8B 08     STA $088B
//   $BC:AF85  A9 01 00     LDA #$0001
//   $BC:AF88  8D 75 0A     STA $0A75
//   $BC:AF8B  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAF7B_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAF7B_M0X0", 0xBCAF7B);

    KIT_BLOCK(0xBCAF7B, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x6D, 0x8D, 0xA9, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));       // $BC:AF7B  LDA $088B
    kit_clc(cpu);                                                        // $BC:AF7E  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F))); // $BC:AF7F  ADC $1E3F
    kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);                         // $BC:AF82  STA $088B
    kit_lda16(cpu, 0x0001);                                              // $BC:AF85  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x0A75), cpu->a);                         // $BC:AF88  STA $0A75
    KIT_RTS(0xBCAF8B);                                                   // $BC:AF8B  RTS
}
