// One blink step of the slot in X: with the timer $0EBD,X at 0, carry set and
// nothing changed; otherwise the timer is counted down, and when it reaches 0
// the carry is clear (the blink has ended, the frame untouched). Else, by the
// timer value before the count: a multiple of 4 hides the display frame
// $0D11,X (saved in $0F59,X, only when it is not 0); any other value shows the
// saved frame again when $0D11,X is 0. Carry set. X and Y are kept.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $B6:DA26  BD BD 0E     LDA $0EBD,X
//   $B6:DA29  F0 26        BEQ $DA51
//   $B6:DA2B  DE BD 0E     DEC $0EBD,X
//   $B6:DA2E  D0 02        BNE $DA32
//   $B6:DA30  18           CLC
//   $B6:DA31  60           RTS
//   $B6:DA32  29 03 00     AND #$0003
//   $B6:DA35  D0 0D        BNE $DA44
//   $B6:DA37  BD 11 0D     LDA $0D11,X
//   $B6:DA3A  F0 15        BEQ $DA51
//   $B6:DA3C  9D 59 0F     STA $0F59,X
//   $B6:DA3F  9E 11 0D     STZ $0D11,X
//   $B6:DA42  80 0D        BRA $DA51
//   $B6:DA44  BD 11 0D     LDA $0D11,X
//   $B6:DA47  D0 08        BNE $DA51
//   $B6:DA49  BD 59 0F     LDA $0F59,X
//   $B6:DA4C  F0 03        BEQ $DA51
//   $B6:DA4E  9D 11 0D     STA $0D11,X
//   $B6:DA51  38           SEC
//   $B6:DA52  60           RTS
#include "recomp_labels.h"

namespace CODE_B6DA26_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0EBD)));  // LDA $0EBD,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_going;  // BEQ $DA51
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDE)); kit_dec16(cpu, kit_abs_x(cpu, 0x0EBD));  // DEC $0EBD,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_step;  // BNE $DA32
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_step:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0003);  // AND #$0003
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_show;  // BNE $DA44
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0D11)));  // LDA $0D11,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_going;  // BEQ $DA51
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0F59), cpu->a);  // STA $0F59,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9E)); kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), 0);  // STZ $0D11,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x80)); kit_branch(cpu, e, true); goto L_going;  // BRA $DA51
L_show:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0D11)));  // LDA $0D11,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xD0)); if (kit_branch(cpu, e, !cpu->flag_z)) goto L_going;  // BNE $DA51
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0F59)));  // LDA $0F59,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_going;  // BEQ $DA51
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0D11), cpu->a);  // STA $0D11,X
L_going:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_B6DA26_ns

int CODE_B6DA26_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B6DA26_M0X0", 0xB6DA26, CODE_B6DA26_ns::body); }
