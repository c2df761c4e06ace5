// Step-script boss, controller request: the controller's $145D goes into its
// own $0C35 and into the word $1E0F, the sub-state moves on by one; RTL
// without an animation tick.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// reach CODE_B6EAA6 exactly.
//
// precision: effect
//
//   $B6:EA94  A6 82        LDX $82
//   $B6:EA96  BC ED 0D     LDY $0DED,X
//   $B6:EA99  B9 5D 14     LDA $145D,Y
//   $B6:EA9C  99 35 0C     STA $0C35,Y
//   $B6:EA9F  8D 0F 1E     STA $1E0F
//   $B6:EAA2  FE 2D 15     INC $152D,X
//   $B6:EAA5  6B           RTL
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EA94_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(controller_request) {
    const uint32_t e = kf_.entry_addr;
    ldx_dp(cpu, e, kCur);
    ldy_x(cpu, e, kCtrl);
    lda_y(cpu, e, kW145D);
    sta_y(cpu, e, kW0C35);
    sta_abs(cpu, e, wram::CameraZoneOffset); // $1E0F
    inc_x(cpu, e, kSubState);
    B3_RTL();
}

} // namespace CODE_B6EA94_ns

int CODE_B6EA94_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EA94_M0X0", 0xB6EA94, CODE_B6EA94_ns::controller_request);
}
