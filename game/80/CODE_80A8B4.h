// The body of the VRAM clear, shared by its bank-$80 routine and the bank-$00
// copy the start-up path runs (same console steps; the bank of the addresses
// decides the master clocks per cycle and the yield and return addresses):
// one DMA of 65,536 bytes of the fixed ROM byte at $80:A8B2 to VMDATAL and
// VMDATAH from word 0. VMAIN is the caller's.
//
// The listing is in CODE_80A8B4.cpp; the bank-$00 copy runs the same bytes.
//
// precision: instruction
#pragma once

#include "recomp_labels.h"

namespace CODE_80A8B4_ns {

template <uint32_t Bank> inline int vram_clear_body(RecompCpu* cpu, const char* name) {
    constexpr uint32_t B = Bank << 16;
    KIT_PROLOGUE(name, B | 0xA8B4);

    KIT_BLOCK(B | 0xA8B4, kit_cycles(kW16, kW16, {0x9C, 0xA9, 0x8D, 0x8D, 0x9C, 0xA9, 0x8D, 0xE2}) +
                              kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D}) + kit_cycles(kW16, kW16, {0xC2, 0x60}));
    kit_wr16(cpu, kit_abs(cpu, 0x2116), 0);      // STZ $2116
    kit_lda16(cpu, 0xA8B2);                      // LDA #$A8B2
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // STA $4302
    kit_wr16(cpu, kit_abs(cpu, 0x4308), cpu->a); // STA $4308
    kit_wr16(cpu, kit_abs(cpu, 0x4305), 0);      // STZ $4305
    kit_lda16(cpu, 0x1809);                      // LDA #$1809
    kit_wr16(cpu, kit_abs(cpu, 0x4300), cpu->a); // STA $4300
    kit_sep(cpu, 0x20);                          // SEP #$20
    kit_lda8(cpu, 0x80);                         // LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x4304), cpu->a);  // STA $4304
    kit_lda8(cpu, 0x01);                         // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // STA $420B
    kit_rep(cpu, 0x20);                          // REP #$20
    KIT_RTS(B | 0xA8D7);                         // RTS
}

} // namespace CODE_80A8B4_ns
