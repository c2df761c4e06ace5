// Step-script boss, opening countdown: counts the boss's $1375 down and, in
// the frame it goes negative, moves the sub-state on by one and reloads
// $1375 with 180. RTL.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// reach CODE_B6E826 exactly.
//
// precision: effect
//
//   $B6:E816  BB           TYX
//   $B6:E817  DE 75 13     DEC $1375,X
//   $B6:E81A  10 09        BPL $E825
//   $B6:E81C  FE 2D 15     INC $152D,X
//   $B6:E81F  A9 B4 00     LDA #$00B4
//   $B6:E822  9D 75 13     STA $1375,X
//   $B6:E825  6B           RTL
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E816_ns {

using namespace boss_iii;

KIT_EFFECT_BODY(countdown) {
    const uint32_t e = kf_.entry_addr;
    tyx(cpu, e);
    dec_x(cpu, e, kW1375);
    if (!branch(cpu, e, !cpu->flag_n)) {
        inc_x(cpu, e, kSubState);
        lda_imm(cpu, e, 0x00B4);
        sta_x(cpu, e, kW1375);
    }
    B3_RTL();
}

} // namespace CODE_B6E816_ns

int CODE_B6E816_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E816_M0X0", 0xB6E816, CODE_B6E816_ns::countdown);
}
