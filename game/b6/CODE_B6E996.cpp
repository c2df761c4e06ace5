// Step-script boss, fall: the contact test CODE_BFC6EE (carry not used);
// the boss's y speed drops by the controller's gravity word $0F8D (16-bit,
// no limit); the terrain collision CODE_BFFB78 moves and lands it; the long
// jump to Anim_Advance. The sub-state does not change here.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6E9B1 exactly.
//
// precision: effect
//
//   $B6:E996  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E99A  A6 82        LDX $82
//   $B6:E99C  BC ED 0D     LDY $0DED,X
//   $B6:E99F  BD F1 0E     LDA $0EF1,X
//   $B6:E9A2  38           SEC
//   $B6:E9A3  F9 8D 0F     SBC $0F8D,Y
//   $B6:E9A6  9D F1 0E     STA $0EF1,X
//   $B6:E9A9  22 78 FB BF  JSL $BF:FB78
//   $B6:E9AD  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E996_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(fall) {
    const uint32_t e = kf_.entry_addr;
    B3_JSL(lbl::CODE_BFC6EE);
    ldx_dp(cpu, e, kCur);
    ldy_x(cpu, e, kCtrl);
    lda_x(cpu, e, kYSpeed);
    sec(cpu, e);
    sbc_y(cpu, e, kYTarget);
    sta_x(cpu, e, kYSpeed);
    B3_JSL(lbl::CODE_BFFB78);
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6E996_ns

int CODE_B6E996_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E996_M0X0", 0xB6E996, CODE_B6E996_ns::fall);
}
