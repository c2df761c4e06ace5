// Empty routine: a lone RTS, the end of CODE_BCB019.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:B029  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB029_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB029_ns

int CODE_BCB029_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB029_M0X0", 0xBCB029, CODE_BCB029_ns::body); }
