// Deferred sound: while the window test (CODE_BDF7D0) finds the sprite
// inside the window around the camera, dp $FC = $8033 (pending, effect
// $33), replacing any request still pending; outside it changes nothing.
//
// precision: effect
#include "anim_family_callback.h"
#include "wram/level_frame.h"

namespace CODE_BEE33D_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    ANIM_FAMILY_JSL(lbl::CODE_BDF7D0);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB0}));
    if (cpu->flag_c) {                                                 // BCS: outside
        kit_charge_branch(cpu, at);
        return anim_switch::done(cpu, kf_);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA9, 0x85}));
    kit_lda16(cpu, 0x8033);                                            // LDA #$8033
    kit_wr16(cpu, kit_dp_c(cpu, at, QueuedSoundRequest), cpu->a);      // STA $FC
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEE33D_ns

int CODE_BEE33D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEE33D_M0X0", 0xBEE33D, CODE_BEE33D_ns::body);
}
