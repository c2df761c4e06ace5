// Target speed of the boss from a speed magnitude (A, X = the boss slot): the
// magnitude, negated when the boss faces toward smaller x (bit 14 of $0C69,X),
// goes to the target horizontal speed $0F25,X. RTL.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $B6:DAF0  3C 69 0C     BIT $0C69,X
//   $B6:DAF3  50 04        BVC $DAF9
//   $B6:DAF5  49 FF FF     EOR #$FFFF
//   $B6:DAF8  1A           INC A
//   $B6:DAF9  9D 25 0F     STA $0F25,X
//   $B6:DAFC  6B           RTL
#include "recomp_labels.h"

namespace CODE_B6DAF0_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x3C)); kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0C69)));  // BIT $0C69,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x50)); if (kit_branch(cpu, e, !cpu->flag_v)) goto L_store;  // BVC $DAF9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x49)); kit_eor16(cpu, 0xFFFF);  // EOR #$FFFF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x1A)); kit_inc_a16(cpu);  // INC A
L_store:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0F25), cpu->a);  // STA $0F25,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_B6DAF0_ns

int CODE_B6DAF0_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6DAF0_M0X0", 0xB6DAF0, CODE_B6DAF0_ns::body); }
