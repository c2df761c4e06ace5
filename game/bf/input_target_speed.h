// Shared body of the fixed target-speed handlers of the input step's Up,
// Down and Left tables: LDX $82, LDA #base, STA field,X; with `faster`, when
// bit 10 of LevelFlags is set, the stored target is moved one pixel per
// frame further in its direction (CLC/ADC #$0100 up, SEC/SBC #$0100 down or
// left) and stored again; RTS. Effect form: the instructions and cycles are
// reconstructed from the handlers' steps.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/shared.h"

namespace input_target_speed {

static inline int run(RecompCpu* cpu, KitFrame& kf_, uint16_t field, uint16_t base, bool faster) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xA6, 0xA9, 0x9D}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, base);                                                     // LDA #base
    kit_wr16(cpu, kit_abs_x(cpu, field), cpu->a);                             // STA field,X
    if (faster) {
        kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xF0}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, wram::LevelFlags)));        // LDA $1E15
        kit_and16(cpu, 0x0400);                                               // AND #$0400
        if (!kit_branch(cpu, e, cpu->flag_z)) {                               // BEQ: bit 10 clear
            kit_charge(cpu, e, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x9D}));
            kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, field)));       // LDA field,X
            if (base & 0x8000) {
                kit_sec(cpu);                                                 // SEC
                kit_sbc16(cpu, 0x0100);                                       // SBC #$0100
            } else {
                kit_clc(cpu);                                                 // CLC
                kit_adc16(cpu, 0x0100);                                       // ADC #$0100
            }
            kit_wr16(cpu, kit_abs_x(cpu, field), cpu->a);                     // STA field,X
        }
    }
    kit_charge(cpu, e, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(e);                                                               // RTS
}

} // namespace input_target_speed
