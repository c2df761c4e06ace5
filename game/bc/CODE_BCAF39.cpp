// Camera shift up: camera y $0895 - MoveStep ($1E3F); a difference with bit 15
// set stores 0 and leaves the direction word alone; otherwise the difference
// is stored and $1A5B = $FFFF. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:AF39  AD 95 08     LDA $0895
//   $BC:AF3C  38           SEC
//   $BC:AF3D  ED 3F 1E     SBC $1E3F
//   $BC:AF40  10 04        BPL $AF46
//   $BC:AF42  9C 95 08     STZ $0895
//   $BC:AF45  60           RTS
//   $BC:AF46  8D 95 08     STA $0895
//   $BC:AF49  A9 FF FF     LDA #$FFFF
//   $BC:AF4C  8D 5B 1A     STA $1A5B
//   $BC:AF4F  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAF39_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));  // LDA $0895
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));  // SBC $1E3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_store;  // BPL $AF46
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x0895), 0);  // STZ $0895
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_store:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x0895), cpu->a);  // STA $0895
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0xFFFF);  // LDA #$FFFF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x1A5B), cpu->a);  // STA $1A5B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAF39_ns

int CODE_BCAF39_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAF39_M0X0", 0xBCAF39, CODE_BCAF39_ns::body); }
