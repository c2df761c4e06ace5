// Fixed-point movement steps of the world-map sprite slots, shared by the
// effect bodies of CODE_80D02F, CODE_80D083, CODE_80D0ED and CODE_80D121:
// the speed word in A is sign-extended into DP $6C (Y = 0 or $FFFF) and the
// 32-bit value {$6C, A} shifted left, then added to a position whose low
// word is a fraction and whose high word whole pixels.
//
// precision: effect
#pragma once

#include "recomp_labels.h"

namespace world_map_movers {

// BPL over LDY #$FFFF; STY $6C; then `shifts` times ASL A, ROL $6C. A holds
// the speed word and N its sign on entry.
inline void sign_extend_and_shift(RecompCpu* cpu, uint32_t at, int shifts) {
    if (cpu->flag_n) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10, 0xA0}));
        kit_ldy16(cpu, 0xFFFF);                                      // LDY #$FFFF
    } else {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10}));
        kit_charge_branch(cpu, at);                                  // BPL taken
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x84}));
    kit_wr16(cpu, kit_dp_c(cpu, at, 0x6C), cpu->y);                  // STY $6C
    for (int i = 0; i < shifts; ++i) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x0A, 0x26}));
        kit_asl_a16(cpu);                                            // ASL A
        kit_rol16(cpu, kit_dp_c(cpu, at, 0x6C));                     // ROL $6C
    }
}

// CLC; ADC frac,X; STA frac,X; LDA whole,X; ADC $6C: A = the new whole word
// (not stored).
inline void add_to_position(RecompCpu* cpu, uint32_t at, uint16_t frac, uint16_t whole) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xBD, 0x65}));
    kit_clc(cpu);
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, frac)));      // ADC frac,X
    kit_wr16(cpu, kit_abs_x(cpu, frac), cpu->a);                     // STA frac,X
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, whole)));     // LDA whole,X
    kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, 0x6C)));          // ADC $6C
}

} // namespace world_map_movers
