// Standing state of the boss: the hero-distance probe, the facing from the
// horizontal speed (CODE_B6DBE7), the animation step, then the hit handler
// CODE_B6DB36 with X = CurrentSpriteSlot. RTL.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $B6:DB04  20 74 FB     JSR $FB74
//   $B6:DB07  20 E7 DB     JSR $DBE7
//   $B6:DB0A  22 E1 80 BE  JSL $BE:80E1
//   $B6:DB0E  A6 82        LDX $82
//   $B6:DB10  20 36 DB     JSR $DB36
//   $B6:DB13  6B           RTL
#include "recomp_labels.h"

namespace CODE_B6DB04_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_B6FB74);  // JSR $FB74
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_B6DBE7);  // JSR $DBE7
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Anim_Advance);  // JSL $BE:80E1
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_B6DB36);  // JSR $DB36
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_B6DB04_ns

int CODE_B6DB04_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6DB04_M0X0", 0xB6DB04, CODE_B6DB04_ns::body); }
