// Span editor: on a new press of R ($0504 bit 4) CameraSpanIndex steps forward
// by one unless the next record (X + 8 from CODE_BCB041, through the data
// bank) is the end record $FFFF; then it falls into CODE_BCB040, which
// returns.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:B02A  AD 04 05     LDA $0504
//   $BC:B02D  29 10 00     AND #$0010
//   $BC:B030  F0 0E        BEQ $B040
//   $BC:B032  20 41 B0     JSR $B041
//   $BC:B035  BD 08 00     LDA $0008,X
//   $BC:B038  C9 FF FF     CMP #$FFFF
//   $BC:B03B  F0 03        BEQ $B040
//   $BC:B03D  EE F9 1A     INC $1AF9
#include "recomp_labels.h"

namespace CODE_BCB02A_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0504)));  // LDA $0504
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0010);  // AND #$0010
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_out;  // BEQ $B040
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB041);  // JSR $B041
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0008)));  // LDA $0008,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0xFFFF);  // CMP #$FFFF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_out;  // BEQ $B040
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xEE)); kit_inc16(cpu, kit_abs(cpu, 0x1AF9));  // INC $1AF9
L_out:;
    KIT_JMP(lbl::CODE_BCB040, e);  // falls into CODE_BCB040
}

} // namespace CODE_BCB02A_ns

int CODE_BCB02A_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB02A_M0X0", 0xBCB02A, CODE_BCB02A_ns::body); }
