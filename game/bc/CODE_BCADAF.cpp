// Steps SelectedSongNumber ($1B3F) up by one: $1A becomes 0 ($1B values). A =
// the stored value. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:ADAF  AD 3F 1B     LDA $1B3F
//   $BC:ADB2  1A           INC A
//   $BC:ADB3  C9 1B 00     CMP #$001B
//   $BC:ADB6  D0 03        BNE $ADBB
//   $BC:ADB8  A9 00 00     LDA #$0000
//   $BC:ADBB  8D 3F 1B     STA $1B3F
//   $BC:ADBE  60           RTS
#include "recomp_labels.h"

namespace CODE_BCADAF_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3F)));  // LDA $1B3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x1A)); kit_inc_a16(cpu);  // INC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x001B);  // CMP #$001B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_store;  // BNE $ADBB
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0000);  // LDA #$0000
L_store:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x1B3F), cpu->a);  // STA $1B3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCADAF_ns

int CODE_BCADAF_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCADAF_M0X0", 0xBCADAF, CODE_BCADAF_ns::body); }
