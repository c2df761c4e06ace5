// Steps shared by the breakable wall's two opening states (CODE_B6C599 and
// CODE_B6C694), written from their described effect with the cycles of the
// instructions they name: the hero-state and ground test, and the entry
// box with its contact test.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/sprite_tables.h"

namespace wall_steps {

// X = the hero's slot. LDA $1029,X; CMP #$0028; BEQ; CMP #$0011; BEQ; CMP
// #$0003; BEQ; LDA $12A5,X; LSR A; BCC: true when the hero may enter (state
// $28, or not $11 or 3 and standing on the ground).
inline bool hero_may_enter(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0xC9, 0xF0}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteState)));          // LDA $1029,X
    kit_cmp16(cpu, 0x0028);                                                           // CMP #$0028
    if (kit_branch(cpu, at, cpu->flag_z)) return true;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0011);                                                           // CMP #$0011
    if (kit_branch(cpu, at, cpu->flag_z)) return false;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xC9, 0xF0}));
    kit_cmp16(cpu, 0x0003);                                                           // CMP #$0003
    if (kit_branch(cpu, at, cpu->flag_z)) return false;
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xBD, 0x4A, 0x90}));
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteCollisionFlags))); // LDA $12A5,X
    kit_lsr_a16(cpu);                                                                 // LSR A
    return !kit_branch(cpu, at, !cpu->flag_c);                                        // BCC: in the air
}

} // namespace wall_steps
