// Animation $0188 by a tail jump while bit 9 of GameStateFlags is set;
// otherwise nothing changes and the calling script goes on.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/shared.h"

namespace CODE_BEE3BA_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xAD, 0x29, 0xD0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, GameStateFlags)));  // LDA $0579
    kit_and16(cpu, 0x0200);                                        // AND #$0200; BNE
    if (cpu->flag_z) return anim_switch::done(cpu, kf_);
    kit_charge_branch(cpu, at);
    return anim_family::start(cpu, kf_, 0x0188);
}

} // namespace CODE_BEE3BA_ns

int CODE_BEE3BA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE3BA_M0X0", 0xBEE3BA, CODE_BEE3BA_ns::body);
}
