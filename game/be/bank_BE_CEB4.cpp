// Emits the next object of the current sprite's spawn list (CODE_B6BB0C).
//
// precision: effect
#include "anim_switch_callback.h"

namespace bank_BE_CEB4_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::CODE_B6BB0C);           // JSL $B6:BB0C
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_CEB4_ns

int bank_BE_CEB4_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_CEB4_M0X0", 0xBECEB4, bank_BE_CEB4_ns::body);
}
