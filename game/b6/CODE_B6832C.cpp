// Scaling by 11/16: A = v/2 + v/8 + v/16 ($7A = v/2, $7C = v/8).
//
// precision: instruction
//
//   $B6:832C  4A           LSR A
//   $B6:832D  85 7A        STA $7A
//   $B6:832F  4A           LSR A
//   $B6:8330  4A           LSR A
//   $B6:8331  85 7C        STA $7C
//   $B6:8333  4A           LSR A
//   $B6:8334  18           CLC
//   $B6:8335  65 7A        ADC $7A
//   $B6:8337  18           CLC
//   $B6:8338  65 7C        ADC $7C
//   $B6:833A  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B6832C_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B6832C_M0X0", 0xB6832C);

    KIT_BLOCK(0xB6832C, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x4A, 0x85, 0x4A, 0x18, 0x65, 0x18, 0x65, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:832C  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6832C, 0x7A), cpu->a);                // $B6:832D  STA $7A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:832F  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8330  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB6832C, 0x7C), cpu->a);                // $B6:8331  STA $7C
    kit_lsr_a16<kNoFlags>(cpu);                                          // $B6:8333  LSR A
    kit_clc(cpu);                                                        // $B6:8334  CLC
    kit_adc16<kNoFlags>(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6832C, 0x7A))); // $B6:8335  ADC $7A
    kit_clc(cpu);                                                        // $B6:8337  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB6832C, 0x7C)));        // $B6:8338  ADC $7C
    KIT_RTS(0xB6833A);                                                   // $B6:833A  RTS
}
