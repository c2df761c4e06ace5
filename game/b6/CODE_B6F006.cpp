// Boss run step with snap: CODE_B6F012, and when it reports the target x
// reached or passed (carry set) x $0B19 = BossTargetX $0FC1. RTS with the
// carry and X = CurrentSpriteSlot.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6F012 exactly.
//
// precision: effect
//
//   $B6:F006  20 12 F0     JSR $F012
//   $B6:F009  90 06        BCC $F011
//   $B6:F00B  BD C1 0F     LDA $0FC1,X
//   $B6:F00E  9D 19 0B     STA $0B19,X
//   $B6:F011  60           RTS
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6F006_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(run_step) {
    const uint32_t e = kf_.entry_addr;
    B3_JSR(lbl::CODE_B6F012);
    if (!branch(cpu, e, !cpu->flag_c)) {
        lda_x(cpu, e, kTargetX);
        sta_x(cpu, e, kX);
    }
    B3_RTS();
}

} // namespace CODE_B6F006_ns

int CODE_B6F006_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6F006_M0X0", 0xB6F006, CODE_B6F006_ns::run_step);
}
