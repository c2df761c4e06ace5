// The body of the WRAM bank-$7F clear, shared by its bank-$80 routine and the
// bank-$00 copy the start-up path runs (same console steps; the bank of the
// addresses decides the master clocks per cycle and the yield and return
// addresses): one DMA of 65,536 bytes of the fixed ROM byte at $80:A911 to
// WMDATA from $7F:0000. Bank $7E is not touched.
//
// The listing is in CODE_80A912.cpp; the bank-$00 copy runs the same bytes.
//
// precision: instruction
#pragma once

#include "recomp_labels.h"

namespace CODE_80A912_ns {

template <uint32_t Bank> inline int wram_7f_clear_body(RecompCpu* cpu, const char* name) {
    constexpr uint32_t B = Bank << 16;
    KIT_PROLOGUE(name, B | 0xA912);

    KIT_BLOCK(B | 0xA912, kit_cycles(kW16, kW16, {0xC2, 0xA9, 0x8D, 0xA9, 0x8D, 0x9C, 0x9C, 0xE2}) +
                              kit_cycles(kW8, kW16, {0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D, 0xA9, 0x8D}) +
                              kit_cycles(kW16, kW16, {0xC2, 0x60}));
    kit_rep(cpu, 0x20);                          // REP #$20
    kit_lda16(cpu, 0xA911);                      // LDA #$A911
    kit_wr16(cpu, kit_abs(cpu, 0x4302), cpu->a); // STA $4302
    kit_lda16(cpu, 0x0080);                      // LDA #$0080
    kit_wr16(cpu, kit_abs(cpu, 0x4304), cpu->a); // STA $4304
    kit_wr16(cpu, kit_abs(cpu, 0x4305), 0);      // STZ $4305
    kit_wr16(cpu, kit_abs(cpu, 0x2181), 0);      // STZ $2181
    kit_sep(cpu, 0x20);                          // SEP #$20
    kit_lda8(cpu, 0x01);                         // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x2183), cpu->a);  // STA $2183
    kit_lda8(cpu, 0x80);                         // LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x4301), cpu->a);  // STA $4301
    kit_lda8(cpu, 0x08);                         // LDA #$08
    kit_wr8(cpu, kit_abs(cpu, 0x4300), cpu->a);  // STA $4300
    kit_lda8(cpu, 0x01);                         // LDA #$01
    kit_wr8(cpu, kit_abs(cpu, 0x420B), cpu->a);  // STA $420B
    kit_rep(cpu, 0x20);                          // REP #$20
    KIT_RTS(B | 0xA93E);                         // RTS
}

} // namespace CODE_80A912_ns
