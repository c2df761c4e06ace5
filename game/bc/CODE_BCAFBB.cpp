// Span editor: while Up is held ($0500 AND $0800) the upper limit (+4) of the
// current record (CODE_BCB041, through the data bank $BC) goes down by 1
// unless it is 0; otherwise while Down is held ($0400) it goes up by 1, both
// wrapping at 16 bits. A list in the cartridge ROM keeps its value (the bus
// drops the write). RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 1 byte before the next label ($BC:AFEA), which stays unlisted.
//
// precision: effect
//
//   $BC:AFBB  AD 00 05     LDA $0500
//   $BC:AFBE  29 00 08     AND #$0800
//   $BC:AFC1  F0 10        BEQ $AFD3
//   $BC:AFC3  20 41 B0     JSR $B041
//   $BC:AFC6  BD 04 00     LDA $0004,X
//   $BC:AFC9  F0 1D        BEQ $AFE8
//   $BC:AFCB  38           SEC
//   $BC:AFCC  E9 01 00     SBC #$0001
//   $BC:AFCF  9D 04 00     STA $0004,X
//   $BC:AFD2  60           RTS
//   $BC:AFD3  AD 00 05     LDA $0500
//   $BC:AFD6  29 00 04     AND #$0400
//   $BC:AFD9  F0 0D        BEQ $AFE8
//   $BC:AFDB  20 41 B0     JSR $B041
//   $BC:AFDE  BD 04 00     LDA $0004,X
//   $BC:AFE1  18           CLC
//   $BC:AFE2  69 01 00     ADC #$0001
//   $BC:AFE5  9D 04 00     STA $0004,X
//   $BC:AFE8  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAFBB_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0800);  // AND #$0800
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_increase;  // BEQ $AFD3
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB041);  // JSR $B041
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0004)));  // LDA $0004,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $AFE8
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0001);  // SBC #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0004), cpu->a);  // STA $0004,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_increase:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0400);  // AND #$0400
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $AFE8
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB041);  // JSR $B041
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0004)));  // LDA $0004,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x0001);  // ADC #$0001
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0004), cpu->a);  // STA $0004,X
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAFBB_ns

int CODE_BCAFBB_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAFBB_M0X0", 0xBCAFBB, CODE_BCAFBB_ns::body); }
