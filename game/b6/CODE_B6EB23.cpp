// Step-script boss, camera lock: sub-state 2 (Y = the boss's slot on
// entry), the horizontal camera range fixed at the camera x (CODE_B6FC74),
// and the long jump to Anim_Advance.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6EB31 exactly.
//
// precision: effect
//
//   $B6:EB23  A9 02 00     LDA #$0002
//   $B6:EB26  99 2D 15     STA $152D,Y
//   $B6:EB29  22 74 FC B6  JSL $B6:FC74
//   $B6:EB2D  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EB23_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(camera_lock) {
    const uint32_t e = kf_.entry_addr;
    lda_imm(cpu, e, 0x0002);
    sta_y(cpu, e, kSubState);
    B3_JSL(lbl::CODE_B6FC74);
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6EB23_ns

int CODE_B6EB23_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EB23_M0X0", 0xB6EB23, CODE_B6EB23_ns::camera_lock);
}
