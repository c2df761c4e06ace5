// The quarter-turn entry of the sine and cosine multiplies: CLC, ADC #$40
// (the angle + $40, modulo 256 with an 8-bit accumulator), then runs on into
// CODE_81CCE2, the factor fetch, whose RTS returns to this routine's caller.
// With a 16-bit accumulator the ADC's operand is two bytes, $C940 (its high
// byte is the CMP opcode at $81:CCE2), and the run-on lands at $81:CCE3,
// in bank_81_CCE3 (an RTI). The listing is the 8-bit reading; the M0X0
// variant reads the same bytes anew from the ADC ("reread"), and the byte at
// $81:CCE2, CODE_81CCE2's first, is listed as the data its operand takes, so
// that the load-time check compares it for this routine too.
//
// Bytes reconstructed from the routine's steps; its block address and counts
// fix the instruction lengths and cycles.
//
// free bytes: none
// extent: $81:CCDF-$CCE1, the routine's stated addresses, up to the next label CODE_81CCE2
// stated at: $81:CCDF block
//
// precision: reconstructed
//
//   $81:CCDF  18           CLC                     // cycles 4
//   $81:CCE0  69 40        ADC #$40                // reread 5
//   $81:CCE2  C9           .db
#include "recomp_labels.h"

// ==== Generated from the listing above by qvr1_gen_listing: do not edit below.
// Regenerate: cmake --build build --target game_regen

int CODE_81CCDF_M0X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CCDF_M0X0", 0x81CCDF);

    KIT_BLOCK(0x81CCDF, kit_cycles(kW16, kW16, {0x18, 0x69}));
    kit_clc(cpu);                         // $81:CCDF  CLC
    kit_adc16(cpu, 0xC940);               // $81:CCE0  ADC #$C940  (reread)
    KIT_JMP(lbl::bank_81_CCE3, 0x81CCE0); // falls into $81:CCE3
}

int CODE_81CCDF_M1X0(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CCDF_M1X0", 0x81CCDF);

    KIT_BLOCK(0x81CCDF, kit_cycles(kW8, kW16, {0x18, 0x69}));
    kit_clc(cpu);                        // $81:CCDF  CLC
    kit_adc8(cpu, 0x40);                 // $81:CCE0  ADC #$40
    KIT_JMP(lbl::CODE_81CCE2, 0x81CCE0); // falls into $81:CCE2
}

int CODE_81CCDF_M1X1(RecompCpu* cpu) {
    KIT_PROLOGUE("CODE_81CCDF_M1X1", 0x81CCDF);

    KIT_BLOCK(0x81CCDF, kit_cycles(kW8, kW8, {0x18, 0x69}));
    kit_clc(cpu);                        // $81:CCDF  CLC
    kit_adc8(cpu, 0x40);                 // $81:CCE0  ADC #$40
    KIT_JMP(lbl::CODE_81CCE2, 0x81CCE0); // falls into $81:CCE2
}
