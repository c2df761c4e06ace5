// Long entry of the cursor drawer: JSR CODE_BCB392, RTL. The HUD pass calls it
// with X = the packed screen position of the marked sprite and Y =
// OamWritePointer, and stores the returned Y.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:B38E  20 92 B3     JSR $B392
//   $BC:B391  6B           RTL
#include "recomp_labels.h"

namespace CODE_BCB38E_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB392);  // JSR $B392
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_BCB38E_ns

int CODE_BCB38E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB38E_M0X0", 0xBCB38E, CODE_BCB38E_ns::body); }
