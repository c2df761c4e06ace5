// Facing of the boss from its horizontal speed: X = CurrentSpriteSlot; a speed
// $0E89 of 0 keeps the facing; otherwise bit 14 of $0C69 becomes bit 15 of the
// speed, every other bit kept. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $B6:DBE7  A6 82        LDX $82
//   $B6:DBE9  BD 89 0E     LDA $0E89,X
//   $B6:DBEC  F0 0D        BEQ $DBFB
//   $B6:DBEE  4A           LSR A
//   $B6:DBEF  5D 69 0C     EOR $0C69,X
//   $B6:DBF2  29 00 40     AND #$4000
//   $B6:DBF5  5D 69 0C     EOR $0C69,X
//   $B6:DBF8  9D 69 0C     STA $0C69,X
//   $B6:DBFB  60           RTS
#include "recomp_labels.h"

namespace CODE_B6DBE7_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0E89)));  // LDA $0E89,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $DBFB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x5D)); kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0C69)));  // EOR $0C69,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x4000);  // AND #$4000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x5D)); kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0C69)));  // EOR $0C69,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);  // STA $0C69,X
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_B6DBE7_ns

int CODE_B6DBE7_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6DBE7_M0X0", 0xB6DBE7, CODE_B6DBE7_ns::body); }
