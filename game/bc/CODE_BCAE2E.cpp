// Second-controller move: the sprite in SelectedSpriteSlot, when its type word
// $0D45 is 3, gets its y word $0BC1 raised by one (16 bits, no bound), and
// CODE_BDF688 stores the new value into its placement record. X = the slot; A
// = the new value, or the type word when nothing moved. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:AE2E  AE 45 1E     LDX $1E45
//   $BC:AE31  BD 45 0D     LDA $0D45,X
//   $BC:AE34  C9 03 00     CMP #$0003
//   $BC:AE37  D0 0E        BNE $AE47
//   $BC:AE39  BD C1 0B     LDA $0BC1,X
//   $BC:AE3C  18           CLC
//   $BC:AE3D  69 01 00     ADC #$0001
//   $BC:AE40  9D C1 0B     STA $0BC1,X
//   $BC:AE43  22 88 F6 BD  JSL $BD:F688
//   $BC:AE47  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAE2E_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAE)); kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));  // LDX $1E45
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0D45)));  // LDA $0D45,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x0003);  // CMP #$0003
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_done;  // BNE $AE47
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0BC1)));  // LDA $0BC1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x0001);  // ADC #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0BC1), cpu->a);  // STA $0BC1,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_BDF688);  // JSL $BD:F688
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAE2E_ns

int CODE_BCAE2E_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAE2E_M0X0", 0xBCAE2E, CODE_BCAE2E_ns::body); }
