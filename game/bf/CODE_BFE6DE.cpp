// Barrel cannon swinging state: on a fire request or a newly pressed fire
// button (CODE_BFE818) it branches into the fire trigger CODE_BFE6B0;
// otherwise the travel step and one turning step toward the high byte of
// $14C5 (CODE_BFE7D6), the display frame and the carried hero. On arrival
// the travel start (CODE_BFE73A), the two direction bytes exchanged, state
// 11 with a frame timer of 4 and the camera offset (CODE_BFE44C). RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE6DE_ns {

using namespace barrel_cannon;

KIT_EFFECT_BODY(swinging) {
    const uint32_t at = kf_.entry_addr;
    charge<0x20, 0xD0>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE818);                                         // JSR $E818
    if (!cpu->flag_z) {
        kit_charge_branch(cpu, at);
        KIT_JMP(lbl::CODE_BFE6B0, at);                                        // BNE $E6B0
    }
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE8F1);                                         // JSR $E8F1
    charge<0x20, 0xB0>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE7D6);                                         // JSR $E7D6
    const bool arrived = cpu->flag_c;
    if (arrived) kit_charge_branch(cpu, at);
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE770);                                         // JSR $E770
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE75B);                                         // JSR $E75B
    if (!arrived) {
        charge<0x6B>(cpu, kf_);
        KIT_RTL(at);                                                          // RTL
    }
    charge<0x20>(cpu, kf_);
    KIT_EFFECT_JSR(lbl::CODE_BFE73A);                                         // JSR $E73A
    charge<0xBD, 0xEB, 0x9D, 0xA9, 0x9D, 0xA9, 0x9D, 0x20>(cpu, kf_);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x(cpu, kDirections)));               // LDA $14C5,X
    kit_xba(cpu);                                                             // XBA
    kit_wr16(cpu, kit_abs_x(cpu, kDirections), cpu->a);                       // STA $14C5,X
    kit_lda16(cpu, 0x000B);                                                   // LDA #$000B
    kit_wr16(cpu, kit_abs_x(cpu, kState), cpu->a);                            // STA $1029,X
    kit_lda16(cpu, 0x0004);                                                   // LDA #$0004
    kit_wr16(cpu, kit_abs_x(cpu, kTimer), cpu->a);                            // STA $14F9,X
    KIT_EFFECT_JSR(lbl::CODE_BFE44C);                                         // JSR $E44C
    charge<0x6B>(cpu, kf_);
    KIT_RTL(at);                                                              // RTL
}

} // namespace CODE_BFE6DE_ns

int CODE_BFE6DE_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE6DE_M0X0", 0xBFE6DE, CODE_BFE6DE_ns::swinging); }
