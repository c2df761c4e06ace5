// Position handler of the positioning mode: the y word $0BC1 of the sprite in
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
//   $BC:B641  A6 82        LDX $82
//   $BC:B643  BD C1 0B     LDA $0BC1,X
//   $BC:B646  38           SEC
//   $BC:B647  ED 3F 1E     SBC $1E3F
//   $BC:B64A  10 04        BPL $B650
//   $BC:B64C  9E C1 0B     STZ $0BC1,X
//   $BC:B64F  60           RTS
//   $BC:B650  9D C1 0B     STA $0BC1,X
//   $BC:B653  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB641_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0BC1)));  // LDA $0BC1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));  // SBC $1E3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_store;  // BPL $B650
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), 0);  // STZ $0BC1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_store:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);  // STA $0BC1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB641_ns

int CODE_BCB641_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB641_M0X0", 0xBCB641, CODE_BCB641_ns::body); }
