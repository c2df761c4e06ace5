// Scaling by 9/16: A = v/2 + v/16 ($7A = v/2).
//
// precision: instruction
//
//   $B6:8319  4A           LSR A
//   $B6:831A  85 7A        STA $7A
//   $B6:831C  4A           LSR A
//   $B6:831D  4A           LSR A
//   $B6:831E  4A           LSR A
//   $B6:831F  18           CLC
//   $B6:8320  65 7A        ADC $7A
//   $B6:8322  60           RTS
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_B68319_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_B68319_M0X0", 0xB68319);

    KIT_BLOCK(0xB68319, kit_cycles(kW16, kW16, {0x4A, 0x85, 0x4A, 0x4A, 0x4A, 0x18, 0x65, 0x60}));
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:8319  LSR A
    kit_wr16(cpu, kit_dp_c(cpu, 0xB68319, 0x7A), cpu->a);         // $B6:831A  STA $7A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:831C  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:831D  LSR A
    kit_lsr_a16<kNoFlags>(cpu);                                   // $B6:831E  LSR A
    kit_clc(cpu);                                                 // $B6:831F  CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, 0xB68319, 0x7A))); // $B6:8320  ADC $7A
    KIT_RTS(0xB68322);                                            // $B6:8322  RTS
}
