// Camera shift left: camera x $088B - MoveStep ($1E3F); a difference of $FFE0
// or more (unsigned) stores 0 and leaves the direction word alone; otherwise
// the difference is stored and $0A75 = $FFFF. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:AF61  AD 8B 08     LDA $088B
//   $BC:AF64  38           SEC
//   $BC:AF65  ED 3F 1E     SBC $1E3F
//   $BC:AF68  C9 E0 FF     CMP #$FFE0
//   $BC:AF6B  90 04        BCC $AF71
//   $BC:AF6D  9C 8B 08     STZ $088B
//   $BC:AF70  60           RTS
//   $BC:AF71  8D 8B 08     STA $088B
//   $BC:AF74  A9 FF FF     LDA #$FFFF
//   $BC:AF77  8D 75 0A     STA $0A75
//   $BC:AF7A  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAF61_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // LDA $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E3F)));  // SBC $1E3F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0xFFE0);  // CMP #$FFE0
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x90)); if (kit_branch(cpu, e, !cpu->flag_c)) goto L_store;  // BCC $AF71
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9C)); kit_wr16(cpu, kit_abs(cpu, 0x088B), 0);  // STZ $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_store:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x088B), cpu->a);  // STA $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0xFFFF);  // LDA #$FFFF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8D)); kit_wr16(cpu, kit_abs(cpu, 0x0A75), cpu->a);  // STA $0A75
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAF61_ns

int CODE_BCAF61_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAF61_M0X0", 0xBCAF61, CODE_BCAF61_ns::body); }
