// Step-script boss, delay with contact: the contact test CODE_BFC6EE (carry
// not used); the controller's $11D5 counts down and, when it goes negative,
// the boss's sub-state becomes 2; the long jump to Anim_Advance.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6EA7B exactly.
//
// precision: effect
//
//   $B6:EA63  22 EE C6 BF  JSL $BF:C6EE
//   $B6:EA67  A4 82        LDY $82
//   $B6:EA69  BE ED 0D     LDX $0DED,Y
//   $B6:EA6C  DE D5 11     DEC $11D5,X
//   $B6:EA6F  10 06        BPL $EA77
//   $B6:EA71  A9 02 00     LDA #$0002
//   $B6:EA74  99 2D 15     STA $152D,Y
//   $B6:EA77  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EA63_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(delay_contact) {
    const uint32_t e = kf_.entry_addr;
    B3_JSL(lbl::CODE_BFC6EE);
    ldy_dp(cpu, e, kCur);
    ldx_y(cpu, e, kCtrl);
    dec_x(cpu, e, kW11D5);
    if (!branch(cpu, e, !cpu->flag_n)) {
        lda_imm(cpu, e, 0x0002);
        sta_y(cpu, e, kSubState);
    }
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6EA63_ns

int CODE_B6EA63_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EA63_M0X0", 0xB6EA63, CODE_B6EA63_ns::delay_contact);
}
