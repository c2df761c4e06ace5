// Scaling by 13/16 for the rope arithmetic: A = (a >> 1) + (a >> 2) +
// (a >> 4), with a >> 1 in dp $7A and a >> 2 in dp $7C. Reached by
// CODE_B682B5's table jump; RTS.
//
// stated at: $B6:8351 RTS
//
// precision: instruction
//
//   $B6:8343  4A           LSR A
//   $B6:8344  85 7A        STA $7A
//   $B6:8346  4A           LSR A
//   $B6:8347  85 7C        STA $7C
//   $B6:8349  4A           LSR A
//   $B6:834A  4A           LSR A
//   $B6:834B  18           CLC
//   $B6:834C  65 7C        ADC $7C
//   $B6:834E  18           CLC
//   $B6:834F  65 7A        ADC $7A
//   $B6:8351  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68343_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68343_M0X0", 0xB68343);

    KIT_BLOCK(0xB68343, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x85, 0x4A, 0x4A, 0x18, 0x65, 0x18, 0x65, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8343  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68343, 0x7A), cpu->a);                // $B6:8344  STA $7A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8346  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68343, 0x7C), cpu->a);                // $B6:8347  STA $7C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8349  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:834A  LSR A
    kit_clc(cpu);                                                        // $B6:834B  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68343, 0x7C))); // $B6:834C  ADC $7C
    kit_clc(cpu);                                                        // $B6:834E  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68343, 0x7A)));        // $B6:834F  ADC $7A
    KIT_RTS(0xB68351);                                                   // $B6:8351  RTS
}
