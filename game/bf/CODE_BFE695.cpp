// Barrel cannon spinning state: on a fire request or a newly pressed fire
// button (CODE_BFE818) it branches into the fire trigger CODE_BFE6B0 before
// anything else; otherwise the travel step, the aim angle $1491 plus the
// turning step $1139 (16-bit ADC, wrapping), the display frame and the
// carried hero. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE695_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(spinning) {
    const uint32_t at = kf_.entry_addr;
    charge<0x20, 0xD0>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE818);                                         // JSR $E818
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BFE6B0, at);                                        // BNE $E6B0
    }
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8F1);                                         // JSR $E8F1
    charge<0xA6, 0xBD, 0x18, 0x7D, 0x9D, 0x20>(cpu, kf_);
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kTurnStep)));                 // LDA $1139,X
    kit_clc(cpu);                                                             // CLC
    kit_adc16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kAim)));                      // ADC $1491,X
    kit_wr16(cpu, kit_abs_x(cpu, kAim), cpu->a);                              // STA $1491,X
    KIT_EFFECT_JSR(lbl::CODE_BFE770);                                         // JSR $E770
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE75B);                                         // JSR $E75B
    charge<0x6B>(cpu, kf_);
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_BFE695_ns

int CODE_BFE695_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE695_M0X0", 0xBFE695, CODE_BFE695_ns::spinning); }
