// Far animation tick (from bank $BF): a negative rate goes to the backward
// tick (CODE_BE845B); otherwise the timer $1105,X falls by the rate, and
// when it reaches zero or below the script is stepped forwards from $116D,X
// with the data bank $BE (CODE_BE842E). A tick with no step keeps the
// caller's data bank.
//
// precision: effect
#include "far_anim_step.h"
#include "wram/animation.h"
#include "wram/shared.h"

namespace CODE_BE8414_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x30}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, CurrentSpriteSlot)));   // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, AnimRate)));        // LDA $1139,X
    if (cpu->flag_n) {                                                     // BMI $845B
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BE845B, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x38, 0xFD, 0x9D, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, AnimTimer)));       // LDA $1105,X
    kit_sec(cpu);                                                          // SEC
    kit_sbc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, AnimRate)));        // SBC $1139,X
    kit_wr16(cpu, kit_abs_x(cpu, AnimTimer), cpu->a);                      // STA $1105,X
    if (!cpu->flag_z) {
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x30}));
        if (!cpu->flag_n) {                                                // BPL $845A: still running
            kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x10}));
            kit_charge_branch(cpu, at);
            KIT_JMP(lbl::CODE_BE845A, at);
        }
        kit_charge_branch(cpu, at);
    } else {
        kit_charge_branch(cpu, at);
    }
    far_anim::data_bank_be(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBC, 0x4C}));
    kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, AnimScriptPointer)));  // LDY $116D,X
    KIT_JMP(lbl::CODE_BE842E, at);                                          // JMP $842E
}

} // namespace CODE_BE8414_ns

int CODE_BE8414_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BE8414_M0X0", 0xBE8414, CODE_BE8414_ns::body);
}
