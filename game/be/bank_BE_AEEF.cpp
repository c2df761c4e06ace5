// Spawns two sprites (CODE_B5801C) from the init scripts $B5:868B, then
// $B5:869F, the second whatever became of the first.
//
// precision: effect
#include "anim_switch_callback.h"

namespace bank_BE_AEEF_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x868B);            // LDY #$868B
    KIT_EFFECT_JSL(lbl::CODE_B5801C);       // JSL (spawn; the carry is not looked at)
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x869F);            // LDY #$869F
    KIT_EFFECT_JSL(lbl::CODE_B5801C);       // JSL (spawn; the carry is not looked at)
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_AEEF_ns

int bank_BE_AEEF_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_AEEF_M0X0", 0xBEAEEF, bank_BE_AEEF_ns::body);
}
