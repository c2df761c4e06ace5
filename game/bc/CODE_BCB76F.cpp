// One OAM entry of the hitbox corner overlay: the word at Y + 2 = A OR $0062
// (tile $62, the attribute byte in A's high byte), the word at Y = the
// position pair at dp X; X + 2, Y + 4. A = the pair. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:B76F  09 62 00     ORA #$0062
//   $BC:B772  99 02 00     STA $0002,Y
//   $BC:B775  B5 00        LDA $00,X
//   $BC:B777  99 00 00     STA $0000,Y
//   $BC:B77A  E8           INX
//   $BC:B77B  E8           INX
//   $BC:B77C  C8           INY
//   $BC:B77D  C8           INY
//   $BC:B77E  C8           INY
//   $BC:B77F  C8           INY
//   $BC:B780  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB76F_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x09)); kit_ora16(cpu, 0x0062);  // ORA #$0062
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);  // STA $0002,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB5)); kit_lda16(cpu, kit_rd16(cpu, kit_dp_x_c(cpu, e, 0x00)));  // LDA $00,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);  // STA $0000,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE8)); kit_inx16(cpu);  // INX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC8)); kit_iny16(cpu);  // INY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC8)); kit_iny16(cpu);  // INY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC8)); kit_iny16(cpu);  // INY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC8)); kit_iny16(cpu);  // INY
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB76F_ns

int CODE_BCB76F_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB76F_M0X0", 0xBCB76F, CODE_BCB76F_ns::body); }
