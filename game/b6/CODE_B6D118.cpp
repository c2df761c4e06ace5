// The lone RTL that ends the colour-ramp dispatch while it is idle and its finishing state.
//
// Described by its steps without block addresses: it yields only at its entry, holds the yield
// barrier while it runs and calls by the kit's rule (effect form). The bytes below are
// reconstructed from the steps for the interpreter's runs; the next label ($B6:D119) fixes their
// length.
//
// precision: effect
//
//   $B6:D118  6B           RTL
#include "recomp_labels.h"
#include "minigame_ii_steps.h"

namespace CODE_B6D118_ns {

using namespace minigame_ii;

KIT_EFFECT_BODY(body) {
    MG_RTL();
}

} // namespace CODE_B6D118_ns

int CODE_B6D118_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D118_M0X0", 0xB6D118, CODE_B6D118_ns::body); }
