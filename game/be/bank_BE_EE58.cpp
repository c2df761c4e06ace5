// Boss script callback: the x position's fraction word $0DB9,X = 0, then a
// long jump into CODE_BEA8CF, which toggles the horizontal flip (bit 14 of
// $0C69,X) and returns. It ends there and does not run on into
// bank_BE_EE5F, which follows it.
//
// precision: effect
#include "callbacks_iv_steps.h"
#include "wram/sprite_physics.h"

namespace bank_BE_EE58_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t at = kf_.entry_addr;
    callbacks_iv::store_x(cpu, at, wram::SpriteXFraction, 0);  // STZ $0DB9,X
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_BEA8CF, at);                             // JML $BE:A8CF
}

} // namespace bank_BE_EE58_ns

int bank_BE_EE58_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EE58_M0X0", 0xBEEE58, bank_BE_EE58_ns::body);
}
