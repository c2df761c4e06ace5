// Camera span lookup: A = X = the bank-$BC offset of record
// CameraSpanIndex ($1AF9) of the current entrance's list, the word of
// CameraSpanTable at $BC:8000 + 2 x EntranceNumber plus 8 x
// CameraSpanIndex (16 bits; the multiplication drops the high bits, the
// table read is long indexed). Y is kept; N, Z, C and V are those of the
// addition. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:B041  A5 3E        LDA $3E
//   $BC:B043  0A           ASL A
//   $BC:B044  AA           TAX
//   $BC:B045  AD F9 1A     LDA $1AF9
//   $BC:B048  0A           ASL A
//   $BC:B049  0A           ASL A
//   $BC:B04A  0A           ASL A
//   $BC:B04B  18           CLC
//   $BC:B04C  7F 00 80 BC  ADC $BC:8000,X
//   $BC:B050  AA           TAX
//   $BC:B051  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB041_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x3E)));  // LDA $3E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x0A)); kit_asl_a16(cpu);  // ASL A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1AF9)));  // LDA $1AF9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x0A)); kit_asl_a16(cpu);  // ASL A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x0A)); kit_asl_a16(cpu);  // ASL A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x0A)); kit_asl_a16(cpu);  // ASL A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x7F)); kit_adc16(cpu, kit_rd16(cpu, kit_long_x(cpu, 0xBC8000)));  // ADC $BC:8000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB041_ns

int CODE_BCB041_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB041_M0X0", 0xBCB041, CODE_BCB041_ns::body); }
