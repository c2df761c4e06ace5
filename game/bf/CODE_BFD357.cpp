// Ground-contact test of the sprite in CurrentSpriteSlot: carry set when
// ($12A5,X AND $0101) is $0001, ground contact in this frame's collision pass
// and none in the pass before (the frame it lands). X = the slot, A = the
// masked word, Y unchanged.
//
// Described by its steps without block addresses: it yields
// only at its entry.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D357  A6 82        LDX $82
//   $BF:D359  BD A5 12     LDA $12A5,X
//   $BF:D35C  29 01 01     AND #$0101
//   $BF:D35F  C9 01 00     CMP #$0001
//   $BF:D362  F0 02        BEQ $D366
//   $BF:D364  18           CLC
//   $BF:D365  60           RTS
//   $BF:D366  38           SEC
//   $BF:D367  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_BFD357_ns {

KIT_EFFECT_BODY(landed) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0x29, 0xC9, 0xF0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x12A5)));             // LDA $12A5,X
    kit_and16(cpu, 0x0101);                                                    // AND #$0101
    kit_cmp16(cpu, 0x0001);                                                    // CMP #$0001
    if (cpu->flag_z) {                                                         // BEQ
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x60}));
        kit_sec(cpu); // SEC
        KIT_RTS(at);  // RTS
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
    kit_clc(cpu); // CLC
    KIT_RTS(at);  // RTS
}

} // namespace CODE_BFD357_ns

int CODE_BFD357_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD357_M0X0", 0xBFD357, CODE_BFD357_ns::landed);
}
