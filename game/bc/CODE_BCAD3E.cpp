// Empty routine: a lone RTS, called first by CODE_BCAD53.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 20 bytes before the next label ($BC:AD53), which stay unlisted.
//
// precision: effect
//
//   $BC:AD3E  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAD3E_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAD3E_ns

int CODE_BCAD3E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAD3E_M0X0", 0xBCAD3E, CODE_BCAD3E_ns::body); }
