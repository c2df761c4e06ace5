// Boss script callback: animation $01A6 replaces the running one, by a long
// jump into Anim_Start, whose RTL returns.
//
// precision: effect
#include "callbacks_iv_steps.h"

namespace bank_BE_EE5F_ns {

KIT_EFFECT_BODY(body) {
    return callbacks_iv::jump<lbl::Anim_Start>(cpu, kf_, 0x01A6);  // LDA #$01A6; JML $BE:80AF
}

} // namespace bank_BE_EE5F_ns

int bank_BE_EE5F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EE5F_M0X0", 0xBEEE5F, bank_BE_EE5F_ns::body);
}
