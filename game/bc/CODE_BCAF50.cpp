// Camera shift down: camera y $0895 + MoveStep ($1E3F), no bound; $1A5B = 1.
// RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:AF50  AD 95 08     LDA $0895
//   $BC:AF53  18           CLC
//   $BC:AF54  6D 3F 1E     ADC $1E3F
//   $BC:AF57  8D 95 08     STA $0895
//   $BC:AF5A  A9 01 00     LDA #$0001
//   $BC:AF5D  8D 5B 1A     STA $1A5B
//   $BC:AF60  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAF50_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));  // LDA $0895
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6D)); kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));  // ADC $1E3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);  // STA $0895
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0001);  // LDA #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x1A5B), cpu->a);  // STA $1A5B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAF50_ns

int CODE_BCAF50_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAF50_M0X0", 0xBCAF50, CODE_BCAF50_ns::body); }
