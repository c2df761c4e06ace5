// The far animation engine's stepper, shared by the forward step
// (CODE_BE842E) and the backward tick (CODE_BE845B). Y = the script position
// P, X = the slot, DB = $BE. Each entry's first byte b is read as the high
// byte of the word at P - 1 (DEY; LDA $0000,Y): with bit 7 set it is a jump
// to the word at P + 1; otherwise the timer $1105,X gets b x $100 added and
// the entry is skipped while the sum is negative (P + 3 forwards, P - 3
// backwards), else shown: frame $0D11,X = the word at P + 1 and $116D,X =
// the position of the next entry in the step's direction.
//
// A jump to itself or a run of skipped entries under a large rate can loop
// for ever: each pass starts with a block at the routine's own address, so
// the frame watchdog's abort ends it (the barrier keeps the deadline from
// stopping it).
//
// Described by its steps without block or call-site addresses: the cycles
// are those of the instructions the steps name.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/animation.h"
#include "wram/sprite_tables.h"

namespace far_anim {

// Steps from Y until a frame is shown; Y then holds the new position.
// Returns the block's yield result (non-zero: stop now) or 0.
inline int step(RecompCpu* cpu, KitFrame& kf_, bool backwards) {
    const uint32_t at = kf_.entry_addr;
    for (;;) {
        KIT_BLOCK(at, kit_cycles(kW16, kW16, {0x88, 0xB9, 0x10}));
        kit_dey16(cpu);                                                         // DEY
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0000)));           // LDA $0000,Y
        if (cpu->flag_n) {                                                      // a jump
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xA8, 0x80}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0002)));       // LDA $0002,Y
            kit_tay16(cpu);                                                     // TAY
            kit_charge_branch(cpu, at);                                         // BRA
            continue;
        }
        kit_charge_branch(cpu, at);                                             // BPL: a frame entry
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x29, 0x18, 0x7D, 0x9D, 0x10}));
        kit_and16(cpu, 0xFF00);                                                 // AND #$FF00
        kit_clc(cpu);                                                           // CLC
        kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::AnimTimer)));  // ADC $1105,X
        kit_wr16(cpu, kit_abs_x(cpu, wram::AnimTimer), cpu->a);                 // STA $1105,X
        if (!cpu->flag_n) break;
        if (backwards) {                                                        // DEY; DEY
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x88, 0x88, 0x80}));
            kit_dey16(cpu);
            kit_dey16(cpu);
        } else {                                                                // INY x4
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC8, 0xC8, 0xC8, 0xC8, 0x80}));
            for (int i = 0; i < 4; ++i) kit_iny16(cpu);
        }
        kit_charge_branch(cpu, at);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x9D, 0x98, 0x18, 0x69, 0x9D, 0xA8}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, 0x0002)));               // LDA $0002,Y
    kit_wr16(cpu, kit_abs_x(cpu, wram::SpriteFrame), cpu->a);                   // STA $0D11,X
    kit_tya16(cpu);                                                             // TYA
    kit_clc(cpu);                                                               // CLC
    kit_adc16(cpu, backwards ? 0xFFFE : 0x0004);                                // ADC #: P - 3 or P + 3
    kit_wr16(cpu, kit_abs_x(cpu, wram::AnimScriptPointer), cpu->a);             // STA $116D,X
    kit_tay16(cpu);                                                             // TAY
    return 0;
}

// PHK; PLB: the data bank becomes $BE.
inline void data_bank_be(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB}));
    kit_phk(cpu);
    kit_plb(cpu);
}

} // namespace far_anim
