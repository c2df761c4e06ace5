// Sprite palette release (A = attribute word): the entry its palette field
// selects loses a holder and is freed (id 0) when the count reaches 0 or goes
// negative. Returns X = A = the entry offset.
//
// The bytes below are reconstructed from the routine's steps (the body,
// written by its effect, has no blocks to check against them).
//
// precision: effect
//
//   $BD:F2DA  EB           XBA
//   $BD:F2DB  29 0E 00     AND #$000E
//   $BD:F2DE  AA           TAX
//   $BD:F2DF  DE E3 1A     DEC $1AE3,X
//   $BD:F2E2  F0 02        BEQ $F2E6
//   $BD:F2E4  10 03        BPL $F2E9
//   $BD:F2E6  9E D3 1A     STZ $1AD3,X
//   $BD:F2E9  8A           TXA
//   $BD:F2EA  60           RTS
#include "recomp_labels.h"

namespace CODE_BDF2DA_ns {

KIT_EFFECT_BODY(body) {
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0xEB, 0x29, 0xAA, 0xDE, 0xF0}));
    kit_xba(cpu);  // XBA
    kit_and16(cpu, 0x000E);  // AND #$000E
    kit_tax16(cpu);  // TAX
    kit_dec16(cpu, kit_abs_x(cpu, 0x1AE3));  // DEC $1AE3,X
    if (cpu->flag_z) {  // BEQ $F2E6
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F2E6;
    }
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x10}));
    if (!cpu->flag_n) {  // BPL $F2E9
        kit_charge_branch(cpu, kf_.entry_addr);
        goto l_F2E9;
    }
l_F2E6:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x9E}));
    kit_wr16(cpu, kit_abs_x(cpu, 0x1AD3), 0);  // STZ $1AD3,X
l_F2E9:
    kit_charge(cpu, kf_.entry_addr, kit_cycles(kW16, kW16, {0x8A, 0x60}));
    kit_txa16(cpu);  // TXA
    KIT_RTS(kf_.entry_addr);  // RTS
}

} // namespace CODE_BDF2DA_ns

int CODE_BDF2DA_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BDF2DA_M0X0", 0xBDF2DA, CODE_BDF2DA_ns::body);
}
