// Step-script boss, animation request with contact: the contact test
// CODE_BFC6EE (carry not used), then it runs on into CODE_B6EA7F, handing
// over its entry frame.
//
// Described by its steps without block addresses: it yields only at its
// entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they reach CODE_B6EA7F exactly.
//
// precision: effect
//
//   $B6:EA7B  22 EE C6 BF  JSL $BF:C6EE
#include "recomp_labels.h"
#include "boss_iii_steps.h"

namespace CODE_B6EA7B_ns {

KIT_EFFECT_BODY(request_contact) {
    B3_JSL(lbl::CODE_BFC6EE);
    B3_FALL_INTO(lbl::CODE_B6EA7F);
}

} // namespace CODE_B6EA7B_ns

int CODE_B6EA7B_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B6EA7B_M0X0", 0xB6EA7B, CODE_B6EA7B_ns::request_contact);
}
