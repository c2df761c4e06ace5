// Wall-contact test of the sprite in CurrentSpriteSlot: carry set when bit 1
// of its collision-flag word $12A5,X is set and bit 9 (the pass before) is
// clear, a wall contact that began in this frame. X = the slot, Y = the
// whole flag word; A = 0, or 2 when bit 9 refused it.
//
// Described by its steps without block addresses: it yields
// only at its entry.
//
// Bytes reconstructed from the routine's steps: they fill the label's range
// up to the next label and put the given sites and returns where they are.
//
// precision: effect
//
//   $BF:D33F  A6 82        LDX $82
//   $BF:D341  BD A5 12     LDA $12A5,X
//   $BF:D344  A8           TAY
//   $BF:D345  29 02 00     AND #$0002
//   $BF:D348  D0 02        BNE $D34C
//   $BF:D34A  18           CLC
//   $BF:D34B  60           RTS
//   $BF:D34C  98           TYA
//   $BF:D34D  EB           XBA
//   $BF:D34E  29 02 00     AND #$0002
//   $BF:D351  F0 02        BEQ $D355
//   $BF:D353  18           CLC
//   $BF:D354  60           RTS
//   $BF:D355  38           SEC
//   $BF:D356  60           RTS
#include "recomp_labels.h"
#include "wram/shared.h"

namespace CODE_BFD33F_ns {

KIT_EFFECT_BODY(new_wall) {
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0xBD, 0xA8, 0x29, 0xD0}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot))); // LDX $82
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, 0x12A5)));             // LDA $12A5,X
    kit_tay16(cpu);                                                            // TAY
    kit_and16(cpu, 0x0002);                                                    // AND #$0002
    if (cpu->flag_z) {                                                         // BNE not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
        kit_clc(cpu); // CLC
        KIT_RTS(at);  // RTS
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x98, 0xEB, 0x29, 0xF0}));
    kit_tya16(cpu);         // TYA
    kit_xba(cpu);           // XBA
    kit_and16(cpu, 0x0002); // AND #$0002
    if (!cpu->flag_z) {     // BEQ not taken
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x18, 0x60}));
        kit_clc(cpu); // CLC
        KIT_RTS(at);  // RTS
    }
    kit_charge_branch(cpu, at);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x38, 0x60}));
    kit_sec(cpu); // SEC
    KIT_RTS(at);  // RTS
}

} // namespace CODE_BFD33F_ns

int CODE_BFD33F_M0X0(RecompCpu* cpu) {
    return kit_run_effect(cpu, "CODE_BFD33F_M0X0", 0xBFD33F, CODE_BFD33F_ns::new_wall);
}
