// Scaling by 15/16 for the rope arithmetic: A = a - (a >> 4) modulo $10000
// (the negated term added to a kept in dp $7A; carry set for a of 16 or
// more). Reached by CODE_B682B5's table jump; RTS.
//
// stated at: $B6:836D RTS
//
// precision: instruction
//
//   $B6:8360  85 7A        STA $7A
//   $B6:8362  4A           LSR A
//   $B6:8363  4A           LSR A
//   $B6:8364  4A           LSR A
//   $B6:8365  4A           LSR A
//   $B6:8366  49 FF FF     EOR #$FFFF
//   $B6:8369  1A           INC A
//   $B6:836A  18           CLC
//   $B6:836B  65 7A        ADC $7A
//   $B6:836D  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68360_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68360_M0X0", 0xB68360);

    KIT_BLOCK(0xB68360, kit_cycles(kW16, kW16, {0x85, 0x4A, 0x4A, 0x4A, 0x4A, 0x49, 0x1A, 0x18, 0x65, 0x60}));
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68360, 0x7A), cpu->a);         // $B6:8360  STA $7A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:8362  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:8363  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:8364  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:8365  LSR A
    kit_eor16<kNoFlags>(cpu, 0xFFFF);                             // $B6:8366  EOR #$FFFF
    kit_inc_a16<kNoFlags>(cpu);                                   // $B6:8369  INC A
    kit_clc(cpu);                                                 // $B6:836A  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68360, 0x7A))); // $B6:836B  ADC $7A
    KIT_RTS(0xB6836D);                                            // $B6:836D  RTS
}
