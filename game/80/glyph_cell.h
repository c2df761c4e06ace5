// The shared body of the three glyph cell writers CODE_80FE49, CODE_80FEE6
// and CODE_80FF4D, copies of one routine at three addresses: glyph g (low byte of Y) as a
// 2 x 2 block of tilemap entries at TextVramAddress, low bytes only, tiles
// $50 + 4g to $53 + 4g (8-bit arithmetic); g is kept in direct-page byte
// $4C between the rows. TextVramAddress moves on by one cell (2). The VRAM
// port must step one word per low-byte write ($2115 = $00).
//
// The listings are in the routine files. The one block is at each copy's
// address:
// block values: at = $80:FE49 $80:FEE6 $80:FF4D
//
// precision: instruction
#pragma once

#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/sound_driver.h"

namespace glyph_cell {

// The routine at `at` (its RTS at at + $37).
inline int draw(RecompCpu* cpu, const char* name, uint32_t at) {
    KIT_PROLOGUE(name, at);

    KIT_BLOCK(at, kit_cycles(kW16, kW16, {0xA5, 0x8D, 0xE2}) +
                      kit_cycles(kW8, kW16, {0x98, 0x85, 0x0A, 0x0A, 0x18, 0x69, 0x8D, 0x1A, 0x8D, 0xC2}) +
                      kit_cycles(kW16, kW16, {0xA5, 0x18, 0x69, 0x8D, 0xE2}) +
                      kit_cycles(kW8, kW16, {0xA5, 0x0A, 0x0A, 0x18, 0x69, 0x8D, 0x1A, 0x8D, 0xC2}) +
                      kit_cycles(kW16, kW16, {0xE6, 0xE6, 0x60}));
    kit_charge_dp(cpu, at);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::TextVramAddress))); // LDA $6C
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                       // STA $2116: top left
    kit_sep(cpu, 0x20);                                                // SEP #$20
    kit_tya8(cpu);                                                     // TYA: the glyph
    kit_charge_dp(cpu, at);
    kit_wr8(cpu, kit_dp(cpu, wram::ScratchPointer), cpu->a); // STA $4C
    kit_asl_a8(cpu);                                         // ASL A
    kit_asl_a8(cpu);                                         // ASL A
    kit_clc(cpu);                                            // CLC
    kit_adc8(cpu, 0x50);                                     // ADC #$50
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);              // STA $2118
    kit_inc_a8(cpu);                                         // INC A
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);              // STA $2118
    kit_rep(cpu, 0x20);                                      // REP #$20
    kit_charge_dp(cpu, at);
    kit_lda16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::TextVramAddress))); // LDA $6C
    kit_clc(cpu);                                                      // CLC
    kit_adc16(cpu, 0x0020);                                            // ADC #$0020
    kit_wr16(cpu, kit_abs(cpu, 0x2116), cpu->a);                       // STA $2116: bottom left
    kit_sep(cpu, 0x20);                                                // SEP #$20
    kit_charge_dp(cpu, at);
    kit_lda8(cpu, kit_rd8(cpu, kit_dp(cpu, wram::ScratchPointer))); // LDA $4C
    kit_asl_a8(cpu);                                                // ASL A
    kit_asl_a8(cpu);                                                // ASL A
    kit_clc(cpu);                                                   // CLC
    kit_adc8(cpu, 0x52);                                            // ADC #$52
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                     // STA $2118
    kit_inc_a8(cpu);                                                // INC A
    kit_wr8(cpu, kit_abs(cpu, 0x2118), cpu->a);                     // STA $2118
    kit_rep(cpu, 0x20);                                             // REP #$20
    kit_charge_dp(cpu, at);
    kit_inc16(cpu, kit_dp(cpu, wram::TextVramAddress)); // INC $6C
    kit_charge_dp(cpu, at);
    kit_inc16(cpu, kit_dp(cpu, wram::TextVramAddress)); // INC $6C
    KIT_RTS(at + 0x37);                                 // RTS
}

} // namespace glyph_cell
