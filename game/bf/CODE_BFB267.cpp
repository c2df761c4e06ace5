// Rate routine 8 of the speed approach: A = (m >> 5) + (m >> 6), three
// sixty-fourths of the magnitude m in A with each part truncated; m >> 5 is
// left in dp $4C. The bytes are reconstructed from the routine's steps.
//
// free bytes: $BF:B26C $BF:B270 $4C direct page, not absolute $004C (shortest)
// stated at: $BF:B267 block
// stated at: $BF:B272 RTS
//
// precision: reconstructed
//
//   $BF:B267  4A           LSR A  // cycles 28
//   $BF:B268  4A           LSR A
//   $BF:B269  4A           LSR A
//   $BF:B26A  4A           LSR A
//   $BF:B26B  4A           LSR A
//   $BF:B26C  85 4C        STA $4C
//   $BF:B26E  4A           LSR A
//   $BF:B26F  18           CLC
//   $BF:B270  65 4C        ADC $4C
//   $BF:B272  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_BFB267_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_BFB267_M0X0", 0xBFB267);

    KIT_BLOCK(0xBFB267, kit_cycles(kW16, kW16, {0x4A, 0x4A, 0x4A, 0x4A, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                   // $BF:B267  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $BF:B268  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $BF:B269  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $BF:B26A  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $BF:B26B  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xBFB267, 0x4C), cpu->a);         // $BF:B26C  STA $4C
    kit_lsr_a16<kNoFlags>(cpu);                                   // $BF:B26E  LSR A
    kit_clc(cpu);                                                 // $BF:B26F  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xBFB267, 0x4C))); // $BF:B270  ADC $4C
    KIT_RTS(0xBFB272);                                            // $BF:B272  RTS
}
