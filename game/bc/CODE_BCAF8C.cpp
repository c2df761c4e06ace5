// Span editor: while Left is held ($0500 AND $0200) the start x (+0) of the
// current record (CODE_BCB041, through the data bank $BC) goes down by 2
// unless it is 0; otherwise while Right is held ($0100) it goes up by 2, both
// wrapping at 16 bits. A list in the cartridge ROM keeps its value (the bus
// drops the write). RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 1 byte before the next label ($BC:AFBB), which stays unlisted.
//
// precision: effect
//
//   $BC:AF8C  AD 00 05     LDA $0500
//   $BC:AF8F  29 00 02     AND #$0200
//   $BC:AF92  F0 10        BEQ $AFA4
//   $BC:AF94  20 41 B0     JSR $B041
//   $BC:AF97  BD 00 00     LDA $0000,X
//   $BC:AF9A  F0 1D        BEQ $AFB9
//   $BC:AF9C  38           SEC
//   $BC:AF9D  E9 02 00     SBC #$0002
//   $BC:AFA0  9D 00 00     STA $0000,X
//   $BC:AFA3  60           RTS
//   $BC:AFA4  AD 00 05     LDA $0500
//   $BC:AFA7  29 00 01     AND #$0100
//   $BC:AFAA  F0 0D        BEQ $AFB9
//   $BC:AFAC  20 41 B0     JSR $B041
//   $BC:AFAF  BD 00 00     LDA $0000,X
//   $BC:AFB2  18           CLC
//   $BC:AFB3  69 02 00     ADC #$0002
//   $BC:AFB6  9D 00 00     STA $0000,X
//   $BC:AFB9  60           RTS
#include "recomp_labels.h"

namespace CODE_BCAF8C_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0200);  // AND #$0200
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_increase;  // BEQ $AFA4
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB041);  // JSR $B041
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0000)));  // LDA $0000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $AFB9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0002);  // SBC #$0002
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0000), cpu->a);  // STA $0000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
L_increase:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xAD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs(cpu, 0x0500)));  // LDA $0500
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x0100);  // AND #$0100
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xF0)); if (kit_branch(cpu, e, cpu->flag_z)) goto L_done;  // BEQ $AFB9
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x20)); KIT_EFFECT_JSR(lbl::CODE_BCB041);  // JSR $B041
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xBD)); kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, e, 0x0000)));  // LDA $0000,X
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x0002);  // ADC #$0002
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x9D)); kit_wr16(cpu, kit_abs_x(cpu, 0x0000), cpu->a);  // STA $0000,X
L_done:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCAF8C_ns

int CODE_BCAF8C_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCAF8C_M0X0", 0xBCAF8C, CODE_BCAF8C_ns::body); }
