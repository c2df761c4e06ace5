// Line-guided platform, state 3: out of fuel, shaking. A platform without
// fuel use ($14F9,X = 0) runs the final state CODE_B6ADEB in the same frame
// (branch at $B6:AD90). Else the pause check (carry clear: nothing more),
// the movement chain as in state 2, then the shake: the high byte of the
// accumulator $0FC1,X added to x, negated while bit 1 of FrameCounter is
// set. The accumulator then grows by $10: reaching $0480 passes to state 4
// (the accumulator and the gauge left alone), otherwise it is stored and a
// gauge step runs; a level above 0 again (Z clear) goes back to state 2.
//
// Described by its steps without block addresses (its call sites are
// given): it yields only at its entry and its cycles are those of the
// instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"
#include "wram/line_platform.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace CODE_B6AD8B_ns {

using namespace wram;
using namespace wram::line_platform;

KIT_EFFECT_BODY(shaking) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, FuelUse)));                // LDA $14F9,X
    if (cpu->flag_z) {                                                     // BEQ CODE_B6ADEB
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_B6ADEB, 0xB6AD90);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20}));
    KIT_JSR(lbl::CODE_B6AF34, 0xB6AD92);                                   // JSR CODE_B6AF34
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (!cpu->flag_c) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
        KIT_RTL(0xB6ADE6);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x20, 0x20, 0x22, 0x20, 0x22, 0x20, 0x20, 0x20}));
    KIT_JSR(lbl::CODE_B6AE58, 0xB6AD97);
    KIT_JSR(lbl::CODE_B6AEAE, 0xB6AD9A);
    KIT_JSL(lbl::CODE_B6AAB7, 0xB6AD9D);
    KIT_JSR(lbl::CODE_B6AEBE, 0xB6ADA1);
    KIT_JSL(lbl::CODE_BFEAA8, 0xB6ADA4);
    KIT_JSR(lbl::CODE_B6AD1E, 0xB6ADA8);
    KIT_JSR(lbl::CODE_B6AE72, 0xB6ADAB);
    KIT_JSR(lbl::CODE_B6AEDF, 0xB6ADAE);

    // The shake, after the step: riders do not follow it.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xEB, 0x29, 0x85, 0xA5, 0x29, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ShakeCounter)));           // LDA $0FC1,X
    kit_xba(cpu);                                                          // XBA
    kit_and16(cpu, 0x00FF);                                                // AND #$00FF
    const uint16_t amp = cpu->a;
    kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, FrameCounter)));        // LDA $28
    kit_and16(cpu, 0x0002);                                                // AND #2
    uint16_t offset = amp;
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x49, 0x1A}));
        offset = static_cast<uint16_t>(0x10000 - amp);                     // EOR #$FFFF; INC A
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x18, 0x7D, 0x9D}));
    kit_lda16(cpu, offset);
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, SpriteXPos)));             // ADC $0B19,X
    kit_wr16(cpu, kit_abs_x(cpu, SpriteXPos), cpu->a);                     // STA $0B19,X

    // The accumulator.
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x69, 0x85, 0x38, 0xE9, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, ShakeCounter)));           // LDA $0FC1,X
    kit_clc(cpu);                                                          // CLC
    kit_adc16(cpu, 0x0010);                                                // ADC #$0010
    const uint16_t v = cpu->a;
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, 0x0480);                                                // SBC #$0480
    if (!cpu->flag_n) {                                                    // BMI keep on
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xFE, 0x6B}));
        kit_inc16(cpu, kit_abs_x(cpu, SpriteState));                       // INC $1029,X
        KIT_RTL(0xB6ADEA);
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA5, 0x9D, 0x20}));
    kit_lda16(cpu, v);
    kit_wr16(cpu, kit_abs_x(cpu, ShakeCounter), cpu->a);                   // STA $0FC1,X
    KIT_JSR(lbl::CODE_B6AF9C, 0xB6ADDE);                                   // JSR CODE_B6AF9C
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xF0}));
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDE}));
        kit_dec16(cpu, kit_abs_x(cpu, SpriteState));                       // DEC $1029,X
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(0xB6ADE6);
}

} // namespace CODE_B6AD8B_ns

int CODE_B6AD8B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6AD8B_M0X0", 0xB6AD8B, CODE_B6AD8B_ns::shaking);
}
