// Second-controller move: the sprite in SelectedSpriteSlot, when its type word
// $0D45 is 3, gets its y word $0BC1 lowered by one (16 bits, no bound), and
// CODE_BDF688 stores the new value into its placement record. X = the slot; A
// = the new value, or the type word when nothing moved. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 215 bytes before the next label ($BC:AF39), which stay unlisted.
//
// precision: effect
//
//   $BC:AE48  AE 45 1E     LDX $1E45
//   $BC:AE4B  BD 45 0D     LDA $0D45,X
//   $BC:AE4E  C9 03 00     CMP #$0003
//   $BC:AE51  D0 0E        BNE $AE61
//   $BC:AE53  BD C1 0B     LDA $0BC1,X
//   $BC:AE56  38           SEC
//   $BC:AE57  E9 01 00     SBC #$0001
//   $BC:AE5A  9D C1 0B     STA $0BC1,X
//   $BC:AE5D  22 88 F6 BD  JSL $BD:F688
//   $BC:AE61  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAE48_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAE)); kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));  // LDX $1E45
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0D45)));  // LDA $0D45,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x0003);  // CMP #$0003
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_done;  // BNE $AE61
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0BC1)));  // LDA $0BC1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0001);  // SBC #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);  // STA $0BC1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_BDF688);  // JSL $BD:F688
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAE48_ns

int CODE_BCAE48_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAE48_M0X0", 0xBCAE48, CODE_BCAE48_ns::body); }
