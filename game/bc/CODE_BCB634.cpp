// Position handler of the positioning mode: the y word $0BC1 of the sprite in
// CurrentSpriteSlot plus the step word $1E3F (16 bits, no bound); X = the
// slot, A = the sum. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:B634  A6 82        LDX $82
//   $BC:B636  BD C1 0B     LDA $0BC1,X
//   $BC:B639  18           CLC
//   $BC:B63A  6D 3F 1E     ADC $1E3F
//   $BC:B63D  9D C1 0B     STA $0BC1,X
//   $BC:B640  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB634_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA6)); kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDX $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0BC1)));  // LDA $0BC1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6D)); kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));  // ADC $1E3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);  // STA $0BC1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB634_ns

int CODE_BCB634_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB634_M0X0", 0xBCB634, CODE_BCB634_ns::body); }
