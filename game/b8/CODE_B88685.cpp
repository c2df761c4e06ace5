// Sign extension of A's low byte: BIT #$0080; bit 7 set gives A OR $FF00,
// clear gives A AND $00FF; N and Z from the result, C and V kept; X and Y
// kept.
//
// Described by its steps without block addresses: it yields only at its
// entry, and the cycles are those of the instructions the steps name.
//
// precision: effect
#include "recomp_labels.h"

namespace CODE_B88685_ns {

KIT_EFFECT_BODY(sign_extend) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x89, 0xF0, 0x29, 0x60}));
    kit_bit_imm16(cpu, 0x0080);                 // BIT #$0080
    if (cpu->flag_z) {
        kit_charge_branch(cpu, at);
        kit_and16(cpu, 0x00FF);                 // AND #$00FF
    } else {
        kit_ora16(cpu, 0xFF00);                 // ORA #$FF00
    }
    KIT_RTS(at);                                // RTS
}

} // namespace CODE_B88685_ns

int CODE_B88685_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_B88685_M0X0", 0xB88685, CODE_B88685_ns::sign_extend);
}
