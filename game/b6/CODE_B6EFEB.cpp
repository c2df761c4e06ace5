// Boss dash, sub-state 3 (rest): a lone RTL; nothing moves, animates or is
// tested.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). Its one
// byte is reconstructed from the steps.
//
// precision: effect
//
//   $B6:EFEB  6B           RTL
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EFEB_ns {

KIT_EFFECT_BODY(rest) { B3_RTL(); }

} // namespace CODE_B6EFEB_ns

int CODE_B6EFEB_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EFEB_M0X0", 0xB6EFEB, CODE_B6EFEB_ns::rest);
}
