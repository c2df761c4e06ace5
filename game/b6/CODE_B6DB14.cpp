// Airborne state of the boss: the hero-distance probe, the hit handler, the
// shared movement routine $152D, the facing from the horizontal speed and the
// animation step; when bit 0 of $12A5 (on the ground) is set the state word
// $1029 steps back by one. RTL.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $B6:DB14  20 74 FB     JSR $FB74
//   $B6:DB17  20 36 DB     JSR $DB36
//   $B6:DB1A  A6 82        LDX $82
//   $B6:DB1C  BD 2D 15     LDA $152D,X
//   $B6:DB1F  22 75 F1 BF  JSL $BF:F175
//   $B6:DB23  20 E7 DB     JSR $DBE7
//   $B6:DB26  22 E1 80 BE  JSL $BE:80E1
//   $B6:DB2A  A6 82        LDX $82
//   $B6:DB2C  BD A5 12     LDA $12A5,X
//   $B6:DB2F  4A           LSR A
//   $B6:DB30  90 03        BCC $DB35
//   $B6:DB32  DE 29 10     DEC $1029,X
//   $B6:DB35  6B           RTL
#include "recomp_labels.h"

namespace CODE_B6DB14_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_B6FB74);  // JSR $FB74
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_B6DB36);  // JSR $DB36
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x152D)));  // LDA $152D,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Player_CallStateRoutine_Far);  // JSL $BF:F175
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_B6DBE7);  // JSR $DBE7
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Anim_Advance);  // JSL $BE:80E1
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x12A5)));  // LDA $12A5,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x90)); if (kit_branch(cpu, e, !cpu->flag_c)) goto L_done;  // BCC $DB35
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDE)); kit_dec16(cpu, kit_abs_x(cpu, 0x1029));  // DEC $1029,X
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_B6DB14_ns

int CODE_B6DB14_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6DB14_M0X0", 0xB6DB14, CODE_B6DB14_ns::body); }
