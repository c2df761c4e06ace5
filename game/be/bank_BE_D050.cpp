// Spawns a sprite with a graphics block from the init script $B5:8971
// (CODE_B5802F); a failed spawn is not looked at.
//
// precision: effect
#include "anim_switch_callback.h"

namespace bank_BE_D050_ns {

using namespace wram;

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA0, 0x22}));
    kit_ldy16(cpu, 0x8971);                 // LDY #$8971
    KIT_EFFECT_JSL(lbl::CODE_B5802F);       // JSL $B5:802F
    return anim_switch::done(cpu, kf_);
}

} // namespace bank_BE_D050_ns

int bank_BE_D050_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_D050_M0X0", 0xBED050, bank_BE_D050_ns::body);
}
