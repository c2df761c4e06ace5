// Span editor: on a new press of L ($0504 bit 5) CameraSpanIndex steps back by
// one unless it is 0; then it falls into CODE_BCB029, which returns.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:B019  AD 04 05     LDA $0504
//   $BC:B01C  29 20 00     AND #$0020
//   $BC:B01F  F0 08        BEQ $B029
//   $BC:B021  AD F9 1A     LDA $1AF9
//   $BC:B024  F0 03        BEQ $B029
//   $BC:B026  CE F9 1A     DEC $1AF9
#include "recomp_labels.h"

namespace CODE_BCB019_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));  // LDA $0504
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0020);  // AND #$0020
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_out;  // BEQ $B029
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF9)));  // LDA $1AF9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_out;  // BEQ $B029
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xCE)); kit_dec16(cpu, kit_abs(cpu, 0x1AF9));  // DEC $1AF9
L_out:;
    KIT_JMP(lbl::CODE_BCB029, e);  // falls into CODE_BCB029
}

} // namespace CODE_BCB019_ns

int CODE_BCB019_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB019_M0X0", 0xBCB019, CODE_BCB019_ns::body); }
