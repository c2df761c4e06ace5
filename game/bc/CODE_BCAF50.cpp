// Camera shift down: camera y $0895 + MoveStep ($1E3F), no bound; $1A5B = 1.
// RTS.
//
// The bytes are reconstructed from the routine's steps; they fill its range
// up to the next label.
// free bytes: $BC:AF50-$AF60 the forms of the steps: the shortest that spell them (shortest)
//
// precision: reconstructed
//
//   $BC:AF50  AD 95 08     LDA $0895
//   $BC:AF53  18           CLC
//   $BC:AF54  6D 3F 1E     ADC $1E3F
//   $BC:AF57  8D 95 08     STA $0895
//   $BC:AF5A  A9 01 00     LDA #$0001
//   $BC:AF5D  8D 5B 1A     STA $1A5B
//   $BC:AF60  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BCAF50_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BCAF50_M0X0", 0xBCAF50);

    KIT_BLOCK(0xBCAF50, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x6D, 0x8D, 0xA9, 0x8D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));       // $BC:AF50  LDA $0895
    kit_clc(cpu);                                                        // $BC:AF53  CLC
    kit_adc16<kFlagV | kFlagC>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F))); // $BC:AF54  ADC $1E3F
    kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);                         // $BC:AF57  STA $0895
    kit_lda16(cpu, 0x0001);                                              // $BC:AF5A  LDA #$0001
    kit_wr16(cpu, kit_abs(cpu, 0x1A5B), cpu->a);                         // $BC:AF5D  STA $1A5B
    KIT_RTS(0xBCAF60);                                                   // $BC:AF60  RTS
}
