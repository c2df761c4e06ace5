// Requests the selected sound effect SelectedEffectNumber ($1B3D) twice in a
// row through Sound_QueueSFX_Far, loading it again for the second request.
// RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:AD76  AD 3D 1B     LDA $1B3D
//   $BC:AD79  22 09 FB BF  JSL $BF:FB09
//   $BC:AD7D  AD 3D 1B     LDA $1B3D
//   $BC:AD80  22 09 FB BF  JSL $BF:FB09
//   $BC:AD84  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAD76_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3D)));  // LDA $1B3D
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Far);  // JSL $BF:FB09
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B3D)));  // LDA $1B3D
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Sound_QueueSFX_Far);  // JSL $BF:FB09
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAD76_ns

int CODE_BCAD76_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAD76_M0X0", 0xBCAD76, CODE_BCAD76_ns::body); }
