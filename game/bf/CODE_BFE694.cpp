// Barrel cannon idle state: a single RTL; the barrel stays as it is until
// other code changes its state word.
//
// Described by its steps without block addresses: it yields only at its
// entry and its cycles are those of the instructions the steps name.
//
// precision: effect
#include "barrel_cannon.h"

namespace CODE_BFE694_ns {

KIT_EFFECT_BODY(idle) {
    barrel_cannon::charge<0x6B>(cpu, kf_);
    KIT_RTL(kf_.entry_addr);                                                  // RTL
}

} // namespace CODE_BFE694_ns

int CODE_BFE694_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BFE694_M0X0", 0xBFE694, CODE_BFE694_ns::idle); }
