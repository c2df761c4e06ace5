// World-map type $0E, the TNT barrel: its y $0BC1,X becomes slot 0's y
// ($0BC1, absolute) plus $24, with 16-bit wrap; nothing else changes.
// extent: $80:D4BA-$D4C4, the routine's stated addresses, the last of the routines that lie back to back up to that address
// stated at: $80:D4C4 RTS
//
// precision: instruction
//
//   $80:D4BA  AD C1 0B     LDA $0BC1
//   $80:D4BD  18           CLC
//   $80:D4BE  69 24 00     ADC #$0024
//   $80:D4C1  9D C1 0B     STA $0BC1,X
//   $80:D4C4  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int QVR1_OWSpr0E_TNTBarrel_Main_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("QVR1_OWSpr0E_TNTBarrel_Main_M0X0", 0x80D4BA);

    KIT_BLOCK(0x80D4BA, kit_cycles(kW16, kW16, {0xAD, 0x18, 0x69, 0x9D, 0x60}));
    kit_lda16<kNoFlags>(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0BC1))); // $80:D4BA  LDA $0BC1
    kit_clc(cpu);                                                  // $80:D4BD  CLC
    kit_adc16(cpu, 0x0024);                                        // $80:D4BE  ADC #$0024
    kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);                 // $80:D4C1  STA $0BC1,X
    KIT_RTS(0x80D4C4);                                             // $80:D4C4  RTS
}
