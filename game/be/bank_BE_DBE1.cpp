// Projectile: a long jump into the launcher CODE_B695CB, whose RTL returns
// to this callback's caller (a sprite from $B5:8CED with X speed $0300 in
// the direction the launcher faces).
//
// precision: effect
#include "anim_family_callback.h"

namespace bank_BE_DBE1_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x5C}));
    KIT_JML(lbl::CODE_B695CB, kf_.entry_addr);  // JML $B6:95CB
}

} // namespace bank_BE_DBE1_ns

int bank_BE_DBE1_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_DBE1_M0X0", 0xBEDBE1, bank_BE_DBE1_ns::body);
}
