// Flip toggle of the positioning mode: on a new press of Select ($0504 bit 13)
// the horizontal flip (bit 14 of $0C69) of the sprite in CurrentSpriteSlot is
// toggled; otherwise A = 0 and X is kept. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 1 byte before the next label ($BC:B5B8), which stays unlisted.
//
// precision: effect
//
//   $BC:B5A3  AD 04 05     LDA $0504
//   $BC:B5A6  29 00 20     AND #$2000
//   $BC:B5A9  F0 0B        BEQ $B5B6
//   $BC:B5AB  A6 82        LDX $82
//   $BC:B5AD  BD 69 0C     LDA $0C69,X
//   $BC:B5B0  49 00 40     EOR #$4000
//   $BC:B5B3  9D 69 0C     STA $0C69,X
//   $BC:B5B6  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB5A3_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));  // LDA $0504
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x2000);  // AND #$2000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $B5B6
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0C69)));  // LDA $0C69,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x49)); kit_eor16(cpu, 0x4000);  // EOR #$4000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);  // STA $0C69,X
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB5A3_ns

int CODE_BCB5A3_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB5A3_M0X0", 0xBCB5A3, CODE_BCB5A3_ns::body); }
