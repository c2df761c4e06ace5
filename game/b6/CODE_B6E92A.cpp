// Step-script boss, hold with contact: the contact test CODE_BFC6EE (carry
// not used) and the long jump to Anim_Advance; the sub-state does not change
// here.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6E932 exactly.
//
// precision: effect
//
//   $B6:E92A  22 EE C6 BF  JSL $BF:C6EE
//   $B6:E92E  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6E92A_ns {

KIT_EFFECT_BODY(hold_contact) {
    B3_JSL(lbl::CODE_BFC6EE);
    B3_JML(lbl::Anim_Advance);
}

} // namespace CODE_B6E92A_ns

int CODE_B6E92A_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6E92A_M0X0", 0xB6E92A, CODE_B6E92A_ns::hold_contact);
}
