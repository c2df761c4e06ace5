// Animation-only boss state: Anim_Advance (long call), then the blink step
// CODE_B6DA26 on the slot Anim_Advance leaves in X (carry not used); RTL.
// No state change here.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6F034 exactly.
//
// precision: effect
//
//   $B6:F02C  22 E1 80 BE  JSL $BE:80E1
//   $B6:F030  20 26 DA     JSR $DA26
//   $B6:F033  6B           RTL
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6F02C_ns {

KIT_EFFECT_BODY(animate_blink) {
    B3_JSL(lbl::Anim_Advance);
    B3_JSR(lbl::CODE_B6DA26);
    B3_RTL();
}

} // namespace CODE_B6F02C_ns

int CODE_B6F02C_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F02C_M0X0", 0xB6F02C, CODE_B6F02C_ns::animate_blink);
}
