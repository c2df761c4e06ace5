// Position handler of the positioning mode: the x word $0B19 of the sprite in
// CurrentSpriteSlot minus the step word $1E3F; a difference with bit 15 set
// stores 0. X = the slot, A = the difference. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:B654  A6 82        LDX $82
//   $BC:B656  BD 19 0B     LDA $0B19,X
//   $BC:B659  38           SEC
//   $BC:B65A  ED 3F 1E     SBC $1E3F
//   $BC:B65D  10 04        BPL $B663
//   $BC:B65F  9E 19 0B     STZ $0B19,X
//   $BC:B662  60           RTS
//   $BC:B663  9D 19 0B     STA $0B19,X
//   $BC:B666  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB654_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0B19)));  // LDA $0B19,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));  // SBC $1E3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_store;  // BPL $B663
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), 0);  // STZ $0B19,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_store:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);  // STA $0B19,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB654_ns

int CODE_BCB654_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB654_M0X0", 0xBCB654, CODE_BCB654_ns::body); }
