// Camera shift right: camera x $088B + MoveStep ($1E3F), no bound; $0A75 = 1.
// RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:AF7B  AD 8B 08     LDA $088B
//   $BC:AF7E  18           CLC
//   $BC:AF7F  6D 3F 1E     ADC $1E3F
//   $BC:AF82  8D 8B 08     STA $088B
//   $BC:AF85  A9 01 00     LDA #$0001
//   $BC:AF88  8D 75 0A     STA $0A75
//   $BC:AF8B  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAF7B_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // LDA $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6D)); kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));  // ADC $1E3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);  // STA $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0001);  // LDA #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x0A75), cpu->a);  // STA $0A75
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAF7B_ns

int CODE_BCAF7B_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAF7B_M0X0", 0xBCAF7B, CODE_BCAF7B_ns::body); }
