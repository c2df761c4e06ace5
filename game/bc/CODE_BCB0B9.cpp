// Tracking walk of the camera spans (data bank $BC, X = the offset of record
// CameraSpanIndex): Y = CurrentSpriteSlot and x = that sprite's $0B19. When x
// is not below the record's start x, steps forward (X + 8, CameraSpanIndex +
// 1) while the next start x is not the end marker $FFFF and x is not below it,
// then steps back once. Otherwise steps back while x lies below the start x,
// and undoes a step that takes the index below 0. Each pass ticks the frame
// watchdog. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; they fill the routine's range up to the next label.
//
// precision: effect
//
//   $BC:B0B9  A4 82        LDY $82
//   $BC:B0BB  B9 19 0B     LDA $0B19,Y
//   $BC:B0BE  DD 00 00     CMP $0000,X
//   $BC:B0C1  30 21        BMI $B0E4
//   $BC:B0C3  8A           TXA
//   $BC:B0C4  18           CLC
//   $BC:B0C5  69 08 00     ADC #$0008
//   $BC:B0C8  AA           TAX
//   $BC:B0C9  EE F9 1A     INC $1AF9
//   $BC:B0CC  BD 00 00     LDA $0000,X
//   $BC:B0CF  1A           INC A
//   $BC:B0D0  F0 08        BEQ $B0DA
//   $BC:B0D2  B9 19 0B     LDA $0B19,Y
//   $BC:B0D5  DD 00 00     CMP $0000,X
//   $BC:B0D8  10 E9        BPL $B0C3
//   $BC:B0DA  8A           TXA
//   $BC:B0DB  38           SEC
//   $BC:B0DC  E9 08 00     SBC #$0008
//   $BC:B0DF  AA           TAX
//   $BC:B0E0  CE F9 1A     DEC $1AF9
//   $BC:B0E3  60           RTS
//   $BC:B0E4  8A           TXA
//   $BC:B0E5  38           SEC
//   $BC:B0E6  E9 08 00     SBC #$0008
//   $BC:B0E9  AA           TAX
//   $BC:B0EA  CE F9 1A     DEC $1AF9
//   $BC:B0ED  30 09        BMI $B0F8
//   $BC:B0EF  B9 19 0B     LDA $0B19,Y
//   $BC:B0F2  DD 00 00     CMP $0000,X
//   $BC:B0F5  30 ED        BMI $B0E4
//   $BC:B0F7  60           RTS
//   $BC:B0F8  EE F9 1A     INC $1AF9
//   $BC:B0FB  8A           TXA
//   $BC:B0FC  18           CLC
//   $BC:B0FD  69 08 00     ADC #$0008
//   $BC:B100  AA           TAX
//   $BC:B101  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB0B9_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xA4)); kit_ldy16(cpu, kit_rd16(cpu, kit_dp_c(cpu, e, 0x82)));  // LDY $82
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0B19)));  // LDA $0B19,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDD)); kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0000)));  // CMP $0000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_backward;  // BMI $B0E4
L_forward:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8A)); kit_txa16(cpu);  // TXA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x0008);  // ADC #$0008
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xEE)); kit_inc16(cpu, kit_abs(cpu, 0x1AF9));  // INC $1AF9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0000)));  // LDA $0000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x1A)); kit_inc_a16(cpu);  // INC A
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_last;  // BEQ $B0DA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0B19)));  // LDA $0B19,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDD)); kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0000)));  // CMP $0000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x10)); if (kit_branch(cpu, e, !cpu->flag_n)) goto L_forward;  // BPL $B0C3
L_last:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8A)); kit_txa16(cpu);  // TXA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0008);  // SBC #$0008
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xCE)); kit_dec16(cpu, kit_abs(cpu, 0x1AF9));  // DEC $1AF9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_backward:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8A)); kit_txa16(cpu);  // TXA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0008);  // SBC #$0008
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xCE)); kit_dec16(cpu, kit_abs(cpu, 0x1AF9));  // DEC $1AF9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_first;  // BMI $B0F8
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xB9)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, e, 0x0B19)));  // LDA $0B19,Y
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xDD)); kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0000)));  // CMP $0000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_backward;  // BMI $B0E4
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_first:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xEE)); kit_inc16(cpu, kit_abs(cpu, 0x1AF9));  // INC $1AF9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x8A)); kit_txa16(cpu);  // TXA
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x0008);  // ADC #$0008
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAA)); kit_tax16(cpu);  // TAX
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB0B9_ns

int CODE_BCB0B9_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB0B9_M0X0", 0xBCB0B9, CODE_BCB0B9_ns::body); }
