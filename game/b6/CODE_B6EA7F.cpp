// Step-script boss, animation request: when the controller's $10D1 holds an
// animation number it is cleared and the boss starts that animation
// (Anim_Start); every frame ends with the long jump to Anim_Advance.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6EA94 exactly.
//
// precision: effect
//
//   $B6:EA7F  A4 82        LDY $82
//   $B6:EA81  BE ED 0D     LDX $0DED,Y
//   $B6:EA84  BD D1 10     LDA $10D1,X
//   $B6:EA87  F0 07        BEQ $EA90
//   $B6:EA89  9E D1 10     STZ $10D1,X
//   $B6:EA8C  22 AF 80 BE  JSL $BE:80AF
//   $B6:EA90  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EA7F_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(request) {
    const uint32_t e = kf_.entry_addr;
    ldy_dp(cpu, e, kCur);
    ldx_y(cpu, e, kCtrl);
    lda_x(cpu, e, kAnimNumber);
    if (!branch(cpu, e, cpu->flag_z)) {
        stz_x(cpu, e, kAnimNumber);
        B3_JSL(lbl::Anim_Start);
    }
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6EA7F_ns

int CODE_B6EA7F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EA7F_M0X0", 0xB6EA7F, CODE_B6EA7F_ns::request);
}
