// Animal-buddy token collected at once: X = Y (the slot the dispatcher
// left), state word 0, then the collection CODE_B683D2, which leaves it 1.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "buddy_token.h"

namespace CODE_B6856D_ns {

using namespace buddy_token;

KIT_EFFECT_BODY(collect_now) {
    charge<0xBB, 0x9E, 0x80>(cpu, kf_);
    kit_tyx16(cpu);                                                         // TYX
    kit_wr16(cpu, kit_abs_x(cpu, kState), 0);                               // STZ $1029,X
    KIT_JMP(lbl::CODE_B683D2, kf_.entry_addr);                              // BRA $83D2
}

} // namespace CODE_B6856D_ns

int CODE_B6856D_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6856D_M0X0", 0xB6856D, CODE_B6856D_ns::collect_now); }
