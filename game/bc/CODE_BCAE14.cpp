// Second-controller move: the sprite in SelectedSpriteSlot, when its type word
// $0D45 is 3, gets its x word $0B19 raised by one (16 bits, no bound), and
// CODE_BDF67D stores the new value into its placement record. X = the slot; A
// = the new value, or the type word when nothing moved. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:AE14  AE 45 1E     LDX $1E45
//   $BC:AE17  BD 45 0D     LDA $0D45,X
//   $BC:AE1A  C9 03 00     CMP #$0003
//   $BC:AE1D  D0 0E        BNE $AE2D
//   $BC:AE1F  BD 19 0B     LDA $0B19,X
//   $BC:AE22  18           CLC
//   $BC:AE23  69 01 00     ADC #$0001
//   $BC:AE26  9D 19 0B     STA $0B19,X
//   $BC:AE29  22 7D F6 BD  JSL $BD:F67D
//   $BC:AE2D  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAE14_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAE)); kit_ldx16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1E45)));  // LDX $1E45
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0D45)));  // LDA $0D45,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x0003);  // CMP #$0003
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_done;  // BNE $AE2D
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0B19)));  // LDA $0B19,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x0001);  // ADC #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0B19), cpu->a);  // STA $0B19,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::CODE_BDF67D);  // JSL $BD:F67D
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAE14_ns

int CODE_BCAE14_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAE14_M0X0", 0xBCAE14, CODE_BCAE14_ns::body); }
