// Steps SelectedEffectNumber ($1B3D) down by one: 0 becomes $76 ($77 values).
// A = the stored value. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:AD85  AD 3D 1B     LDA $1B3D
//   $BC:AD88  D0 03        BNE $AD8D
//   $BC:AD8A  A9 77 00     LDA #$0077
//   $BC:AD8D  3A           DEC A
//   $BC:AD8E  8D 3D 1B     STA $1B3D
//   $BC:AD91  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAD85_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3D)));  // LDA $1B3D
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_step;  // BNE $AD8D
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0077);  // LDA #$0077
L_step:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x3A)); kit_dec_a16(cpu);  // DEC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x1B3D), cpu->a);  // STA $1B3D
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAD85_ns

int CODE_BCAD85_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAD85_M0X0", 0xBCAD85, CODE_BCAD85_ns::body); }
