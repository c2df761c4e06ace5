// Character code to tile word: c = A AND $7F, less $20 when c is $61 or more
// (by the sign of c - $61), then A = (c + $018F) OR $3200. RTS.
//
// Described by its steps without block or call-site addresses: it yields only at
// its entry, holds the yield barrier while it runs and calls by the kit's rule
// (effect form). The bytes below are reconstructed from the steps for the
// interpreter's runs; their length is not fixed by the description: they end
// 144 bytes before the next label ($BC:B2FC), which stay unlisted.
//
// precision: effect
//
//   $BC:B258  29 7F 00     AND #$007F
//   $BC:B25B  C9 61 00     CMP #$0061
//   $BC:B25E  30 04        BMI $B264
//   $BC:B260  38           SEC
//   $BC:B261  E9 20 00     SBC #$0020
//   $BC:B264  18           CLC
//   $BC:B265  69 8F 01     ADC #$018F
//   $BC:B268  09 00 32     ORA #$3200
//   $BC:B26B  60           RTS
#include "recomp_labels.h"

namespace CODE_BCB258_ns {

KIT_EFFECT_BODY(body) {
    const uint32_t e = kf_.entry_addr;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x29)); kit_and16(cpu, 0x007F);  // AND #$007F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xC9)); kit_cmp16(cpu, 0x0061);  // CMP #$0061
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x30)); if (kit_branch(cpu, e, cpu->flag_n)) goto L_upper;  // BMI $B264
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x38)); kit_sec(cpu);  // SEC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0xE9)); kit_sbc16(cpu, 0x0020);  // SBC #$0020
L_upper:;
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x18)); kit_clc(cpu);  // CLC
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x69)); kit_adc16(cpu, 0x018F);  // ADC #$018F
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x09)); kit_ora16(cpu, 0x3200);  // ORA #$3200
    kit_charge(cpu, e, kit_op_cycles(kW16, kW16, 0x60)); KIT_RTS(e);  // RTS
}

} // namespace CODE_BCB258_ns

int CODE_BCB258_M0X0(RecompCpu* cpu) { return kit_run_effect(cpu, "CODE_BCB258_M0X0", 0xBCB258, CODE_BCB258_ns::body); }
