// Step-script boss, delay: the controller's $11D5 counts down and, when it
// goes negative, the boss's sub-state becomes 2; the long jump to
// Anim_Advance.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// reach the step records at $B6:EB45 exactly.
//
// precision: effect
//
//   $B6:EB31  A4 82        LDY $82
//   $B6:EB33  BE ED 0D     LDX $0DED,Y
//   $B6:EB36  DE D5 11     DEC $11D5,X
//   $B6:EB39  10 06        BPL $EB41
//   $B6:EB3B  A9 02 00     LDA #$0002
//   $B6:EB3E  99 2D 15     STA $152D,Y
//   $B6:EB41  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EB31_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(delay) {
    const uint32_t e = kf_.entry_addr;
    ldy_dp(cpu, e, kCur);
    ldx_y(cpu, e, kCtrl);
    dec_x(cpu, e, kW11D5);
    if (!branch(cpu, e, !cpu->flag_n)) {
        lda_imm(cpu, e, 0x0002);
        sta_y(cpu, e, kSubState);
    }
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6EB31_ns

int CODE_B6EB31_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EB31_M0X0", 0xB6EB31, CODE_B6EB31_ns::delay);
}
