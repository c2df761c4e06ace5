// Steps SelectedSongNumber ($1B3F) down by one: 0 becomes $1A ($1B values). A
// = the stored value. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:AD92  AD 3F 1B     LDA $1B3F
//   $BC:AD95  D0 03        BNE $AD9A
//   $BC:AD97  A9 1B 00     LDA #$001B
//   $BC:AD9A  3A           DEC A
//   $BC:AD9B  8D 3F 1B     STA $1B3F
//   $BC:AD9E  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAD92_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3F)));  // LDA $1B3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_step;  // BNE $AD9A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x001B);  // LDA #$001B
L_step:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x3A)); kit_dec_a16(cpu);  // DEC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x1B3F), cpu->a);  // STA $1B3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAD92_ns

int CODE_BCAD92_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAD92_M0X0", 0xBCAD92, CODE_BCAD92_ns::body); }
