// Move start of the boss, an animation-script callback (X = the boss slot, DB
// = $BE): Anim_Start $0109, state word $1029 = 1, magnitude m = |$145D| + the
// horizontal speed $0E89 of the linked sprite ($14F9), capped at $0800
// (unsigned), stored in $145D; it falls into CODE_B6DAF0, which sets the
// target speed $0F25 to m, negated while the boss faces left, and returns.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $B6:DAC8  A9 09 01     LDA #$0109
//   $B6:DACB  22 AF 80 BE  JSL $BE:80AF
//   $B6:DACF  A9 01 00     LDA #$0001
//   $B6:DAD2  9D 29 10     STA $1029,X
//   $B6:DAD5  BD 5D 14     LDA $145D,X
//   $B6:DAD8  10 04        BPL $DADE
//   $B6:DADA  49 FF FF     EOR #$FFFF
//   $B6:DADD  1A           INC A
//   $B6:DADE  BC F9 14     LDY $14F9,X
//   $B6:DAE1  18           CLC
//   $B6:DAE2  79 89 0E     ADC $0E89,Y
//   $B6:DAE5  C9 00 08     CMP #$0800
//   $B6:DAE8  90 03        BCC $DAED
//   $B6:DAEA  A9 00 08     LDA #$0800
//   $B6:DAED  9D 5D 14     STA $145D,X
#include "recomp_labels.h"

namespace bank_B6_DAC8_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0109);  // LDA #$0109
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x22)); KIT_EFFECT_JSL(lbl::Anim_Start);  // JSL $BE:80AF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0001);  // LDA #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x1029), cpu->a);  // STA $1029,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x145D)));  // LDA $145D,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_positive;  // BPL $DADE
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x49)); kit_eor16(cpu, 0xFFFF);  // EOR #$FFFF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x1A)); kit_inc_a16(cpu);  // INC A
L_positive:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBC)); kit_ldy16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x14F9)));  // LDY $14F9,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x79)); kit_adc16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0E89)));  // ADC $0E89,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x0800);  // CMP #$0800
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x90)); if (kit_branch(cpu, e, !cpu->flag_c)) goto L_keep;  // BCC $DAED
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0800);  // LDA #$0800
L_keep:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x145D), cpu->a);  // STA $145D,X
    KIT_JMP(lbl::CODE_B6DAF0, e);  // falls into CODE_B6DAF0
}

} // namespace bank_B6_DAC8_ns

int bank_B6_DAC8_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "bank_B6_DAC8_M0X0", 0xB6DAC8, bank_B6_DAC8_ns::body); }
