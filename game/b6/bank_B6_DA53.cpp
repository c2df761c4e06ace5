// Patrol turn check of the boss, an animation-script callback (X = the boss
// slot, DB = $BE, RTL). Facing left (bit 14 of $0C69): turn point = centre
// $1375 - left extent (high byte of $13E9) + $40, and the flip is toggled when
// the turn point is at or above x $0B19. Facing right: turn point = centre +
// right extent (low byte) - $40, toggled when it is below x. Sums wrap at 16
// bits; comparisons are unsigned.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $B6:DA53  3C 69 0C     BIT $0C69,X
//   $B6:DA56  70 1D        BVS $DA75
//   $B6:DA58  BD E9 13     LDA $13E9,X
//   $B6:DA5B  29 FF 00     AND #$00FF
//   $B6:DA5E  18           CLC
//   $B6:DA5F  7D 75 13     ADC $1375,X
//   $B6:DA62  38           SEC
//   $B6:DA63  E9 40 00     SBC #$0040
//   $B6:DA66  DD 19 0B     CMP $0B19,X
//   $B6:DA69  B0 09        BCS $DA74
//   $B6:DA6B  BD 69 0C     LDA $0C69,X
//   $B6:DA6E  49 00 40     EOR #$4000
//   $B6:DA71  9D 69 0C     STA $0C69,X
//   $B6:DA74  6B           RTL
//   $B6:DA75  BD E9 13     LDA $13E9,X
//   $B6:DA78  EB           XBA
//   $B6:DA79  29 FF 00     AND #$00FF
//   $B6:DA7C  49 FF FF     EOR #$FFFF
//   $B6:DA7F  38           SEC
//   $B6:DA80  7D 75 13     ADC $1375,X
//   $B6:DA83  18           CLC
//   $B6:DA84  69 40 00     ADC #$0040
//   $B6:DA87  DD 19 0B     CMP $0B19,X
//   $B6:DA8A  B0 DF        BCS $DA6B
//   $B6:DA8C  6B           RTL
#include "recomp_labels.h"

namespace bank_B6_DA53_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x3C)); kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0C69)));  // BIT $0C69,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x70)); if (kit_branch(cpu, e, cpu->flag_v)) goto L_left;  // BVS $DA75
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x13E9)));  // LDA $13E9,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x00FF);  // AND #$00FF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x7D)); kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x1375)));  // ADC $1375,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0040);  // SBC #$0040
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDD)); kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0B19)));  // CMP $0B19,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_done;  // BCS $DA74
L_flip:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0C69)));  // LDA $0C69,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x49)); kit_eor16(cpu, 0x4000);  // EOR #$4000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0C69), cpu->a);  // STA $0C69,X
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
L_left:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x13E9)));  // LDA $13E9,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xEB)); kit_xba(cpu);  // XBA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x00FF);  // AND #$00FF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x49)); kit_eor16(cpu, 0xFFFF);  // EOR #$FFFF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x7D)); kit_adc16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x1375)));  // ADC $1375,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x0040);  // ADC #$0040
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDD)); kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0B19)));  // CMP $0B19,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB0)); if (kit_branch(cpu, e, cpu->flag_c)) goto L_flip;  // BCS $DA6B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6B)); KIT_RTL(e);  // RTL
}

} // namespace bank_B6_DA53_ns

int bank_B6_DA53_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "bank_B6_DA53_M0X0", 0xB6DA53, bank_B6_DA53_ns::body); }
