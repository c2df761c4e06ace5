// Steps SelectedEffectNumber ($1B3D) up by one: $76 becomes 0 ($77 values). A
// = the stored value. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:AD9F  AD 3D 1B     LDA $1B3D
//   $BC:ADA2  1A           INC A
//   $BC:ADA3  C9 77 00     CMP #$0077
//   $BC:ADA6  D0 03        BNE $ADAB
//   $BC:ADA8  A9 00 00     LDA #$0000
//   $BC:ADAB  8D 3D 1B     STA $1B3D
//   $BC:ADAE  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAD9F_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3D)));  // LDA $1B3D
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x1A)); kit_inc_a16(cpu);  // INC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x0077);  // CMP #$0077
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_store;  // BNE $ADAB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0000);  // LDA #$0000
L_store:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x1B3D), cpu->a);  // STA $1B3D
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAD9F_ns

int CODE_BCAD9F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAD9F_M0X0", 0xBCAD9F, CODE_BCAD9F_ns::body); }
