// The far backward tick (a negative rate): the timer $1105,X gets the rate
// added; when the sum is zero or negative the script is stepped backwards
// from $116D,X with the data bank $BE (far_anim_step.h); long return.
//
// precision: effect
#include "far_anim_step.h"
#include "wram/animation.h"

namespace CODE_BE845B_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x18, 0x7D, 0x9D, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, AnimTimer)));   // LDA $1105,X
    kit_clc(cpu);                                                      // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, AnimRate)));    // ADC $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, AnimTimer), cpu->a);                  // STA $1105,X
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x30}));
        if (!cpu->flag_n) {                                            // BMI not taken: still running
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
            KIT_RTL(at);
        }
        kit_charge_branch(cpu, at);
    } else {
        kit_charge_branch(cpu, at);
    }
    far_anim::data_bank_be(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, AnimScriptPointer)));  // LDY $116D,X
    if (int r = far_anim::step(cpu, kf_, true)) return r;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x6B}));
    KIT_RTL(at);
}

} // namespace CODE_BE845B_ns

int CODE_BE845B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE845B_M0X0", 0xBE845B, CODE_BE845B_ns::body);
}
