// Exit state of the boss: the shared movement routine 100, the animation step,
// then the long jump to CODE_BDF421, which removes the boss once it is outside
// the off-screen window and makes the frame's long return.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $B6:D9F0  A9 64 00     LDA #$0064
//   $B6:D9F3  22 75 F1 BF  JSL $BF:F175
//   $B6:D9F7  22 E1 80 BE  JSL $BE:80E1
//   $B6:D9FB  5C 21 F4 BD  JML $BD:F421
#include "recomp_labels.h"

namespace CODE_B6D9F0_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0064);  // LDA #$0064
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Player_CallStateRoutine_Far);  // JSL $BF:F175
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Anim_Advance);  // JSL $BE:80E1
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x5C)); KIT_JML(lbl::CODE_BDF421, e);  // JML $BD:F421
}

} // namespace CODE_B6D9F0_ns

int CODE_B6D9F0_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6D9F0_M0X0", 0xB6D9F0, CODE_B6D9F0_ns::body); }
