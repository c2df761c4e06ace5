// Instruction steps of the solid-object contact and the projectile launch of bank $B6
// ($B6:95CB-$B6:96E6): the 16-bit steps of minigame_ii_steps.h, TDC, BIT abs,X, and the centre
// of an edge pair, one helper per 65816 instruction, each charging its opcode's cycles.
//
// Described by their steps without block or call-site addresses: the routines yield only at
// their entries and their calls push the kit's rule return addresses.
//
// precision: effect
#pragma once

#include "minigame_ii_steps.h"

namespace solid_contact {

using namespace minigame_ii;

inline void tdc(Cpu* cpu, uint32_t e) { op(cpu, e, 0x7B); kit_tdc(cpu); }
inline void bit_x(Cpu* cpu, uint32_t e, uint16_t a) { op(cpu, e, 0x3C); kit_bit16(cpu, rd_x(cpu, e, a)); }

// LDA high; SEC; SBC low; LSR A; CLC; ADC low: the centre of the edge pair (low, high) in dp.
inline void centre(Cpu* cpu, uint32_t e, uint16_t low, uint16_t high) {
    lda_dp(cpu, e, high);
    sec(cpu, e);
    sbc_dp(cpu, e, low);
    lsr_a(cpu, e);
    clc(cpu, e);
    adc_dp(cpu, e, low);
}

} // namespace solid_contact
