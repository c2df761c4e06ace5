// Empty routine: a lone RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 17 bytes before the next label ($BC:AD3E), which stay unlisted.
//
// precision: effect
//
//   $BC:AD2C  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAD2C_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAD2C_ns

int CODE_BCAD2C_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAD2C_M0X0", 0xBCAD2C, CODE_BCAD2C_ns::body); }
