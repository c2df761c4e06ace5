// Vertical-span markers: for the record at X (words: x, upper and lower
// vertical position, camera coordinates), each marker is drawn at
// OamWritePointer (advanced by 4) when its screen x S = x - $088B lies in
// 0-255 and its line lies in -7 to 231: the upper one at T = upper - $0895
// (tile $1FF, attributes $31), the lower one at B = lower - $0895 - 7 (the
// same flipped vertically, $B1). S is stored before the line test, so a
// skipped upper marker leaves it in the free entry. RTS.
//
// At a full buffer (OamWritePointer at or past $0400) no marker is written and
// the routine returns. The console's code has no such test (the listed bytes
// are its steps); the body adds it.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 3 bytes before the next label ($BC:B38E), which stay unlisted.
//
// precision: effect
//
//   $BC:B321  A4 8E        LDY $8E
//   $BC:B323  BD 00 00     LDA $0000,X
//   $BC:B326  38           SEC
//   $BC:B327  ED 8B 08     SBC $088B
//   $BC:B32A  30 29        BMI $B355
//   $BC:B32C  C9 00 01     CMP #$0100
//   $BC:B32F  10 24        BPL $B355
//   $BC:B331  99 00 00     STA $0000,Y
//   $BC:B334  BD 02 00     LDA $0002,X
//   $BC:B337  38           SEC
//   $BC:B338  ED 95 08     SBC $0895
//   $BC:B33B  C9 F9 FF     CMP #$FFF9
//   $BC:B33E  30 15        BMI $B355
//   $BC:B340  C9 E8 00     CMP #$00E8
//   $BC:B343  10 10        BPL $B355
//   $BC:B345  99 01 00     STA $0001,Y
//   $BC:B348  A9 FF 31     LDA #$31FF
//   $BC:B34B  99 02 00     STA $0002,Y
//   $BC:B34E  98           TYA
//   $BC:B34F  18           CLC
//   $BC:B350  69 04 00     ADC #$0004
//   $BC:B353  85 8E        STA $8E
//   $BC:B355  A4 8E        LDY $8E
//   $BC:B357  BD 00 00     LDA $0000,X
//   $BC:B35A  38           SEC
//   $BC:B35B  ED 8B 08     SBC $088B
//   $BC:B35E  30 2A        BMI $B38A
//   $BC:B360  C9 00 01     CMP #$0100
//   $BC:B363  10 25        BPL $B38A
//   $BC:B365  99 00 00     STA $0000,Y
//   $BC:B368  BD 04 00     LDA $0004,X
//   $BC:B36B  38           SEC
//   $BC:B36C  ED 95 08     SBC $0895
//   $BC:B36F  30 19        BMI $B38A
//   $BC:B371  C9 EF 00     CMP #$00EF
//   $BC:B374  10 14        BPL $B38A
//   $BC:B376  38           SEC
//   $BC:B377  E9 07 00     SBC #$0007
//   $BC:B37A  99 01 00     STA $0001,Y
//   $BC:B37D  A9 FF B1     LDA #$B1FF
//   $BC:B380  99 02 00     STA $0002,Y
//   $BC:B383  98           TYA
//   $BC:B384  18           CLC
//   $BC:B385  69 04 00     ADC #$0004
//   $BC:B388  85 8E        STA $8E
//   $BC:B38A  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB321_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA4)); kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x8E)));  // LDY $8E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0000)));  // LDA $0000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // SBC $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_lower;  // BMI $B355
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x0100);  // CMP #$0100
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_lower;  // BPL $B355
    if (cpu->y >= 0x0400) goto L_full;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);  // STA $0000,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0002)));  // LDA $0002,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));  // SBC $0895
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0xFFF9);  // CMP #$FFF9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_lower;  // BMI $B355
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x00E8);  // CMP #$00E8
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_lower;  // BPL $B355
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0001), cpu->a);  // STA $0001,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0x31FF);  // LDA #$31FF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);  // STA $0002,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x98)); kit_tya16(cpu);  // TYA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x0004);  // ADC #$0004
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x8E), cpu->a);  // STA $8E
L_lower:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA4)); kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x8E)));  // LDY $8E
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0000)));  // LDA $0000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x088B)));  // SBC $088B
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_done;  // BMI $B38A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x0100);  // CMP #$0100
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_done;  // BPL $B38A
    if (cpu->y >= 0x0400) goto L_full;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0000), cpu->a);  // STA $0000,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0004)));  // LDA $0004,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xED)); kit_sbc16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0895)));  // SBC $0895
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_done;  // BMI $B38A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x00EF);  // CMP #$00EF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_done;  // BPL $B38A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0007);  // SBC #$0007
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0001), cpu->a);  // STA $0001,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA9)); kit_lda16(cpu, 0xB1FF);  // LDA #$B1FF
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x99)); kit_wr16(cpu, kit_abs_y(cpu, 0x0002), cpu->a);  // STA $0002,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x98)); kit_tya16(cpu);  // TYA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x0004);  // ADC #$0004
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x85)); kit_wr16(cpu, kit_dp_c(cpu, e, 0x8E), cpu->a);  // STA $8E
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
    L_full:  // the buffer is full: nothing more is written
        KIT_RTS(e);
}

} // namespace CODE_BCB321_ns

int CODE_BCB321_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB321_M0X0", 0xBCB321, CODE_BCB321_ns::body); }
