// A lone RTL, between the item y-offset tables and the element list builder's
// data; entered only through its dispatch-table row.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs: the routine is its one instruction.
//
// precision: effect
//
//   $B8:C0DE  6B           RTL
#include "recomp_labels.h"

namespace CODE_B8C0DE_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_B8C0DE_ns

int CODE_B8C0DE_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B8C0DE_M0X0", 0xB8C0DE, CODE_B8C0DE_ns::body); }
