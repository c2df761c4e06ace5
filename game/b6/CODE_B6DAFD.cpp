// Animation-only state of the boss: the hero-distance probe CODE_B6FB74, then
// the long jump to Anim_Advance, whose return ends the frame.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $B6:DAFD  20 74 FB     JSR $FB74
//   $B6:DB00  5C E1 80 BE  JML $BE:80E1
#include "recomp_labels.h"

namespace CODE_B6DAFD_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_B6FB74);  // JSR $FB74
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x5C)); KIT_JML(lbl::Anim_Advance, e);  // JML $BE:80E1
}

} // namespace CODE_B6DAFD_ns

int CODE_B6DAFD_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6DAFD_M0X0", 0xB6DAFD, CODE_B6DAFD_ns::body); }
