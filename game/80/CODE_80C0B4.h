// The body of the Mode 7 map writer, shared by its bank-$80 routine and the
// bank-$00 copy the start-up path runs (same console steps; the bank of the
// addresses decides the master clocks per cycle and the yield and return
// addresses).
//
// In: A = source address, X = source bank, dp $4C = VRAM word address of the
// first row. The source is a byte L (row length), a byte R (row count) and
// L x R bytes; each row goes into the low bytes of consecutive VRAM words,
// rows 128 words apart.
//
// The listing is in CODE_80C0B4.cpp; the bank-$00 copy runs the same bytes.
//
// precision: instruction
#pragma once

#include "recomp_labels.h"

namespace CODE_80C0B4_ns {

template <uint32_t Bank>
inline int mode7_map_writer_body(RecompCpu* cpu, const char* name) {
    constexpr uint32_t B = Bank << 16;
    KIT_PROLOGUE(name, B | 0xC0B4);

    KIT_BLOCK(B | 0xC0B4, kit_cycles(kW16, kW16, {0x85, 0x86, 0x64, 0xE2}) + kit_cycles(kW8, kW16, {0x9C}) +
                              kit_cycles(kW16, kW16, {0xC2, 0xA0, 0xB7, 0x85, 0xC8, 0xC8}));
    kit_charge_dp(cpu, B | 0xC0B4);
    kit_wr16(cpu, kit_dp(cpu, 0x4E), cpu->a); // STA $4E
    kit_charge_dp(cpu, B | 0xC0B4);
    kit_wr16(cpu, kit_dp(cpu, 0x50), cpu->x); // STX $50
    kit_charge_dp(cpu, B | 0xC0B4);
    kit_wr16(cpu, kit_dp(cpu, 0x53), 0);      // STZ $53
    kit_sep(cpu, 0x20);                       // SEP #$20
    kit_wr8(cpu, kit_abs(cpu, 0x2115), 0);    // STZ $2115
    kit_rep(cpu, 0x20);                       // REP #$20
    kit_ldy16(cpu, 0x0000);                   // LDY #$0000
    kit_charge_dp(cpu, B | 0xC0B4);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_ind_long_y(cpu, 0x4E))); // LDA [$4E],Y
    kit_charge_dp(cpu, B | 0xC0B4);
    kit_wr16(cpu, kit_dp(cpu, 0x52), cpu->a); // STA $52
    kit_iny16(cpu);                           // INY
    kit_iny16(cpu);                           // INY

block_C0CA:
    KIT_BLOCK(B | 0xC0CA, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xA5, 0x29, 0xAA}));
    kit_charge_dp(cpu, B | 0xC0CA);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4C))); // LDA $4C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);      // STA $2116
    kit_charge_dp(cpu, B | 0xC0CA);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x52))); // LDA $52
    kit_and16(cpu, 0x00FF);                           // AND #$00FF
    kit_tax16(cpu);                                   // TAX

block_C0D5:
    KIT_BLOCK(B | 0xC0D5, kit_cycles(kW8, kW16, {0xE2, 0xB7, 0x8D}) + kit_cycles(kW16, kW16, {0xC2, 0xC8, 0xCA, 0xD0}));
    kit_sep(cpu, 0x20);                                        // SEP #$20
    kit_charge_dp(cpu, B | 0xC0D5);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp_ind_long_y(cpu, 0x4E))); // LDA [$4E],Y
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                // STA $2118
    kit_rep(cpu, 0x20);                                        // REP #$20
    kit_iny16(cpu);                                            // INY
    kit_dex16(cpu);                                            // DEX
    if (!cpu->flag_z) {                                        // BNE $C0D5
        kit_charge_branch(cpu, B | 0xC0D5);
        goto block_C0D5;
    }

    KIT_BLOCK(B | 0xC0E2, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x85, 0xC6, 0xD0}));
    kit_charge_dp(cpu, B | 0xC0E2);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, 0x4C))); // LDA $4C
    kit_clc(cpu);                                     // CLC
    kit_adc16(cpu, 0x0080);                           // ADC #$0080
    kit_charge_dp(cpu, B | 0xC0E2);
    kit_wr16(cpu, kit_dp(cpu, 0x4C), cpu->a);         // STA $4C
    kit_charge_dp(cpu, B | 0xC0E2);
    kit_dec16(cpu, kit_dp(cpu, 0x53));                // DEC $53
    if (!cpu->flag_z) {                               // BNE $C0CA
        kit_charge_branch(cpu, B | 0xC0E2);
        goto block_C0CA;
    }

    KIT_BLOCK(B | 0xC0EE, kit_cycles(kW16, kW16, {0xE2}) + kit_cycles(kW8, kW16, {0xA9, 0x8D}) +
                              kit_cycles(kW16, kW16, {0xC2, 0x60}));
    kit_sep(cpu, 0x20);                          // SEP #$20
    kit_lda8(cpu, 0x80);                         // LDA #$80
    kit_wr8(cpu, kit_abs(cpu, 0x2115), cpu->a);  // STA $2115
    kit_rep(cpu, 0x20);                          // REP #$20
    KIT_RTS(B | 0xC0F7);                         // RTS
}

} // namespace CODE_80C0B4_ns
