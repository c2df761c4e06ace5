// The trigger test of the octopus (CODE_B6AA85) and of the millstone
// Toothrat (CODE_B6F54F), one body: Y = the active hero's slot
// (Player_GetIndexOffset_Far); the first line compares the hero's x (y when
// bit 15 of the mode word $145D is set) with the threshold $13E9 and counts
// as crossed at or above it (below it when bit 0 of the mode is set); a
// second line ($1491 threshold, $14C5 mode) must be crossed as well unless
// $1491 is 0, and is read only after the first passed. Returns carry set
// when the trigger fires; X unchanged, A a leftover.
//
// Described by its steps without block or call-site addresses: it yields
// only at its entry, its call pushes the kit's rule return address, and the
// cycles are those of the instructions the steps name.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/sprite_states.h"
#include "wram/sprite_tables.h"

namespace trigger_lines {

// One line: the hero's x or y by bit 15 of the mode, compared with the
// threshold, the carry exclusive-ored with bit 0 of the mode.
static inline void line(RecompCpu* cpu, uint32_t at, uint16_t threshold, uint16_t mode) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9, 0x3C, 0x10}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::SpriteXPos))); // LDA $0B19,Y
    kit_bit16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, mode)));             // BIT mode,X
    if (cpu->flag_n) {                                                      // BPL compare
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xB9}));
        kit_lda16(cpu, kit_rd16(cpu, kit_abs_y_rd(cpu, at, wram::SpriteYPos))); // LDA $0BC1,Y
    } else {
        kit_charge_branch(cpu, at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xDD, 0x2A, 0x5D, 0x4A}));
    kit_cmp16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, threshold)));        // CMP threshold,X
    kit_rol_a16(cpu);                                                       // ROL A
    kit_eor16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, mode)));             // EOR mode,X
    kit_lsr_a16(cpu);                                                       // LSR A
}

KIT_EFFECT_BODY(trigger_test) {
    using namespace wram::sprite_states;
    const uint32_t at = kf_.entry_addr;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x22}));
    KIT_EFFECT_JSL(lbl::Player_GetIndexOffset_Far);                         // JSL Player_GetIndexOffset_Far
    line(cpu, at, TypeParam13E9, TypeParam145D);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x90}));
    if (!cpu->flag_c) {                                                     // BCC done
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);
    }
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, TypeParam1491)));    // LDA $1491,X
    if (cpu->flag_z) {                                                      // BEQ done (carry set)
        kit_charge_branch(cpu, at);
        kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
        KIT_RTS(at);
    }
    line(cpu, at, TypeParam1491, TypeParam14C5);
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0x60}));
    KIT_RTS(at);                                                            // RTS
}

} // namespace trigger_lines
