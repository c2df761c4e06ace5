// Horizontal placement of a collected item's sprite (Y = the item column's
// offset): the screen x s = ItemColumnXOffsets[Y] ($B8:BD9C, ROM data) + dp
// $56 + $1B23 - $088B. A negative s frees the new slot (type word $0D45 = 0, A
// = 0); otherwise $0B19 = s with its bytes exchanged and $1375 = -($0B19 >>
// 5). Y = SpawnedSpriteSlot on both paths. The M0X1 variant, which the
// collection steps enter, indexes and loads the slot with 8 bits. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $B8:BC68  B9 9C BD     LDA $BD9C,Y
//   $B8:BC6B  18           CLC
//   $B8:BC6C  65 56        ADC $56
//   $B8:BC6E  18           CLC
//   $B8:BC6F  6D 23 1B     ADC $1B23
//   $B8:BC72  38           SEC
//   $B8:BC73  ED 8B 08     SBC $088B
//   $B8:BC76  10 09        BPL $BC81
//   $B8:BC78  A4 86        LDY $86
//   $B8:BC7A  A9 00 00     LDA #$0000
//   $B8:BC7D  99 45 0D     STA $0D45,Y
//   $B8:BC80  60           RTS
//   $B8:BC81  EB           XBA
//   $B8:BC82  A4 86        LDY $86
//   $B8:BC84  99 19 0B     STA $0B19,Y
//   $B8:BC87  4A           LSR A
//   $B8:BC88  4A           LSR A
//   $B8:BC89  4A           LSR A
//   $B8:BC8A  4A           LSR A
//   $B8:BC8B  4A           LSR A
//   $B8:BC8C  49 FF FF     EOR #$FFFF
//   $B8:BC8F  1A           INC A
//   $B8:BC90  99 75 13     STA $1375,Y
//   $B8:BC93  60           RTS
#include "recomp_labels.h"

namespace CODE_B8BC68_ns {

KIT_EFFECT_BODY(body_m0x1) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0xBD9C)));  // LDA $BD9C,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x65)); kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x56)));  // ADC $56
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x6D)); kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));  // ADC $1B23
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // SBC $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_place;  // BPL $BC81
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xA4)); kit_ldy8(cpu, kit_rd8(cpu, kit_dp_c(cpu, e, 0x86)));  // LDY $86
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xA9)); kit_lda16(cpu, 0x0000);  // LDA #$0000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0D45), cpu->a);  // STA $0D45,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x60)); KIT_RTS(e);  // RTS
L_place:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xEB)); kit_xba(cpu);  // XBA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0xA4)); kit_ldy8(cpu, kit_rd8(cpu, kit_dp_c(cpu, e, 0x86)));  // LDY $86
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);  // STA $0B19,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x49)); kit_eor16(cpu, 0xFFFF);  // EOR #$FFFF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x1A)); kit_inc_a16(cpu);  // INC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);  // STA $1375,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW8, 0x60)); KIT_RTS(e);  // RTS
}

KIT_EFFECT_BODY(body_m0x0) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0xBD9C)));  // LDA $BD9C,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x65)); kit_adc16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x56)));  // ADC $56
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x6D)); kit_adc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x1B23)));  // ADC $1B23
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // SBC $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_place;  // BPL $BC81
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA4)); kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x86)));  // LDY $86
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x0000);  // LDA #$0000
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0D45), cpu->a);  // STA $0D45,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_place:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xEB)); kit_xba(cpu);  // XBA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA4)); kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x86)));  // LDY $86
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0B19), cpu->a);  // STA $0B19,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x4A)); kit_lsr_a16(cpu);  // LSR A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x49)); kit_eor16(cpu, 0xFFFF);  // EOR #$FFFF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x1A)); kit_inc_a16(cpu);  // INC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x1375), cpu->a);  // STA $1375,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_B8BC68_ns

int CODE_B8BC68_M0X1(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B8BC68_M0X1", 0xB8BC68, CODE_B8BC68_ns::body_m0x1); }

int CODE_B8BC68_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_B8BC68_M0X0", 0xB8BC68, CODE_B8BC68_ns::body_m0x0); }
