// Spawns a sprite with a graphics block from the init script $B5:85ED
// (CODE_B5804C); a failed spawn is not looked at.
//
// precision: effect
#include "anim_switch_callback.h"

namespace CODE_BEAE9D_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x85ED);            // LDY #$85ED
    KIT_EFFECT_JSL(lbl::CODE_B5804C);       // JSL (spawn; the carry is not looked at)
    return anim_switch::done(cpu, kf_);
}

} // namespace CODE_BEAE9D_ns

int CODE_BEAE9D_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BEAE9D_M0X0", 0xBEAE9D, CODE_BEAE9D_ns::body);
}
