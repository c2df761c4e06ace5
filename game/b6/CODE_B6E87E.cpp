// Step-script boss, lead-in: clears the boss's x fraction $0DB9, moves the
// sub-state on by one and starts animation $1A6 by the long jump to
// Anim_Start.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// reach CODE_B6E88C exactly.
//
// precision: effect
//
//   $B6:E87E  BB           TYX
//   $B6:E87F  9E B9 0D     STZ $0DB9,X
//   $B6:E882  FE 2D 15     INC $152D,X
//   $B6:E885  A9 A6 01     LDA #$01A6
//   $B6:E888  5C AF 80 BE  JML $BE:80AF
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E87E_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(lead_in) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    stz_x(cpu, e, kXFrac);
    inc_x(cpu, e, kSubState);
    lda_imm(cpu, e, 0x01A6);
    B3_JML(lbl::Anim_Start);
}

} // namespace CODE_B6E87E_ns

int CODE_B6E87E_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E87E_M0X0", 0xB6E87E, CODE_B6E87E_ns::lead_in);
}
