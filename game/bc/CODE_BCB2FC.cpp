// Hexadecimal readout: from Y = OamWritePointer, Camera_Update_Far draws the
// camera x word $088B at $0404, the camera y word $0895 at $1C04 and
// EntranceNumber at $04D8 (four digit sprites each); OamWritePointer = Y, 48
// further on. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 3 bytes before the next label ($BC:B321), which stay unlisted.
//
// precision: effect
//
//   $BC:B2FC  A4 8E        LDY $8E
//   $BC:B2FE  A2 04 04     LDX #$0404
//   $BC:B301  AD 8B 08     LDA $088B
//   $BC:B304  22 78 9E B8  JSL $B8:9E78
//   $BC:B308  A2 04 1C     LDX #$1C04
//   $BC:B30B  AD 95 08     LDA $0895
//   $BC:B30E  22 78 9E B8  JSL $B8:9E78
//   $BC:B312  A2 D8 04     LDX #$04D8
//   $BC:B315  A5 3E        LDA $3E
//   $BC:B317  22 78 9E B8  JSL $B8:9E78
//   $BC:B31B  84 8E        STY $8E
//   $BC:B31D  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB2FC_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA4)); kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x8E)));  // LDY $8E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA2)); kit_ldx16(cpu, 0x0404);  // LDX #$0404
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // LDA $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Camera_Update_Far);  // JSL $B8:9E78
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA2)); kit_ldx16(cpu, 0x1C04);  // LDX #$1C04
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));  // LDA $0895
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Camera_Update_Far);  // JSL $B8:9E78
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA2)); kit_ldx16(cpu, 0x04D8);  // LDX #$04D8
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x3E)));  // LDA $3E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Camera_Update_Far);  // JSL $B8:9E78
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x84)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x8E), cpu->y);  // STY $8E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB2FC_ns

int CODE_BCB2FC_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB2FC_M0X0", 0xBCB2FC, CODE_BCB2FC_ns::body); }
