// Script callback: a screen shake of amplitude $0200 (positive, so not
// negated) by a long jump into CODE_BE96FA: ScreenShakeAmplitude = $0200,
// ScreenShakePhase = 0.
//
// precision: effect
#include "callbacks_iv_steps.h"

namespace bank_BE_EF0E_ns {

KIT_EFFECT_BODY(body) {
    return callbacks_iv::jump<lbl::CODE_BE96FA>(cpu, kf_, 0x0200);  // LDA #$0200; JML $BE:96FA
}

} // namespace bank_BE_EF0E_ns

int bank_BE_EF0E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "bank_BE_EF0E_M0X0", 0xBEEF0E, bank_BE_EF0E_ns::body);
}
