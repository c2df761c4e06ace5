// Steps shared by the small objects and enemies of bank $B6 (butterfly to
// breakable wall), each written from its described effect with the cycles
// of the instructions it names: the state-dispatch prefix of their mains.
//
// precision: effect
#pragma once

#include "recomp_labels.h"
#include "wram/shared.h"
#include "wram/sprite_tables.h"

namespace small_objects_ii {

// LDX $82; TXY; LDA $1029,X; ASL A; TAX: X = twice the state word, Y = the
// slot; the caller's JMP (table,X) follows (its cycles are charged here).
inline void state_index(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6, 0x9B, 0xBD, 0x0A, 0xAA, 0x7C}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));  // LDX $82
    kit_txy16(cpu);                                                            // TXY
    kit_lda16(cpu, kit_rd16(cpu, kit_abs_x_rd(cpu, at, wram::SpriteState)));   // LDA $1029,X
    kit_asl_a16(cpu);                                                          // ASL A
    kit_tax16(cpu);                                                            // TAX
}

// LDX $82: the current slot into X.
inline void load_slot(RecompCpu* cpu, uint32_t at) {
    kit_charge(cpu, at, kit_cycles(kW16, kW16, {0xA6}));
    kit_ldx16(cpu, kit_rd16(cpu, kit_dp_c(cpu, at, wram::CurrentSpriteSlot)));
}

} // namespace small_objects_ii
