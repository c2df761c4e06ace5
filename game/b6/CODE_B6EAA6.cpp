// Step-script boss, animation only: the long jump to Anim_Advance; the
// sub-state changes from outside.
//
// Described by its steps without block addresses: it yields only at its
// entry and holds the yield barrier while it runs (effect form). The bytes
// below are reconstructed from the steps for the interpreter's runs; they
// reach CODE_B6EAAA exactly.
//
// precision: effect
//
//   $B6:EAA6  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EAA6_ns {

KIT_EFFECT_BODY(animate) { B3_JML(lbl::Anim_Advance); }

} // namespace CODE_B6EAA6_ns

int CODE_B6EAA6_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EAA6_M0X0", 0xB6EAA6, CODE_B6EAA6_ns::animate);
}
