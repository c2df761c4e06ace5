// Camera x bounds of the current entrance, read by the level-view set-up at
// level entry: with S the entrance's list start (CameraSpanTable), X = S - 4,
// Y = the right bound at $BC:S - 2 and A = the left bound at $BC:S - 4, read
// by long indexed loads (the data bank is neither used nor changed). RTL.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:B052  A5 3E        LDA $3E
//   $BC:B054  0A           ASL A
//   $BC:B055  AA           TAX
//   $BC:B056  BF 00 80 BC  LDA $BC:8000,X
//   $BC:B05A  AA           TAX
//   $BC:B05B  CA           DEX
//   $BC:B05C  CA           DEX
//   $BC:B05D  CA           DEX
//   $BC:B05E  CA           DEX
//   $BC:B05F  BF 02 00 BC  LDA $BC:0002,X
//   $BC:B063  A8           TAY
//   $BC:B064  BF 00 00 BC  LDA $BC:0000,X
//   $BC:B068  6B           RTL
#include "recomp_labels.h"

namespace CODE_BCB052_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x3E)));  // LDA $3E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x0A)); kit_asl_a16(cpu);  // ASL A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC8000)));  // LDA $BC:8000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xCA)); kit_dex16(cpu);  // DEX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xCA)); kit_dex16(cpu);  // DEX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xCA)); kit_dex16(cpu);  // DEX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xCA)); kit_dex16(cpu);  // DEX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC0002)));  // LDA $BC:0002,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA8)); kit_tay16(cpu);  // TAY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBF)); kit_lda16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC0000)));  // LDA $BC:0000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace CODE_BCB052_ns

int CODE_BCB052_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB052_M0X0", 0xBCB052, CODE_BCB052_ns::body); }
