// Far entry of the X-speed approach with the sprite's own rate index: Y = the
// slot in CurrentSpriteSlot, A = its SpriteXRateIndex word, then straight on
// into CODE_BFB191, whose RTL ends the long call.
//
// Bytes reconstructed from the routine's steps.
//
// precision: effect
//
//   $BF:B18C  A4 82        LDY $82
//   $BF:B18E  B9 D5 11     LDA $11D5,Y
#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_physics.h"

namespace CODE_BFB18C_ns {

KIT_EFFECT_BODY(own_rate) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xA4, 0xB9}));
    kit_charge_dp(cpu, kf_.entry_addr);
    kit_ldy16(cpu, kit_rd16(cpu, kit_dp(cpu, wram::CurrentSpriteSlot)));      // LDY $82
    kit_charge_page_cross(cpu, kf_.entry_addr, wram::SpriteXRateIndex, cpu->y);
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y(cpu, wram::SpriteXRateIndex)));    // LDA $11D5,Y
    KIT_JMP(lbl::CODE_BFB191, 0xBFB18E);                                       // falls into CODE_BFB191
}

} // namespace CODE_BFB18C_ns

int CODE_BFB18C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFB18C_M0X0", 0xBFB18C, CODE_BFB18C_ns::own_rate);
}
