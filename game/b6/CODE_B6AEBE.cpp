// Line-guided platform: applies the next landing offset: DB := $B6 (left
// so); with the index $14C5,X not 0, the word at $B6:AEFE + index is added
// to $0BC1,X and the index advances by 2, or, for the end mark $8000, the
// index is cleared and nothing is added. Near return, X kept.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AEBE_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(landing_on) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x4B, 0xAB, 0xBC, 0xF0}));
    kit_phk(cpu);                                                          // PHK
    kit_plb(cpu);                                                          // PLB
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x(cpu, LandingIndex)));           // LDY $14C5,X
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(0xB6AEDE);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0xC9, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, kLandingTable + 2))); // LDA $AEFE,Y
    kit_cmp16(cpu, 0x8000);                                                // CMP #$8000
    if (cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x9E, 0x60}));
        kit_wr16(cpu, kit_abs_x(cpu, LandingIndex), 0);                    // STZ $14C5,X
        KIT_RTS(0xB6AEDE);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x7D, 0x9D, 0xFE, 0xFE, 0x60}));
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteYPos)));             // ADC $0BC1,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteYPos), cpu->a);                     // STA $0BC1,X
    kit_inc16(cpu, kit_abs_x(cpu, LandingIndex));                          // INC $14C5,X
    kit_inc16(cpu, kit_abs_x(cpu, LandingIndex));                          // INC $14C5,X
    KIT_RTS(0xB6AEDE);
}

} // namespace CODE_B6AEBE_ns

int CODE_B6AEBE_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AEBE_M0X0", 0xB6AEBE, CODE_B6AEBE_ns::landing_on);
}
